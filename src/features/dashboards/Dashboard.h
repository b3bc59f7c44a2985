#pragma once

#include "core/Handler.h"
#include "store/RecordPtrs.h"

#include <QWidget>

class QGridLayout;

namespace korvane {

class Notice;

/// One dashboard definition for one record: its charts and lists in the definition's grid of equal cells.
class Dashboard : public QWidget
{
    Q_OBJECT

public:
    explicit Dashboard(KorvaneDashboardMainPtr definition);

    const KorvaneDashboardMainPtr& Definition() const { return m_definition; }
    const TablePtr& DataObject() const { return m_dataObject; }
    void SetDataObject(TablePtr record) { m_dataObject = std::move(record); }

    /// Reads the items afresh and builds them one after the other. It stops at the first item that fails, says so
    /// above the grid, and answers false. A newer build overtakes this one.
    Guarded<bool> CreateContent();

private:
    Guarded<> Refresh();
    Guarded<> CreateList(KorvaneDashboardItemsPtr item);
    Guarded<> CreateChart(KorvaneDashboardItemsPtr item);
    void Place(QWidget* widget, const KorvaneDashboardItems& item);
    void ClearGrid();

    KorvaneDashboardMainPtr m_definition;
    TablePtr m_dataObject;
    Notice* m_notice;
    QWidget* m_inner;
    QGridLayout* m_innerGrid;
    LatestLoad m_build;
};

} // namespace korvane
