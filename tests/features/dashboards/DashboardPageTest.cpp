/*
 * Drives the dashboard page as a user would and checks after the actions what has reached the
 * store. The fixture adds two roles and a dashboard definition and opens the page; the tests begin
 * by choosing that definition in the main list. Items belong to it through DashboardMainId, and
 * the detail editor writes their fields as well as the column layout, which is stored as one XML
 * text. Edits that the server refuses stay in the editor and have to go out again when an input is
 * left or a cell is committed again.
 */
#include "features/dashboards/DashboardPages.h"
#include "features/dashboards/DashboardViewDetail.h"
#include "store/tables/exports/KorvaneDashboardItems.h"
#include "store/tables/exports/KorvaneDashboardMain.h"
#include "store/tables/staff/KorvaneUserRole.h"
#include "support/Driving.h"
#include "support/WidgetTests.h"
#include "ui/Page.h"
#include "ui/PageRegistry.h"
#include "ui/grid/DataGrid.h"

namespace korvane {
namespace {

using Main = KorvaneDashboardMain;
using Item = KorvaneDashboardItems;

struct DashboardPageTest : PageTest
{
    // Member initialisers run before this body, so the roles and the definition are stored by the
    // time the page opens. Registering comes first because OpenPage finds the page by its name.
    DashboardPageTest()
    {
        RegisterDashboardPages();
        OpenPage("DashboardPage");
        Settle();
    }

    KorvaneUserRolePtr first = Add<KorvaneUserRole>({{&KorvaneUserRole::Name, "Disposition"}});
    KorvaneUserRolePtr second = Add<KorvaneUserRole>({{&KorvaneUserRole::Name, "Technik"}});
    // Has to stand after the first role, whose id it uses. The 99 in the list matches neither of
    // the two roles added here.
    KorvaneDashboardMainPtr definition = Add<Main>({{&Main::DashboardName, "Kennzahlen"},
                                                    {&Main::DashboardTableName, "KorvaneCompany"},
                                                    {&Main::AssignedRoles, QString("%1;99").arg(first->Id + 0)}});
};

// With ids 1 and 2 the list starts as "1;99". Ticking the second role writes "1;2", in list order
// and without the 99; unticking both leaves an empty text.
TEST_F(DashboardPageTest, RolesAreWrittenInListOrderAndBindingWritesNothing)
{
    // Counted before the definition is chosen, so that check marks set while binding show up as a
    // write if they are mistaken for clicks.
    const std::size_t writes = server.Requests(AnyWrite()).size();
    ClickRow("listViewMain", "Kennzahlen");
    Choose("flieView", "Rollen");
    Settle();
    EXPECT_EQ(server.Requests(AnyWrite()).size(), writes);

    auto* roles = Find<QAbstractItemView>("listBox");
    const auto tick = [&](int row) {
        QTest::qWait(QApplication::doubleClickInterval() + 50); // two ticks are no double click
        const QRect box = roles->visualRect(roles->model()->index(row, 0));
        // Aims 14 pixels from the left edge to hit the check box and not the text beside it.
        Click(roles->viewport(), QPoint(box.left() + 14, box.center().y()));
        Settle();
    };
    tick(1); // the second role, then the first
    EXPECT_EQ(Stored(definition)->AssignedRoles, QString("%1;%2").arg(first->Id).arg(second->Id));
    tick(0);
    tick(1);
    EXPECT_EQ(Stored(definition)->AssignedRoles, "");
    SaveScreenshot(page, "dashboard-roles");
}

// The choice in the list is the last action before the check: there is no further button to
// confirm and no input to leave.
TEST_F(DashboardPageTest, ATableChoiceIsStoredAtOnce)
{
    ClickRow("listViewMain", "Kennzahlen");
    Click("selectTableName");
    ClickRow("listview", "KorvaneCustomer");
    Settle();
    EXPECT_EQ(Stored(definition)->DashboardTableName, "KorvaneCustomer");
}

TEST_F(DashboardPageTest, ANewItemIsSelectedAndItsColumnsFollowItsView)
{
    // The stored layout knows one column only, with values that differ from the defaults, so they
    // can be recognised after the merge with the view's columns.
    const auto listed = Add<Item>(
        {{&Item::DashboardMainId, definition->Id},
         {&Item::ItemName, "Aufträge"},
         {&Item::DashboardType, "list"},
         {&Item::ViewName, "Kundenauftraege"},
         {&Item::LayoutDefinition, R"(<root><column ColumnName="Kunde" ColumnHeader="Kundin" Visible="False" )"
                                   R"(Alignment="right" IsDocument="False" SeriesType=""/></root>)"}});
    ClickRow("listViewMain", "Kennzahlen");
    Choose("flieView", "Elemente");
    ClickRow("listViewDashboardItems", "Aufträge");
    auto* detail = Find<DashboardViewDetail>("dashboardViewDetail");
    // The columns come from a read that may end later, so the test waits for them before it looks
    // for one.
    ASSERT_TRUE(Eventually([&] { return !detail->Columns().empty(); }));
    // Also serves below to work out the grid row, so the columns must not be rebuilt before that
    // click.
    const auto kunde = std::ranges::find(detail->Columns(), "Kunde", &DashboardProperty::ColumnName);
    ASSERT_NE(kunde, detail->Columns().end());
    EXPECT_EQ(kunde->ColumnHeader, "Kundin");
    EXPECT_FALSE(kunde->Visible);
    SaveScreenshot(page, "dashboard-item-editor");
    Choose("detailTabs", "Spalten");

    // Ticking a cell writes the whole layout, one column per view column.
    auto* grid = Find<DataGrid>("viewDataGridBox");
    QAbstractItemView* table = grid->Table();
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // The distance from the first column is the row in the grid, and column 2 holds the visible
    // flag.
    const QRect cell = table->visualRect(table->model()->index(int(kunde - detail->Columns().begin()), 2));
    Click(table->viewport(), QPoint(cell.left() + 14, cell.center().y()));
    Settle();
    SaveScreenshot(page, "dashboard-item-columns");
    const QString layout = Stored(listed)->LayoutDefinition;
    // The layout held one column before the click and holds as many as the view has afterwards.
    EXPECT_EQ(layout.count("<column "), int(detail->Columns().size()));
    // Only the flag has changed from False to True; header and alignment are still those stored
    // before.
    EXPECT_TRUE(layout.contains(R"(ColumnName="Kunde" ColumnHeader="Kundin" Visible="True" Alignment="right")"));

    // A new item has no view, so none of the previous item's columns.
    Click("btnRelationAdd");
    ChooseMenu("neue Grafik");
    Settle();
    const auto made = All<Item>(Where(&Item::ItemName, "neue Grafik"));
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made[0]->GridRow, 1);
    EXPECT_EQ(made[0]->GridColumnSpan, 1);
    EXPECT_EQ(made[0]->DashboardType, "chart");
    // The new item is shown in the detail editor without a click on its row.
    EXPECT_EQ(detail->Item()->Id, made[0]->Id);
    EXPECT_TRUE(detail->Columns().empty());
    EXPECT_TRUE(grid->Rows().empty());

    // A refused delete is said, and the item stays.
    server.Refuse(Command("DELETE"));
    ReportedErrors errors;
    Click("btnRelationRemove");
    Settle();
    EXPECT_EQ(errors.messages.size(), 1);
    // The listed item and the new one are both still there, on the page and in the store.
    EXPECT_EQ(RowsOf("listViewDashboardItems").size(), 2);
    EXPECT_EQ(All<Item>().size(), 2);
}

// Refuses an edit three times and gets it stored by three different ways: leaving another input,
// leaving the same input after the item was chosen again, and committing the same cell once more.
TEST_F(DashboardPageTest, ARefusedEditOfAnItemIsSentAgainOnLeavingAlsoAfterTheItemWasPickedAgain)
{
    const auto listed =
        Add<Item>({{&Item::DashboardMainId, definition->Id},
                   {&Item::ItemName, "Aufträge"},
                   {&Item::DashboardType, "list"},
                   {&Item::ViewName, "Kundenauftraege"},
                   {&Item::LayoutDefinition, R"(<root><column ColumnName="Kunde" ColumnHeader="Kundin" )"
                                             R"(Visible="True" IsDocument="False"/></root>)"}});
    Add<Item>({{&Item::DashboardMainId, definition->Id}, {&Item::ItemName, "Termine"}, {&Item::DashboardType, "list"}});
    ClickRow("listViewMain", "Kennzahlen");
    Choose("flieView", "Elemente");
    ClickRow("listViewDashboardItems", "Aufträge");
    auto* detail = Find<DashboardViewDetail>("dashboardViewDetail");
    ASSERT_TRUE(Eventually([&] { return !detail->Columns().empty(); }));
    // Looks the column up afresh on each call, since the editor may have rebuilt its columns;
    // gives an empty string if it is gone.
    const auto header = [&] {
        const auto kunde = std::ranges::find(detail->Columns(), "Kunde", &DashboardProperty::ColumnName);
        return kunde == detail->Columns().end() ? QString() : kunde->ColumnHeader;
    };
    ReportedErrors errors;
    // Lets one write fail and checks that the name was not stored. The assertion ends only this
    // lambda, not the test that calls it.
    const auto refuse = [&](const QString& name) {
        server.Refuse(Nth(1, AnyWrite()));
        Fill("ItemName", name);
        Settle();
        ASSERT_NE(Stored(listed)->ItemName, name);
    };

    // Leaving the view's choice unchanged picks no view: the columns stay as they are stored.
    refuse("Offene Aufträge");
    // Entering the view's choice and tabbing on changes nothing there, but leaving it has to send
    // the refused name.
    Find("selectViewName")->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Tab);
    Settle();
    EXPECT_EQ(Stored(listed)->ItemName, "Offene Aufträge");
    EXPECT_EQ(header(), "Kundin");
    EXPECT_EQ(Stored(listed)->LayoutDefinition.count("Kundin"), 1);

    // Picking another item and this one again does not pass the refused edit off as stored.
    refuse("Alle Aufträge");
    ClickRow("listViewDashboardItems", "Termine");
    Settle();
    // The row is found under the refused name, so the list shows the pending edit and not the
    // stored one.
    ClickRow("listViewDashboardItems", "Alle Aufträge");
    Settle();
    // Nothing is typed: entering the name and leaving it is enough to send what is pending.
    Click("ItemName");
    Press(Qt::Key_Tab);
    Settle();
    EXPECT_EQ(Stored(listed)->ItemName, "Alle Aufträge");

    // A refused column title is sent again when its cell is committed again unchanged.
    Choose("detailTabs", "Spalten");
    server.Refuse(Nth(1, AnyWrite()));
    TypeIntoCell("viewDataGridBox", "Kundin", 1, "Kundschaft");
    Settle();
    EXPECT_FALSE(Stored(listed)->LayoutDefinition.contains("Kundschaft"));
    // The row is now looked up by the refused title, which stayed in the cell, and the same title
    // is committed again.
    TypeIntoCell("viewDataGridBox", "Kundschaft", 1, "Kundschaft");
    Settle();
    EXPECT_TRUE(Stored(listed)->LayoutDefinition.contains(R"(ColumnHeader="Kundschaft")"));
    // One message for each of the three refusals; the repeated writes add none.
    EXPECT_EQ(errors.messages.size(), 3);
}

} // namespace
} // namespace korvane
