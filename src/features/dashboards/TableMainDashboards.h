#pragma once

#include "core/Handler.h"
#include "store/RecordPtrs.h"
#include "ui/ValueTable.h"

#include <QWidget>

class QComboBox;

namespace korvane {

class SelectBoxString;

/// The content items of one dashboard of a managed table. The view and the two fields are stored when picked; the
/// name, the spans and the axis fields with the save button.
class TableMainDashboardsContent : public QWidget
{
    Q_OBJECT

public:
    TableMainDashboardsContent();

    int MainDashboardID = 0;
    QString TableName;

    /// Offers the server's views and the managed table's columns.
    Guarded<> Initialize();
    Guarded<> Refresh();
    Guarded<> FillViewFieldNames(QString relationTableName);
    /// Shows no dashboard: no items, nothing to edit and nothing to add to.
    void Clear();

private:
    Guarded<> Add();
    Guarded<> Save();
    Guarded<> ShowSelected();
    Guarded<> SaveView();
    Guarded<> SaveField(QComboBox* box);

    ValueTable<KorvaneTableMainDashboardItemPtr>* m_list;
    QWidget* m_form;
    SelectBoxString* m_viewName = nullptr;
    QComboBox* m_fieldName;
    QComboBox* m_viewFieldName;
    KorvaneTableMainDashboardItemPtr m_item;
    LatestLoad m_load;
};

/// The dashboards of one managed table, for the table editor to embed as a tab: the host calls Initialize with the
/// table's id and sets TableName. Changes are stored with the save buttons.
class TableMainDashboards : public QWidget
{
    Q_OBJECT

public:
    TableMainDashboards();

    QString TableName;

    Guarded<> Initialize(int tableId);

private:
    Guarded<> Add();
    Guarded<> Save();
    Guarded<> ShowSelected();

    int m_tableId = 0;
    ValueTable<KorvaneTableMainDashboardMainPtr>* m_list;
    QWidget* m_detail;
    TableMainDashboardsContent* m_content;
    KorvaneTableMainDashboardMainPtr m_dashboard;
    LatestLoad m_load;
};

} // namespace korvane
