/*
 * Checks how stored dashboard definitions and items turn into widgets: which definitions a role
 * gets, where items land, what a refreshed, interrupted or failing build leaves behind, and how an
 * editor takes dashboards in as tabs. The fixture stores the rows; a test then wraps a definition
 * in a Dashboard, shows it in a window, sets the record and starts the build. The record comes
 * before the build because the items pick their rows by one of its fields. Where timing matters, a
 * query is held on the test server and released after the interfering step.
 */
#include "features/dashboards/Dashboard.h"
#include "controls/editor/RecordEditor.h"
#include "features/dashboards/DashboardHelper.h"
#include "features/dashboards/DashboardPages.h"
#include "features/dashboards/RelationGrid.h"
#include "store/tables/exports/KorvaneDashboardItems.h"
#include "store/tables/exports/KorvaneDashboardMain.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/Driving.h"
#include "support/FakeDesktop.h"
#include "support/StoreTest.h"

#include <QCategoryAxis>
#include <QChartView>
#include <QGridLayout>
#include <QTabWidget>

namespace korvane {
namespace {

using Main = KorvaneDashboardMain;
using Item = KorvaneDashboardItems;

// Builds one column element of a layout, with the name doubling as the header. The placeholders do
// not follow the parameter order: %3 is the alignment and %4 the document flag, so a new parameter
// needs its place checked in both lists.
QString Column(const QString& name, const QString& seriesType = "", bool visible = true, bool document = false,
               const QString& alignment = "left")
{
    // One arg() call with several strings fills the placeholders in a single pass, so a percent
    // sign inside a name is not taken for a placeholder.
    return QString(R"(<column ColumnName="%1" ColumnHeader="%1" Visible="%2" Alignment="%3" IsDocument="%4" )"
                   R"(SeriesType="%5" OrderDirection="unsortiert" CustomColorName=""/>)")
        .arg(name, visible ? "True" : "False", alignment, document ? "True" : "False", seriesType);
}

// The chart takes its categories from "Mitarbeiter", its columns from "Einsätze" and its line from
// "Stunden". Both id columns carry no series type of their own.
const QString ChartLayout = "<root>" + Column("CompanyId") + Column("EmployeeId") + Column("Mitarbeiter", "Category") +
                            Column("Einsätze", "ColumnSeries") + Column("Stunden", "LineSeries") + "</root>";
// Three visible columns and the hidden "Id", which is why the rows expected below have three
// cells, such as "A-1 | Müller | 90".
const QString ListLayout = "<root>" + Column("Auftragsnummer") + Column("Kunde") +
                           Column("Minuten", "", true, false, "right") + Column("Id", "", false) + "</root>";

struct DashboardTest : StoreTest
{
    // Role 5 is the one most definitions below are assigned to. The role is static state, so a
    // test that needs another one overwrites it.
    DashboardTest() { Generell::RoleId = 5; }

    // The roles are a list of ids separated by semicolons and also become part of the name, so
    // "3;5" gives "Kennzahlen 3;5". Unless told otherwise the grid has 2 rows and 3 columns.
    KorvaneDashboardMainPtr Definition(const QString& table, const QString& roles, bool home = false, int rows = 2,
                                       int columns = 3)
    {
        return Add<Main>({{&Main::DashboardName, "Kennzahlen " + roles},
                          {&Main::DashboardTableName, table},
                          {&Main::AssignedRoles, roles},
                          {&Main::HomePage, home},
                          {&Main::GridRowCount, rows},
                          {&Main::GridColumnCount, columns}});
    }

    // Row and column count from 1, while PositionOf reports them from 0. The item shows those rows
    // of its view whose "CompanyId" equals the "Id" of the record given to the dashboard.
    KorvaneDashboardItemsPtr AddItem(const Main& definition, const QString& type, int row, int column, int rowSpan = 1,
                                     int columnSpan = 1)
    {
        // Case is ignored here so that an item of type "Chart" still gets the chart's view and
        // layout, while its type is stored exactly as spelt.
        const bool chart = type.toLower() == "chart";
        return Add<Item>({{&Item::DashboardMainId, definition.Id},
                          {&Item::ItemName, chart ? "Einsätze" : "Aufträge"},
                          {&Item::DashboardType, type},
                          {&Item::TableFieldName, "Id"},
                          {&Item::ViewName, chart ? "StundenJeMitarbeiter" : "Kundenauftraege"},
                          {&Item::ViewFieldName, "CompanyId"},
                          {&Item::GridRow, row},
                          {&Item::GridColumn, column},
                          {&Item::GridRowSpan, rowSpan},
                          {&Item::GridColumnSpan, columnSpan},
                          {&Item::LayoutDefinition, chart ? ChartLayout : ListLayout},
                          {&Item::AllowExcelExport, true}});
    }

    // Returns row, column, row span and column span as the grid layout holds them, counted from 0.
    // The item's widget is found by an object name that ends in the item's id; four times -1 means
    // that no such widget was built.
    static std::array<int, 4> PositionOf(Dashboard* dashboard, const Item& item)
    {
        auto* grid = static_cast<QGridLayout*>(dashboard->findChild<QWidget*>("innerGrid")->layout());
        QWidget* placed = dashboard->findChild<QWidget*>(QString("dashboardItem%1").arg(item.Id));
        if (!placed)
            return {-1, -1, -1, -1};
        std::array<int, 4> position;
        grid->getItemPosition(grid->indexOf(placed), &position[0], &position[1], &position[2], &position[3]);
        return position;
    }

    // Initialised after the base class and before the constructor's body, so the company exists in
    // the store when a test starts.
    KorvaneCompanyPtr company = Add<KorvaneCompany>({{&KorvaneCompany::Name, "Nord GmbH"}});
};

// Ids are compared whole and not as text: role 5 is found in "3;5" and, past the gap, in "5;;7",
// but not in "15;25". The definition for "KorvaneOrders" matches the role and still stays out
// because of its table.
TEST_F(DashboardTest, ARoleSeesTheDashboardsThatListItsId)
{
    const auto listed = Definition("KorvaneCustomer", "3;5");
    Definition("KorvaneCustomer", "15;25");
    Definition("KorvaneCustomer", "");
    const auto gaps = Definition("KorvaneCustomer", "5;;7", true);
    Definition("KorvaneOrders", "5");

    const auto all = Await(DashboardHelper::GetDashboards("KorvaneCustomer", false));
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0]->Id, listed->Id);
    EXPECT_EQ(all[1]->Id, gaps->Id);
    // With true, the home dashboards alone remain, here the one with the gap in its list.
    const auto home = Await(DashboardHelper::GetDashboards("KorvaneCustomer", true));
    ASSERT_EQ(home.size(), 1);
    EXPECT_EQ(home[0]->Id, gaps->Id);

    // Being an administrator does not widen the selection: role 1 is in none of the lists so far,
    // and the 1 within "15" does not count.
    Generell::UserIsAdministrator = true;
    Generell::RoleId = 1;
    EXPECT_TRUE(Await(DashboardHelper::GetDashboards("KorvaneCustomer", false)).empty());

    // Employee home dashboards alone do not make the dashboard page the home page.
    Definition("KorvaneEmployee", "1", true);
    EXPECT_FALSE(Await(DashboardHelper::HasHomeDashboard()));
    Definition("KorvaneCompany", "1", true);
    EXPECT_TRUE(Await(DashboardHelper::HasHomeDashboard()));

    // A part that is no number makes the lookup throw, even though the sound definition "1" stored
    // just before would match. HasHomeDashboard turns that error into false.
    Definition("KorvaneCompany", "1;x", true);
    EXPECT_THROW(Await(DashboardHelper::GetDashboards("KorvaneCompany", true)), Error);
    EXPECT_FALSE(Await(DashboardHelper::HasHomeDashboard())); // the shell then shows its landing page
}

TEST_F(DashboardTest, PlacesItsItemsInTheirCellsOneAfterTheOther)
{
    Add<KorvaneEmployee>({{&KorvaneEmployee::LastName, "Berg"}, {&KorvaneEmployee::CompanyId, company->Id}});
    Add<KorvaneOrders>({{&KorvaneOrders::OrderNumber, "A-1"},
                        {&KorvaneOrders::CompanyId, company->Id},
                        {&KorvaneOrders::CustomerName, "Müller"},
                        {&KorvaneOrders::TimeNeeded, 90}});
    // Belongs to another company id, so it has to be absent from the list, which is expected to
    // hold just "A-1".
    Add<KorvaneOrders>({{&KorvaneOrders::OrderNumber, "B-2"}, {&KorvaneOrders::CompanyId, company->Id + 1}});
    const auto definition = Definition("KorvaneCompany", "5", true);
    const auto corner = AddItem(*definition, "chart", 2, 3);
    const auto wide = AddItem(*definition, "list", 1, 1, 1, 3);
    // Spelt with a capital C, this type yields no widget. Sharing a cell is not the reason, since
    // the last item shares the cell of the first one and is placed.
    const auto ignored = AddItem(*definition, "Chart", 1, 1);
    // Lies beyond the grid of 2 by 3 and is pulled back into its last cell: row 7 becomes 2,
    // column 9 becomes 3 and both spans shrink from 4 to 1, which reads {1, 2, 1, 1} when counted
    // from 0.
    const auto outside = AddItem(*definition, "chart", 7, 9, 4, 4);

    auto* dashboard = new Dashboard(definition);
    const TestWindow window(dashboard);
    dashboard->SetDataObject(company);
    EXPECT_TRUE(Await(DashboardHelper::ShowDashboard(dashboard)));
    EXPECT_EQ(PositionOf(dashboard, *corner), (std::array{1, 2, 1, 1}));
    EXPECT_EQ(PositionOf(dashboard, *wide), (std::array{0, 0, 1, 3}));
    EXPECT_EQ(PositionOf(dashboard, *ignored), (std::array{-1, -1, -1, -1}));
    EXPECT_EQ(PositionOf(dashboard, *outside), (std::array{1, 2, 1, 1}));
    EXPECT_EQ(RowsOf("dataGrid"), QStringList({"A-1 | Müller | 90"}));
    SaveScreenshot(dashboard, "dashboard-cells");

    // A refresh builds it anew, with no item twice.
    Click("btnRefreshDashboard");
    Settle();
    // One list item is defined, so a second grid would be a leftover of the first build.
    EXPECT_EQ(dashboard->findChildren<RelationGrid*>().size(), 1);
}

// Colleagues of one surname are told apart by their first names; one without a first name keeps the surname alone.
TEST_F(DashboardTest, TheChartOfTheEmployeesNamesEachOfThemApart)
{
    using E = KorvaneEmployee;
    // Stored in an order that differs from the expected one, so the names on the axis must have
    // been sorted. The first pair is written out because the braces after it take their type from
    // it.
    for (const auto& [last, first] : {std::pair{"Wilken", "Bernd"}, {"Berg", ""}, {"Wilken", "Anna"}})
        Add<E>({{&E::LastName, last}, {&E::FirstName, first}, {&E::CompanyId, company->Id}});
    const auto definition = Definition("KorvaneCompany", "5", true, 1, 1);
    AddItem(*definition, "chart", 1, 1);
    auto* dashboard = new Dashboard(definition);
    const TestWindow window(dashboard, {900, 700});
    dashboard->SetDataObject(company);
    ASSERT_TRUE(Await(DashboardHelper::ShowDashboard(dashboard)));
    SettleWidgets();
    QStringList names;
    // A chart has axes for its values too; the cast yields null for those, which leaves the labels
    // of the category axis.
    for (const QChartView* view : dashboard->findChildren<QChartView*>()) {
        for (QAbstractAxis* axis : view->chart()->axes()) {
            if (auto* categories = qobject_cast<QCategoryAxis*>(axis))
                names << categories->categoriesLabels();
        }
    }
    EXPECT_EQ(names, QStringList({"Berg", "Wilken, Anna", "Wilken, Bernd"}));
}

TEST_F(DashboardTest, ClosingItWhileAChartLoadsEndsItsBuildQuietly)
{
    const auto definition = Definition("KorvaneCompany", "5", true);
    AddItem(*definition, "chart", 1, 1);
    AddItem(*definition, "list", 1, 2);
    // Keeps the chart's query unanswered, so that the build is certain to be in the middle of its
    // first item when the window goes.
    server.Hold(Command("QUERY", "StundenJeMitarbeiter"));

    auto* dashboard = new Dashboard(definition);
    auto window = std::make_unique<TestWindow>(dashboard);
    dashboard->SetDataObject(company);
    // Started but not awaited: with the answer held back, waiting here would never end.
    const auto build = dashboard->CreateContent();
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    // Destroys the window before the answer is released, so the build resumes when its dashboard
    // is already gone.
    window.reset();
    server.Release();
    Settle();
    EXPECT_TRUE(build.IsDone());
    // The items are built in turn, and the list comes second. Its query must not be sent once the
    // dashboard has gone.
    EXPECT_TRUE(server.Requests(Command("QUERY", "Kundenauftraege")).isEmpty());
}

TEST_F(DashboardTest, StopsAtAFailingItemAndSaysWhich)
{
    const auto definition = Definition("KorvaneCompany", "5", true);
    AddItem(*definition, "list", 1, 1);
    const auto broken = AddItem(*definition, "chart", 1, 2);
    // The column has a name and nothing else, so the layout gives the chart neither a category nor
    // a series.
    broken->LayoutDefinition = R"(<root><column ColumnName="Stunden"/></root>)";
    Await(broken->Save());
    AddItem(*definition, "list", 2, 1);

    auto* dashboard = new Dashboard(definition);
    const TestWindow window(dashboard);
    dashboard->SetDataObject(company);
    // A failing item makes the build return false instead of throwing. The list before it stays,
    // the one after it is not built, hence a single grid, and the message names the item by its
    // ItemName.
    EXPECT_FALSE(Await(dashboard->CreateContent()));
    EXPECT_EQ(dashboard->findChildren<RelationGrid*>().size(), 1);
    EXPECT_TRUE(VisibleText(dashboard).contains("„Einsätze“ kann nicht gezeigt werden"));

    // Without a record, or with a field the record lacks, the first item says so.
    dashboard->SetDataObject(nullptr);
    EXPECT_FALSE(Await(dashboard->CreateContent()));
    EXPECT_TRUE(VisibleText(dashboard).contains("keinen Datensatz"));
}

// Works on a RelationGrid without a dashboard: the item is never stored and the record comes from
// an XML text.
TEST_F(DashboardTest, TheListFollowsTheLayoutAndOpensOnlyTheFileColumn)
{
    FakeDesktop desktop;
    pugi::xml_document rows;
    rows.load_string("<root><RECORD><Pfad>/srv/a.pdf</Pfad><File>/srv/fehlt.pdf</File><Name>Nord</Name>"
                     "<Intern>x</Intern></RECORD></root>");
    // These nodes are handles into the document and own nothing. Loading another text into it
    // invalidates them, so they are fetched again after each load_string, and the document has to
    // outlive their use.
    std::vector<pugi::xml_node> records = {rows.child("root").child("RECORD")};
    auto item = std::make_shared<Item>();
    item->ItemName = "Dokumente";
    item->LayoutDefinition = "<root>" + Column("Pfad", "", false, true) + Column("File", "", true, true) +
                             Column("Name", "", true, false, "Right") + Column("Intern", "", false) + "</root>";
    item->AllowPdfExport = true;

    auto* grid = new RelationGrid;
    const TestWindow window(grid);
    grid->CreateGrid(item, records);
    const std::vector<GridColumn>& columns = grid->Grid()->Columns();
    // Two icon columns for the two document columns, then "Pfad", "File" and "Name". "Pfad" is
    // hidden yet kept as a hidden column because it is a document; "Intern", hidden and no
    // document, gets no column.
    ASSERT_EQ(columns.size(), 5);
    EXPECT_EQ(columns[0].kind, GridColumn::Kind::Icon);
    EXPECT_EQ(columns[1].kind, GridColumn::Kind::Icon);
    EXPECT_EQ(columns[2].name, "Pfad");
    EXPECT_TRUE(columns[2].hidden);
    EXPECT_EQ(columns[3].kind, GridColumn::Kind::Link);
    // The layout says "Right" with a capital R, which is not recognised and falls back to left.
    EXPECT_EQ(columns[4].alignment, Qt::AlignLeft);
    EXPECT_EQ(FindVisible("ButtonDownload"), nullptr);
    EXPECT_NE(FindVisible("ButtonDownloadPdf"), nullptr);

    // No row chosen, or a file the server cannot deliver: the same message.
    grid->Grid()->IconActivated();
    EXPECT_EQ(AnswerMessage(), "Die Datei kann leider nicht angezeigt werden!");
    grid->Grid()->Table()->SelectRow(0);
    grid->Grid()->IconActivated();
    EXPECT_EQ(AnswerMessage(), "Die Datei kann leider nicht angezeigt werden!");

    // A row without the column "File" has nothing to open there.
    rows.load_string("<root><RECORD><Pfad>/srv/a.pdf</Pfad><Name>Süd</Name></RECORD></root>");
    records = {rows.child("root").child("RECORD")};
    grid->CreateGrid(item, records);
    grid->Grid()->Table()->SelectRow(0);
    grid->Grid()->IconActivated();
    Settle();
    // "Pfad" does hold a path in this row, yet it is not opened in place of "File", and no message
    // appears either.
    EXPECT_EQ(TopDialog(), nullptr);

    // A workbook that cannot be written is said, not passed over: a click shows what the awaiter gets.
    desktop.picks = {"/no/such/folder/export.xlsx"};
    EXPECT_THROW(Await(grid->SaveAsExcel()), Error);

    // Two elements of the same name in one record: the grid shows no rows and says so, rather than
    // choosing between "a" and "b".
    rows.load_string("<root><RECORD><Name>a</Name><Name>b</Name></RECORD></root>");
    records = {rows.child("root").child("RECORD")};
    grid->CreateGrid(item, records);
    EXPECT_TRUE(grid->Grid()->Rows().empty());
    EXPECT_TRUE(VisibleText(grid).contains("zweimal"));
}

// A small editor with one tab of its own, so a tab count of 2 means exactly one dashboard tab.
class CompanyEditor : public EditorOf<KorvaneCompany>
{
public:
    CompanyEditor()
    {
        AddTab("Stammdaten", Form{Field(&KorvaneCompany::Name)});
        AddDashboardTabs();
    }
};

TEST_F(DashboardTest, AnEditorGetsOneTabPerDashboardAndTheRecordOnceTheTabsExist)
{
    RegisterDashboardPages();
    const auto shown = Definition("KorvaneCompany", "5");
    // A short name of blanks counts as none: the tab is chosen by the full dashboard name further
    // down.
    shown->DashboardShortName = " ";
    Await(shown->Save());
    Definition("KorvaneCompany", "5", true); // a home dashboard is no tab
    AddItem(*shown, "list", 1, 1);
    Add<KorvaneOrders>({{&KorvaneOrders::OrderNumber, "A-1"}, {&KorvaneOrders::CompanyId, company->Id}});

    // The record is bound before the definitions have arrived.
    server.Hold(Nth(1, Command("QUERY", "KorvaneDashboardMain")));
    // The first query for definitions is held, so the record is set while the editor has just its
    // own tab. The rows checked at the end prove that the later tab still received it.
    auto* editor = new CompanyEditor;
    const TestWindow window(editor);
    editor->SetDataContext(company);
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    server.Release();
    Settle();

    QTabWidget* tabs = editor->Tabs();
    ASSERT_EQ(tabs->count(), 2);
    // Creating the tabs a second time for the same table adds no duplicates.
    Await(DashboardHelper::CreateDashboardTabs(tabs, "KorvaneCompany"));
    EXPECT_EQ(tabs->count(), 2);
    Choose(tabs->objectName(), shown->DashboardName);
    // The order was stored without a customer and without minutes, which show as an empty cell and
    // as 0.
    EXPECT_EQ(RowsOf("dataGrid"), QStringList({"A-1 |  | 0"}));
    SaveScreenshot(editor, "dashboard-tab");
}

} // namespace
} // namespace korvane
