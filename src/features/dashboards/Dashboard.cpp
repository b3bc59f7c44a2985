/*
 * Builds the charts and lists of one dashboard definition into a grid layout. The caller sets the
 * record with SetDataObject and then awaits CreateContent, which empties the grid, reads the items
 * and hands each to CreateChart or CreateList. Both fetch their rows through DashboardData for
 * that record and end in Place, which works out the cell. Errors thrown on the way are caught in
 * CreateContent, shown in the notice above the grid and logged.
 */
#include "features/dashboards/Dashboard.h"

#include "core/Error.h"
#include "core/Log.h"
#include "features/dashboards/DashboardData.h"
#include "features/dashboards/RelationGrid.h"
#include "store/tables/exports/KorvaneDashboardItems.h"
#include "store/tables/exports/KorvaneDashboardMain.h"
#include "ui/Buttons.h"
#include "ui/Layout.h"
#include "ui/Notice.h"

#include <QGridLayout>

namespace korvane {

Dashboard::Dashboard(KorvaneDashboardMainPtr definition)
    : m_definition(std::move(definition)),
      m_notice(new Notice),
      m_inner(new QWidget),
      m_innerGrid(new QGridLayout(m_inner))
{
    setObjectName("dashboard");
    m_inner->setObjectName("innerGrid");
    m_innerGrid->setContentsMargins(0, 0, 0, 0);
    m_innerGrid->setSpacing(0);
    QToolButton* refresh = ui::IconButton("btnRefreshDashboard", "refresh", "Dashboard neu aufbauen");
    ui::OnClick(refresh, this, &Dashboard::Refresh);
    ui::Column{ui::Row{ui::Grow(m_notice), ui::Stretch(), refresh}, ui::Grow(m_inner)}
        .Margins(theme::Gap)
        .AttachTo(this);
}

// Drops the answer of CreateContent, because the notice has already told the user of a failure.
// The record set last is used again.
Guarded<> Dashboard::Refresh()
{
    co_await CreateContent();
}

// The layout keeps its row and column counts after its widgets are gone, so a stretch left from an
// earlier build would still claim space in a smaller grid.
void Dashboard::ClearGrid()
{
    ui::ClearLayout(m_innerGrid);
    for (int row = 0; row < m_innerGrid->rowCount(); ++row)
        m_innerGrid->setRowStretch(row, 0);
    for (int column = 0; column < m_innerGrid->columnCount(); ++column)
        m_innerGrid->setColumnStretch(column, 0);
}

Guarded<bool> Dashboard::CreateContent()
{
    // Nothing to build counts as success, so a caller working through several dashboards goes on
    // to the next.
    if (!m_definition)
        co_return true;
    co_await m_build.Begin();
    m_notice->Clear();
    ClearGrid();
    // Equal stretches make the cells share the space evenly. A stored count of zero or less is
    // taken as 1, here and in Place.
    for (int row = 0; row < std::max(1, m_definition->GridRowCount); ++row)
        m_innerGrid->setRowStretch(row, 1);
    for (int column = 0; column < std::max(1, m_definition->GridColumnCount); ++column)
        m_innerGrid->setColumnStretch(column, 1);

    using I = KorvaneDashboardItems;
    Records<I> items;
    try {
        items = co_await Table::Select<I>(Where(&I::DashboardMainId, m_definition->Id));
    } catch (const Error& error) {
        m_notice->Show(QString("Die Elemente des Dashboards konnten nicht gelesen werden: %1").arg(MessageOf(error)));
        Log::LogError(error, "Dashboard::CreateContent");
        co_return false;
    }
    for (const auto& item : items) {
        try {
            // An item of any other type is passed over without a message.
            if (item->DashboardType == "chart")
                co_await CreateChart(item);
            else if (item->DashboardType == "list")
                co_await CreateList(item);
        } catch (const Error& error) {
            // Items placed before the failing one stay in the grid, and those after it are not
            // tried.
            m_notice->Show(QString("„%1“ kann nicht gezeigt werden: %2").arg(item->ItemName, MessageOf(error)));
            Log::LogError(error, "Dashboard::CreateContent");
            co_return false;
        }
    }
    co_return true;
}

Guarded<> Dashboard::CreateList(KorvaneDashboardItemsPtr item)
{
    // The XML nodes are handles into the answer's document, so this holder must stay in scope
    // while the grid is filled from them.
    const ItemRows rows = co_await DashboardData::GetData(item, m_dataObject);
    auto* grid = new RelationGrid;
    grid->SetHeader(item->ItemName);
    grid->CreateGrid(item, rows.Rows());
    Place(ui::Card(grid, theme::Gap), *item);
}

Guarded<> Dashboard::CreateChart(KorvaneDashboardItemsPtr item)
{
    const ItemRows rows = co_await DashboardData::GetData(item, m_dataObject);
    const chart::ChartData data =
        DashboardData::ChartDataOf(*item, DashboardLayout::Read(item->LayoutDefinition), rows.Rows());
    QWidget* chart = chart::CreateChart(data);
    Place(ui::Card(chart, 1), *item);
}

void Dashboard::Place(QWidget* widget, const KorvaneDashboardItems& item)
{
    // Stored cells count from 1. A cell outside the grid is moved to its edge.
    const int rows = std::max(1, m_definition->GridRowCount), columns = std::max(1, m_definition->GridColumnCount);
    // In a grid of 3 rows a stored row 5 becomes clamp(4, 0, 2) = 2, the last row, and a span of 2
    // is then cut to 3 - 2 = 1.
    const int row = std::clamp(item.GridRow - 1, 0, rows - 1), column = std::clamp(item.GridColumn - 1, 0, columns - 1);
    // The row is at most rows - 1, so the upper bound is at least 1 and never falls below the
    // lower one, which std::clamp requires.
    const int rowSpan = std::clamp(item.GridRowSpan, 1, rows - row);
    const int columnSpan = std::clamp(item.GridColumnSpan, 1, columns - column);
    QWidget* placed = ui::Column{widget}.Margins(10).ToWidget();
    placed->setObjectName(QString("dashboardItem%1").arg(item.Id));
    m_innerGrid->addWidget(placed, row, column, rowSpan, columnSpan);
}

} // namespace korvane
