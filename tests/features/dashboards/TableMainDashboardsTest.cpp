/*
 * Tests the editor for the dashboards of a managed table, which has a list of dashboards and, for
 * the picked one, a list of contents. Adding and choosing are stored at once, while typed names
 * wait for their save button. The tests follow this by comparing the widgets with the stored rows,
 * then refuse a write or delay an answer to see that typed names survive a reread and that late
 * answers for a former selection are dropped. They settle after a click, since the lists and
 * details are filled by queries.
 */
#include "features/dashboards/TableMainDashboards.h"
#include "store/tables/exports/KorvaneTableMainDashboardItem.h"
#include "store/tables/exports/KorvaneTableMainDashboardMain.h"
#include "support/Driving.h"
#include "support/StoreTest.h"
#include "support/Testing.h"

#include <QComboBox>

namespace korvane {
namespace {

using M = KorvaneTableMainDashboardMain;
using I = KorvaneTableMainDashboardItem;

/// A window with the dashboards of table 7, its dashboard "Umsatz" and that one's content "Balken" picked.
std::unique_ptr<TestWindow> ShowSalesChart(TableMainDashboards* dashboards)
{
    // Set before Initialize, as the tests here do throughout; the field choices of a content come
    // from this table.
    dashboards->TableName = "KorvaneOrders";
    auto window = std::make_unique<TestWindow>(dashboards);
    Await(dashboards->Initialize(7));
    // The contents are read for the picked dashboard, so the list must have settled before a row
    // in it can be clicked.
    ClickRow("listViewRelation", "Umsatz");
    StoreTest::Settle();
    ClickRow("listViewContent", "Balken");
    StoreTest::Settle();
    return window;
}

TEST_F(StoreTest, AManagedTablesDashboardsStoreTheirChoicesAtOnceAndTheRestBySaving)
{
    auto* dashboards = new TableMainDashboards;
    dashboards->TableName = "KorvaneOrders";
    const TestWindow window(dashboards);
    Await(dashboards->Initialize(7));

    Click("btnRelationAdd");
    Settle();
    // Reads the store and not the list, which proves that adding writes the row without a click on
    // save.
    ASSERT_EQ(All<M>().size(), 1);
    EXPECT_EQ(All<M>()[0]->TableMainId, 7);
    EXPECT_EQ(All<M>()[0]->DashboardName, "neues Dashboard");

    ClickRow("listViewRelation", "neues Dashboard");
    Settle();
    Click("btnContentAdd");
    Settle();
    const auto item = All<I>();
    ASSERT_EQ(item.size(), 1);
    EXPECT_EQ(item[0]->ContentName, "neuer Inhalt");
    EXPECT_EQ(item[0]->RowSpan, 0);

    ClickRow("listViewContent", "neuer Inhalt");
    Settle();
    Type("ContentName", "Umsatz");
    Click("selectViewName");
    ClickRow("listview", "Kundenauftraege");
    Settle();
    // Picking the view is stored at once, whereas the name typed before it is not carried along.
    EXPECT_EQ(Stored(item[0])->RelationTableName, "Kundenauftraege");
    EXPECT_EQ(Stored(item[0])->ContentName, "neuer Inhalt"); // the name waits for the button
    // Two sources fill the boxes: "Kunde" is a column of the view just picked, "OrderNumber" a
    // field of the table set in TableName.
    EXPECT_GE(Find<QComboBox>("comboViewFieldName")->findText("Kunde"), 0);
    EXPECT_GE(Find<QComboBox>("comboFieldName")->findText("OrderNumber"), 0);

    Choose("comboViewFieldName", "Kunde");
    Settle();
    EXPECT_EQ(Stored(item[0])->ViewFieldName, "Kunde");
    Click("btnContentSave");
    Settle();
    EXPECT_EQ(Stored(item[0])->ContentName, "Umsatz");
    SaveScreenshot(dashboards, "table-dashboards");
}

TEST_F(StoreTest, RefusedNamesStayWhenANewDashboardOrContentReadsTheirListAgainAndAreStoredAtTheNextSave)
{
    const auto sales = Add<M>({{&M::TableMainId, 7}, {&M::DashboardName, "Umsatz"}});
    const auto chart = Add<I>({{&I::DashboardMainId, sales->Id}, {&I::ContentName, "Balken"}});
    auto* dashboards = new TableMainDashboards;
    const auto window = ShowSalesChart(dashboards);
    ReportedErrors errors;
    // Runs the same steps for a content and then for its dashboard. In the first round "Balken je
    // Monat" is typed, its save refused and a content added, which makes the list read again. The
    // typed name must still be there and be stored by the next save.
    for (const auto& [input, list, save, add, name, fresh] :
         {std::tuple{"ContentName", "listViewContent", "btnContentSave", "btnContentAdd", "Balken je Monat",
                     "neuer Inhalt"},
          {"DashboardName", "listViewRelation", "btnSave", "btnRelationAdd", "Umsatz je Kunde", "neues Dashboard"}}) {
        // Refuses the first write alone, so the insert made by the add button goes through.
        server.Refuse(Nth(1, AnyWrite()));
        Type(input, name);
        Click(save);
        Settle();
        Click(add);
        Settle();
        EXPECT_EQ(RowsOf(list), (QStringList{name, fresh}));
        ClickRow(list, name);
        Settle();
        EXPECT_EQ(TextOf(input), name);
        Click(save);
        Settle();
    }
    EXPECT_EQ(Stored(chart)->ContentName, "Balken je Monat");
    EXPECT_EQ(Stored(sales)->DashboardName, "Umsatz je Kunde");
    // One error for each of the two refused saves; the repeated saves report nothing.
    EXPECT_EQ(errors.messages.size(), 2);
}

TEST_F(StoreTest, AnotherTablesDashboardsLeaveNothingOfThePreviousTablesOnesToEdit)
{
    const auto sales = Add<M>({{&M::TableMainId, 7}, {&M::DashboardName, "Umsatz"}});
    Add<I>({{&I::DashboardMainId, sales->Id}, {&I::ContentName, "Balken"}});
    Add<M>({{&M::TableMainId, 8}, {&M::DashboardName, "Lager"}});
    const auto costs = Add<M>({{&M::TableMainId, 8}, {&M::DashboardName, "Kosten"}});
    Add<I>({{&I::DashboardMainId, costs->Id}, {&I::ContentName, "Linie"}});
    auto* dashboards = new TableMainDashboards;
    const auto window = ShowSalesChart(dashboards);

    // Switches tables while a dashboard and a content of table 7 are still picked. Both lists and
    // both detail areas have to let go of them.
    Await(dashboards->Initialize(8));
    Settle();
    EXPECT_EQ(RowsOf("listViewRelation"), (QStringList{"Lager", "Kosten"}));
    EXPECT_TRUE(RowsOf("listViewContent").isEmpty());
    EXPECT_FALSE(Find<QWidget>("gridDetail")->isEnabled());
    EXPECT_FALSE(Find<QWidget>("gridContent")->isEnabled());
    EXPECT_EQ(TextOf("DashboardName"), "");
    EXPECT_EQ(TextOf("ContentName"), "");
    Click("btnContentAdd");
    Settle();
    // The two contents stored at the start, and no third one.
    EXPECT_EQ(All<I>().size(), 2); // no content for a dashboard that is not shown

    // A late answer for the table that was left fills nothing.
    server.Hold(Nth(1, Command("QUERY", "KorvaneTableMainDashboardMain")));
    // Not awaited, because its answer is being held. The call for table 8 overtakes it, and the
    // hold does not touch that second query.
    dashboards->Initialize(7);
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    Await(dashboards->Initialize(8));
    server.Release();
    Settle();
    EXPECT_EQ(RowsOf("listViewRelation"), (QStringList{"Lager", "Kosten"}));
    server.Hold(Nth(1, Command("QUERY", "KorvaneTableMainDashboardItem")));
    // "Lager" has no contents, so its late answer would empty the list. "Linie" must survive it,
    // as "Kosten" is picked by then.
    ClickRow("listViewRelation", "Lager");
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    ClickRow("listViewRelation", "Kosten");
    ASSERT_TRUE(Eventually([] { return RowsOf("listViewContent") == QStringList{"Linie"}; }));
    server.Release();
    Settle();
    EXPECT_EQ(RowsOf("listViewContent"), QStringList{"Linie"});
}

} // namespace
} // namespace korvane
