#pragma once

#include "core/Handler.h"
#include "store/RecordPtrs.h"
#include "ui/grid/DataGrid.h"

#include <pugixml.hpp>

class QLabel;
class QPushButton;

namespace korvane {

class Notice;

/// A dashboard list: the rows of the item's view in a grid whose columns follow the item's layout, with documents
/// that open from the grid and exports of what the grid shows.
class RelationGrid : public QWidget
{
    Q_OBJECT

public:
    RelationGrid();

    void SetHeader(const QString& header);
    /// Builds columns and rows from the item's layout. A row with a column twice gets no rows, and says so.
    void CreateGrid(KorvaneDashboardItemsPtr item, const std::vector<pugi::xml_node>& rows);
    /// One row per element, one member per child; throws Error for a child name that comes twice.
    static std::vector<GridRow> CreateNewRelationRows(const std::vector<pugi::xml_node>& rows);

    DataGrid* Grid() const { return m_grid; }

    Guarded<> SaveAsExcel();
    Guarded<> SaveAsPdf();

private:
    Guarded<> OpenFileOfCurrentRow();
    Guarded<> OpenLink(QString path);

    KorvaneDashboardItemsPtr m_item;
    QLabel* m_header;
    QPushButton* m_excel;
    QPushButton* m_pdf;
    Notice* m_notice;
    DataGrid* m_grid;
};

} // namespace korvane
