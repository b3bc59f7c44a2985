#pragma once

#include "core/Handler.h"
#include "features/dashboards/DashboardProperty.h"
#include "store/RecordPtrs.h"

#include <QWidget>

namespace korvane {

class DataGrid;
class SelectBoxString;

/// Edits one item of a dashboard: its view and fields, its cells, its chart settings and the layout of the view's
/// columns. Every change is stored at once.
class DashboardViewDetail : public QWidget
{
    Q_OBJECT

public:
    DashboardViewDetail();

    /// Offers the table's columns as the fields whose value selects the rows.
    Guarded<> SetDashboardTableName(QString tableName);
    /// Null unbinds and disables the editor.
    Guarded<> SetItem(KorvaneDashboardItemsPtr item);
    const KorvaneDashboardItemsPtr& Item() const { return m_item; }
    const std::vector<DashboardProperty>& Columns() const { return m_properties; }

signals:
    /// The item has been stored; its list entry may show other values.
    void ItemSaved();

private:
    Guarded<> LoadViews();
    Guarded<> OnEdited(QString column);
    Guarded<> ReadViewDefinition(QString layout);
    Guarded<> OnCellEdited();
    Guarded<> UpdateRecord();
    void CreateDataGridColumns();
    void ShowColumns();

    KorvaneDashboardItemsPtr m_item;
    std::vector<DashboardProperty> m_properties;
    QWidget* m_form;
    SelectBoxString* m_viewName = nullptr;
    SelectBoxString* m_viewFieldName = nullptr;
    SelectBoxString* m_tableFieldName = nullptr;
    DataGrid* m_grid;
    LatestLoad m_binding;
};

} // namespace korvane
