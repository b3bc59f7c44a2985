/*
 * Creates the dashboards for companies and employees, first the two home pages and then the two
 * tabs for the editors. A dashboard is a grid, and its items name a database view, a place in the
 * grid and an XML layout of the view's columns. Dashboards are inserted before their items,
 * because an item copies the dashboard's id. The four dashboards are assigned to the same two
 * roles.
 */
#include "demo/Batch.h"
#include "demo/Subjects.h"
#include "store/tables/exports/KorvaneDashboardItems.h"
#include "store/tables/exports/KorvaneDashboardMain.h"
#include "store/tables/staff/KorvaneUserRole.h"

namespace korvane::demo {
namespace {

// The defaults describe a plain visible column, left-aligned and unsorted, so a row lists more
// than name and header only where it differs. As the fields are filled by position, a hidden
// column also has to give the empty series type before the false.
struct LayoutColumn
{
    const char* name;
    const char* header;
    // In the charts, one column is marked "Category" and another names the kind of series. An
    // empty text leaves a column without a series.
    const char* seriesType = "";
    bool visible = true;
    const char* alignment = "left";
    const char* order = "unsortiert";
};

// The layout that the item editor writes: every column of the view, with all eight attributes.
QString Layout(std::initializer_list<LayoutColumn> columns)
{
    QString xml = "<root>";
    for (const LayoutColumn& column : columns) {
        // The six values are filled in by a single call, so a percent sign in one of them is not
        // taken for a placeholder. IsDocument and CustomColorName are the same for every column.
        // Mind the order: %5 is the series type and %6 the sorting.
        xml += QString("<column ColumnName=\"%1\" ColumnHeader=\"%2\" Visible=\"%3\" Alignment=\"%4\" "
                       "IsDocument=\"False\" SeriesType=\"%5\" OrderDirection=\"%6\" CustomColorName=\"\"/>")
                   .arg(column.name, column.header, column.visible ? "True" : "False", column.alignment,
                        column.seriesType, column.order);
    }
    return xml + "</root>";
}

// Rows and columns count from 1. {2, 2, 1, 2} starts in row 2 and column 2, is one row high and
// two columns wide; {1, 3} fills a single cell.
struct Cell
{
    int row, column, rowSpan = 1, columnSpan = 1;
};

// Reads the dashboard's id, so the dashboard must be inserted before its items are made. The item
// must also fit into the grid given in the definition, as nothing here checks it.
void NewItem(Batch& batch, const KorvaneDashboardMain& dashboard, const QString& name, const QString& type,
             const QString& view, const QString& viewField, Cell cell, QString layout)
{
    const auto item = batch.New<KorvaneDashboardItems>();
    item->DashboardMainId = dashboard.Id;
    item->ItemName = name;
    item->DashboardType = type;
    // The Id of the dashboard's own table is paired with viewField, the column of the view that
    // holds a company or an employee.
    item->TableFieldName = "Id";
    item->ViewName = view;
    item->ViewFieldName = viewField;
    item->GridRow = cell.row;
    item->GridColumn = cell.column;
    item->GridRowSpan = cell.rowSpan;
    item->GridColumnSpan = cell.columnSpan;
    item->LayoutDefinition = std::move(layout);
    item->ColorPalette = "Metro";
    // Lists can be exported and charts cannot; both flags hang on the exact text of the type.
    item->AllowExcelExport = type == "list";
    item->AllowPdfExport = type == "list";
}

// The editor tabs leave out the last field and so are no home pages.
struct Definition
{
    const char* name;
    const char* shortName;
    const char* table;
    int rows, columns;
    bool home = false;
};

KorvaneDashboardMainPtr NewDashboard(Batch& batch, const Definition& definition, const QString& roles)
{
    const auto dashboard = batch.New<KorvaneDashboardMain>();
    dashboard->DashboardName = definition.name;
    dashboard->DashboardShortName = definition.shortName;
    dashboard->DashboardTableName = definition.table;
    dashboard->GridRowCount = definition.rows;
    dashboard->GridColumnCount = definition.columns;
    dashboard->HomePage = definition.home;
    dashboard->AssignedRoles = roles;
    return dashboard;
}

// Dashboards that the company and employee editors show as tabs of their own.
Task<> AddEditorTabs(DemoData* data, QString roles)
{
    // A batch of its own, apart from the one in AddDashboards, which has been inserted by the time
    // this runs.
    Batch batch(*data);
    const auto company =
        NewDashboard(batch, {"Kennzahlen des Unternehmens", "Kennzahlen", "KorvaneCompany", 1, 2}, roles);
    const auto employee =
        NewDashboard(batch, {"Einsätze des Mitarbeiters", "Einsätze", "KorvaneEmployee", 1, 1}, roles);
    co_await batch.Insert();

    NewItem(batch, *company, "Aufträge je Typ", "chart", "AuftraegeNachTyp", "CompanyId", {1, 1},
            Layout({{"CompanyId", "Unternehmen", "", false},
                    {"Auftragstyp", "Auftragsart", "Category"},
                    {"Anzahl", "Aufträge", "Pie"},
                    {"Stunden", "Stunden"}}));
    // Uses the same view as the hours chart on the home page. Here the series sits on Einsätze,
    // there on Stunden, so the charts show different figures from the same rows.
    NewItem(batch, *company, "Einsätze je Mitarbeiter", "chart", "StundenJeMitarbeiter", "CompanyId", {1, 2},
            Layout({{"CompanyId", "Unternehmen", "", false},
                    {"EmployeeId", "Mitarbeiter-Nr.", "", false},
                    {"Mitarbeiter", "Mitarbeiter", "Category"},
                    {"Einsätze", "Einsätze", "ColumnSeries"},
                    {"Stunden", "Stunden"}}));
    // Sorted with the latest visit first, whereas the employee's home page uses the same view with
    // the earliest first. Street and postcode are hidden here and visible there.
    NewItem(batch, *employee, "Einsätze", "list", "Einsatzplan", "EmployeeId", {1, 1},
            Layout({{"CompanyId", "Unternehmen", "", false},
                    {"EmployeeId", "Mitarbeiter", "", false},
                    {"OrderId", "Auftrags-Id", "", false},
                    {"Beginn", "Beginn", "", true, "left", "absteigend"},
                    {"Ende", "Ende"},
                    {"Auftragsnummer", "Auftrag"},
                    {"Kunde", "Kunde"},
                    {"Ort", "Ort"},
                    {"Straße", "Straße", "", false},
                    {"PLZ", "PLZ", "", false}}));
    co_await batch.Insert();
}

} // namespace

Task<> AddDashboards(DemoData* data)
{
    // Joins the ids of both roles with a semicolon; ids 1 and 2 would give "1;2". The roles must
    // therefore have been inserted already.
    const QString roles = QString("%1;%2").arg(data->administratorRole->Id).arg(data->dispatcherRole->Id);
    Batch batch(*data);
    // A grid of two rows and three columns, which the four items below fill without gap or
    // overlap: two cells and one in the first row, one and two in the second.
    const auto company =
        NewDashboard(batch, {"Unternehmen auf einen Blick", "Übersicht", "KorvaneCompany", 2, 3, true}, roles);
    const auto employee = NewDashboard(batch, {"Meine Einsätze", nullptr, "KorvaneEmployee", 1, 1, true}, roles);
    co_await batch.Insert();

    NewItem(batch, *company, "Aufträge je Status", "chart", "AuftraegeNachStatus", "CompanyId", {1, 1, 1, 2},
            Layout({{"CompanyId", "Unternehmen", "", false},
                    {"Status", "Status", "Category"},
                    {"Anzahl", "Aufträge", "ColumnSeries"},
                    {"Stunden", "Stunden"}}));
    NewItem(batch, *company, "Aufträge je Typ", "chart", "AuftraegeNachTyp", "CompanyId", {1, 3},
            Layout({{"CompanyId", "Unternehmen", "", false},
                    {"Auftragstyp", "Auftragsart", "Category"},
                    {"Anzahl", "Aufträge", "Doughnut"},
                    {"Stunden", "Stunden"}}));
    NewItem(batch, *company, "Stunden je Mitarbeiter", "chart", "StundenJeMitarbeiter", "CompanyId", {2, 1},
            Layout({{"CompanyId", "Unternehmen", "", false},
                    {"EmployeeId", "Mitarbeiter-Nr.", "", false},
                    {"Mitarbeiter", "Mitarbeiter", "Category"},
                    {"Einsätze", "Einsätze"},
                    {"Stunden", "Stunden", "BarSeries"}}));
    // The first three columns are hidden ids. They are listed all the same, as a layout names the
    // view's columns whether they are shown or not.
    NewItem(batch, *company, "Aufträge", "list", "Kundenauftraege", "CompanyId", {2, 2, 1, 2},
            Layout({{"Id", "Id", "", false},
                    {"CompanyId", "Unternehmen", "", false},
                    {"CustomerId", "Kunden-Nr.", "", false},
                    {"Auftragsnummer", "Auftrag", "", true, "left", "absteigend"},
                    {"Kunde", "Kunde"},
                    {"Beschreibung", "Beschreibung"},
                    {"Status", "Status"},
                    {"Spätestens", "Spätestens"},
                    {"Minuten", "Minuten", "", true, "right"}}));
    NewItem(batch, *employee, "Meine Einsätze", "list", "Einsatzplan", "EmployeeId", {1, 1},
            Layout({{"CompanyId", "Unternehmen", "", false},
                    {"EmployeeId", "Mitarbeiter", "", false},
                    {"OrderId", "Auftrags-Id", "", false},
                    {"Beginn", "Beginn", "", true, "left", "aufsteigend"},
                    {"Ende", "Ende"},
                    {"Auftragsnummer", "Auftrag"},
                    {"Kunde", "Kunde"},
                    {"Straße", "Straße"},
                    {"PLZ", "PLZ"},
                    {"Ort", "Ort"}}));
    co_await batch.Insert();
    co_await AddEditorTabs(data, roles);
}

} // namespace korvane::demo
