/*
 * Measures what a dashboard does with many rows: writing a grid to XLSX and PDF, showing it on
 * screen, and turning XML records into chart data. The three grid benchmarks share the content
 * that Rows makes, with the row count taken from the benchmark's argument. The input is built
 * before the timed loop, so only the export, the display or the conversion counts.
 */
#include "features/dashboards/DashboardData.h"
#include "store/tables/exports/KorvaneDashboardItems.h"
#include "ui/Theme.h"
#include "ui/grid/DataGrid.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

namespace korvane {
namespace {

GridContent Rows(int count)
{
    GridContent content{.headers = {"Auftrag", "Kunde", "Beschreibung", "Status", "Spätestens", "Minuten"}};
    for (int i = 0; i < count; ++i) {
        content.rows.push_back({QString("A-%1").arg(i), QString("Hausverwaltung Müller %1").arg(i),
                                "Jährliche Wartung der Heizungsanlage", "eingeplant", "31.12.2026 17:00", "90"});
        // Each row has a twin in values at the same index, equal but for column 4, the date:
        // "31.12.2026 17:00" is the text shown, the ISO form its value.
        content.values.push_back(content.rows.back());
        content.values.back()[4] = "2026-12-31T17:00:00";
    }
    return content;
}

void GridToXlsx(benchmark::State& state)
{
    const GridContent content = Rows(int(state.range(0)));
    QTemporaryDir folder;
    // Each iteration writes to the same path, so the folder never holds more than one export.
    for (auto _ : state)
        grid::SaveXlsx(content, folder.filePath("export.xlsx"));
}
BENCHMARK(GridToXlsx)->Arg(5000)->Unit(benchmark::kMillisecond);

void GridToPdf(benchmark::State& state)
{
    theme::Apply();
    const GridContent content = Rows(int(state.range(0)));
    QTemporaryDir folder;
    for (auto _ : state)
        grid::SavePdf(content, "Aufträge", folder.filePath("Export.pdf"));
}
BENCHMARK(GridToPdf)->Arg(5000)->Unit(benchmark::kMillisecond);

// A dashboard's list shown anew in a card of the home page at 1366 × 768, its columns fitted to the values.
void GridShowsRows(benchmark::State& state)
{
    theme::Apply();
    const GridContent content = Rows(int(state.range(0)));
    std::vector<GridColumn> columns;
    // The header serves as the column's name too, and the rows below set their cells under that
    // same name.
    for (const QString& header : content.headers)
        columns.push_back({.name = header, .header = header});
    std::vector<GridRow> rows;
    for (const QStringList& cells : content.rows) {
        GridRow& row = rows.emplace_back();
        for (qsizetype column = 0; column < cells.size(); ++column)
            row.Set(content.headers[column], cells[column]);
    }
    DataGrid grid("grid");
    grid.SetColumns(columns);
    grid.resize(700, 280);
    grid.show();
    for (auto _ : state) {
        grid.SetRows(rows);
        // Handles the events that SetRows leaves pending, so that layout and painting fall into
        // the measured time.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(GridShowsRows)->Arg(5000)->Unit(benchmark::kMillisecond);

void ChartRowsFromAView(benchmark::State& state)
{
    std::string xml = "<root>";
    // No two records share a Status, so each is a category of its own. Record 100 reads S100, 3
    // and 9.5.
    for (int i = 0; i < state.range(0); ++i)
        xml += "<RECORD><Status>S" + std::to_string(i) + "</Status><Anzahl>" + std::to_string(i % 97) +
               "</Anzahl><Stunden>" + std::to_string(i % 13) + ".5</Stunden></RECORD>";
    xml += "</root>";
    pugi::xml_document document;
    document.load_string(xml.c_str());
    // The nodes are only handles into the document, which therefore has to live as long as they
    // are used.
    std::vector<pugi::xml_node> rows;
    for (pugi::xml_node row : document.child("root").children("RECORD"))
        rows.push_back(row);
    KorvaneDashboardItems item;
    // The column names must equal the element names in the records above. One column gives the
    // categories, the other two a series each.
    item.LayoutDefinition =
        R"(<root><column ColumnName="Status" ColumnHeader="Status" Visible="True" Alignment="left" IsDocument="False" SeriesType="Category"/>)"
        R"(<column ColumnName="Anzahl" ColumnHeader="Anzahl" Visible="True" Alignment="left" IsDocument="False" SeriesType="ColumnSeries"/>)"
        R"(<column ColumnName="Stunden" ColumnHeader="Stunden" Visible="True" Alignment="left" IsDocument="False" SeriesType="LineSeries"/></root>)";
    for (auto _ : state) {
        // Read inside the loop, so parsing the layout is part of the measured time.
        const auto layout = DashboardLayout::Read(item.LayoutDefinition);
        benchmark::DoNotOptimize(DashboardData::ChartDataOf(item, layout, rows));
    }
}
BENCHMARK(ChartRowsFromAView)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane
