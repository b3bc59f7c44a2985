/*
 * Drives the service region page through its widgets and compares what it shows with what the
 * server has stored. One fixture creates two regions of its own; the tests on `WindowTest` work on
 * demo data with three. Where a test delays, holds or refuses a request, it sets that up before
 * the action that sends it. Saves may still be running after an edit, which is why `Settle` and
 * `RecordSaver::WhenIdle` stand before many looks at the store.
 */
#include "controls/editor/RecordSaver.h"
#include "controls/filters/FilterVocabulary.h"
#include "features/staff/StaffPages.h"
#include "store/Generell.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneServiceRegion.h"
#include "support/Driving.h"
#include "support/WidgetTests.h"
#include "support/WindowTest.h"
#include "ui/PageRegistry.h"

namespace korvane {

namespace {

using namespace std::chrono_literals;
using Region = KorvaneServiceRegion;

struct ServiceRegionPageTest : PageTest
{
    ServiceRegionPageTest()
    {
        RegisterStaffPages();
        OpenPage("ServiceRegionPage");
    }

    // Default member initializers run before the constructor body, so both regions are stored by
    // the time the page opens.
    KorvaneServiceRegionPtr north = Add<Region>({{&Region::Name, "Nord"}});
    KorvaneServiceRegionPtr south = Add<Region>({{&Region::Name, "Süd"}});
};

TEST_F(WindowTest, SteppingThroughRegionsWhileTypingOnASlowServerMixesNothingUp)
{
    const Records<Region> regions = All<Region>();
    client.Open("ServiceRegionPage");
    // The first UPDATE takes 600 ms and the second 200 ms, so a save can still be under way while
    // later text is typed, and a later answer may overtake it. Each of the two regions gets three
    // texts, such as Oldenburg1, Oldenburg2 and Oldenburg3, and the last one has to win.
    server.Delay(Nth(1, Command("UPDATE")), 600ms);
    server.Delay(Nth(2, Command("UPDATE")), 200ms);
    for (const QString round : {"1", "2", "3"}) {
        for (const auto& region : {regions[0], regions[1]}) {
            ClickRow("listView", region->Name);
            Type("Description", region->Name + round);
        }
    }
    // Leaves the last edited region for one in which nothing is typed; its description must come
    // through unchanged.
    ClickRow("listView", regions[2]->Name);
    Settle();
    Await(RecordSaver::WhenIdle());
    SaveScreenshot(client.shell.get(), "service-region");
    EXPECT_EQ(Stored(regions[0])->Description, regions[0]->Name + "3");
    EXPECT_EQ(Stored(regions[1])->Description, regions[1]->Name + "3");
    EXPECT_EQ(Stored(regions[2])->Description, regions[2]->Description);
}

TEST_F(WindowTest, WhileACompanyIsSelectedARegionCannotBeLeftWithoutOneAndSoStaysInTheList)
{
    ASSERT_NE(Generell::CompanyId, 0);
    client.Open("ServiceRegionPage");
    Click("btnAdd");
    Settle();
    Await(RecordSaver::WhenIdle());
    ClickRow("listView", "neuer Datensatz");
    Fill("Name", "Küstenstreifen");
    EXPECT_FALSE(FindVisible("CompanyId/btnClear"));
    // The key press goes to the widget with the focus, so the box needs it first. Delete must then
    // leave the company in place.
    Find("CompanyId")->setFocus();
    Press(Qt::Key_Delete);
    Settle();
    Await(RecordSaver::WhenIdle());
    SaveScreenshot(client.shell.get(), "service-region-company-kept");
    // Joining the ids checks the number of regions as well: with company 1, one match gives "1",
    // two would give "11" and none an empty text.
    QString companyIds;
    for (const auto& region : All<Region>())
        if (region->Name == "Küstenstreifen")
            companyIds += QString::number(region->CompanyId);
    EXPECT_EQ(companyIds, QString::number(Generell::CompanyId));

    Click("RefreshButton");
    Settle();
    Await(RecordSaver::WhenIdle());
    ClickRow("listView", "Küstenstreifen");
    EXPECT_EQ(TextOf("Name"), "Küstenstreifen");
}

TEST_F(ServiceRegionPageTest, TheEmployeesAreThoseOfTheSelectedRegionEvenIfAnEarlierAnswerComesLast)
{
    Add<KorvaneEmployee>({{&KorvaneEmployee::LastName, "Berg"}, {&KorvaneEmployee::ServiceRegionId, north->Id}});
    Add<KorvaneEmployee>({{&KorvaneEmployee::LastName, "Huber"}, {&KorvaneEmployee::ServiceRegionId, south->Id}});
    // Only the first employee query is held, the one for Nord; the query for Süd goes through and
    // is answered first.
    server.Hold(Nth(1, Command("QUERY", "KorvaneEmployee")));
    ClickRow("listViewMain", "Nord");
    Choose("flieView", "Mitarbeiter");
    // Without this wait the page could move on to Süd before the query for Nord was sent, and the
    // wrong one would be held.
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    ClickRow("listViewMain", "Süd");
    // Huber's row can only be clicked once the answer for Süd is in, so the release after it makes
    // Nord's answer the late one.
    ClickRow("listViewData", "Huber");
    server.Release();
    Settle();
    SaveScreenshot(page, "service-region-employees");
    ASSERT_EQ(RowsOf("listViewData").size(), 1);
    EXPECT_TRUE(RowsOf("listViewData").first().contains("Huber"));
}

TEST_F(WindowTest, ARefusedSaveOfARegionIsReportedAndCanBeRepeated)
{
    const KorvaneServiceRegionPtr region = All<Region>().front();
    client.Open("ServiceRegionPage");
    ClickRow("listViewMain", region->Name);
    // Refuses one save only: the repeat further down is the second UPDATE and gets through.
    server.Refuse(Nth(1, Command("UPDATE", "KorvaneServiceRegion")));
    Fill("Description", "Küste und Inseln");
    EXPECT_TRUE(AnswerMessage().contains("nicht gespeichert"));
    EXPECT_EQ(Stored(region)->Description, region->Description);
    SaveScreenshot(client.shell.get(), "service-region-refused");

    Click("btnSaveAgain");
    Settle();
    EXPECT_EQ(Stored(region)->Description, "Küste und Inseln");
    Click("CompanyId");
    Settle();
    SaveScreenshot(client.shell.get(), "service-region-company");
    Press(Qt::Key_Escape);
    Choose("flieView", "Mitarbeiter");
    Settle();
    SaveScreenshot(client.shell.get(), "service-region-staff");
    EXPECT_FALSE(RowsOf("listViewData").isEmpty());
}

TEST_F(WindowTest, TheRegionListIsSearchedFoldedAndShownWithAnEditedTemplate)
{
    client.Open("ServiceRegionPage");
    SaveScreenshot(client.shell.get(), "region-list-first");
    EXPECT_EQ(TextOf("textBlockRecordCount"), "3 Datensätze");
    EXPECT_EQ(server.Value("SELECT group_concat(Area) FROM KorvaneSystemTemplateDefinition "
                           "WHERE Name = 'SERVICEREGIONPAGE.LISTVIEW'"),
              "ITEM,HEADER");

    // The name Ostfriesland lacks this word, so the search has to look beyond the name to find the
    // region.
    Type("autoSuggestBox", "küste\n");
    Settle();
    SaveScreenshot(client.shell.get(), "region-list-searched");
    EXPECT_EQ(RowsOf("listView").size(), 1);
    EXPECT_TRUE(RowsOf("listView").first().contains("Ostfriesland"));

    ClickRow("listView", "Ostfriesland");
    Click("listViewMain/TogglePaneButton");
    Settle();
    SaveScreenshot(client.shell.get(), "region-list-compact");
    // Folded, the list pane keeps a strip 45 pixels wide and the editor takes up the room. The
    // second click unfolds it again for the steps below.
    EXPECT_EQ(Find("listViewMain")->width(), 45);
    EXPECT_GT(Find("flieView")->width(), 1000);
    Click("listViewMain/TogglePaneButton");

    client.Open("Settings");
    Choose("tabsSettings", "Listenvorlagen");
    ClickRow("listViewTemplateDefinitions", "SERVICEREGIONPAGE.LISTVIEW | ITEM");
    // The new item template puts the id in a column of its own and runs name, colon and
    // description together in the next, which `RowsOf` gives as `1 | Oldenburg: ...`.
    Type("headerText", R"(<Grid Margin="12,7" ColumnSpacing="8"><Grid.ColumnDefinitions>)"
                       R"(<ColumnDefinition Width="40" /><ColumnDefinition Width="*" /></Grid.ColumnDefinitions>)"
                       R"(<TextBlock Text="{Binding Id}" /><TextBlock Grid.Column="1" FontWeight="Medium">)"
                       R"(<Run Text="{Binding Name}" /><Run Text=": " /><Run Text="{Binding Description}" />)"
                       R"(</TextBlock></Grid>)");
    Click("btnSave");
    Settle();
    client.Open("ServiceRegionPage");
    Type("autoSuggestBox", "");
    Settle();
    SaveScreenshot(client.shell.get(), "region-list-template");
    EXPECT_THAT(RowsOf("listView"), testing::Contains("1 | Oldenburg: " + All<Region>().front()->Description));
}

TEST_F(WindowTest, AnAnyFilterOnRegionsIsCountedSavedAndStillChosenAfterARestart)
{
    const auto captionOf = [](const char* column) { return Region::StaticInfo().Find(column)->Caption(); };
    client.Open("ServiceRegionPage");
    Click("btnFilter");
    Choose("listviewFilterRows/row0/comboFields", captionOf("Name"));
    Choose("listviewFilterRows/row0/comboCompare", "enthält");
    Fill("listviewFilterRows/row0/textblockFrom", "Brem");
    Click("listviewFilterRows/row0/btnAddRow");
    Choose("listviewFilterRows/row1/comboFields", captionOf("Created"));
    Choose("listviewFilterRows/row1/comboCompare", "im Zeitraum");
    Choose("listviewFilterRows/row1/comboDateExpressions", "Vergangenheit");
    // At first both rows must hold: the three regions were all created in the past, but only
    // Bremen has "Brem" in its name. Once one matching row is enough, the count rises from 1 to 3.
    Click("btnCount");
    Settle();
    EXPECT_EQ(TextOf("textBlockCount"), "1");
    Choose("comboFilterType", filters::ModeCaption(true));
    Choose("listviewSortRows/row0/comboFields", captionOf("Name"));
    Click("listviewSortRows/row0/btnSort");
    Click("btnCount");
    Settle();
    EXPECT_EQ(TextOf("textBlockCount"), "3");
    Fill("textboxSmartFilterName", "Alle, Bremen zuletzt");
    SaveScreenshot(client.shell.get(), "region-filter-dialog");
    Click("btnSaveAs");
    Settle();
    const QStringList sorted{"Ostfriesland", "Oldenburg", "Bremen"};
    const auto names = [] {
        QStringList shown;
        // A row reads like `2 | Bremen | ...`, so section 1, counted from 0, is the name.
        for (const QString& row : RowsOf("listView"))
            shown << row.section(" | ", 1, 1);
        return shown;
    };
    EXPECT_EQ(names(), sorted);

    // The old window goes first, as helpers such as `TextOf` take no window and are meant for the
    // restarted one from here on. The chosen filter has to survive both the client and the server
    // starting anew.
    client.shell.reset();
    server.Stop();
    server.Start();
    ClientWindow restarted(server);
    restarted.SignIn();
    restarted.Open("ServiceRegionPage");
    SaveScreenshot(restarted.shell.get(), "region-filter-restarted");
    EXPECT_EQ(TextOf("FilterComboBox"), "Alle, Bremen zuletzt");
    EXPECT_EQ(names(), sorted);
    EXPECT_EQ(TextOf("textBlockRecordCount"), "3 Datensätze");
}

TEST_F(WindowTest, ANewRegionIsListedAtOnceAndADrillDownShowsARegionAlone)
{
    client.Open("ServiceRegionPage");
    Click("listViewMain/btnAdd");
    Settle();
    EXPECT_EQ(TextOf("textBlockRecordCount"), "4 Datensätze");
    ClickRow("listView", "neuer Datensatz");
    Fill("Name", "Emsland");
    Type("autoSuggestBox", "ems\n");
    Settle();
    SaveScreenshot(client.shell.get(), "region-new");
    ASSERT_EQ(RowsOf("listView").size(), 1);
    EXPECT_TRUE(RowsOf("listView").first().contains("Emsland"));
    EXPECT_EQ(server.Value("SELECT Name || '/' || CompanyId FROM KorvaneServiceRegion WHERE Id = 4"),
              "Emsland/" + QString::number(Generell::CompanyId));

    // With a record id the page shows that region without the list; opened without one, it has the
    // list back.
    client.Open("ServiceRegionPage", 2);
    SaveScreenshot(client.shell.get(), "region-drill-down");
    EXPECT_EQ(FindVisible("listViewMain"), nullptr);
    EXPECT_EQ(TextOf("Name"), "Bremen");
    client.Open("ServiceRegionPage");
    EXPECT_NE(FindVisible("listViewMain"), nullptr);
}

} // namespace

} // namespace korvane
