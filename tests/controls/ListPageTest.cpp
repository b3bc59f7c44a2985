/*
 * Tests ListPage as a whole, from its list, search box and filters to its editor, with
 * KorvaneGroup as the table and a test server behind it. The fixture stores three groups, and Open
 * registers the definition, creates the page, puts it into a window and visits it. Many tests hold
 * a request on the server, act while it is waiting and then release it, which fixes the order in
 * which answers arrive. Others change rows by SQL so that the page's copy is out of date. Results
 * are read from the list's items, the bound record, the visible widgets and the server's tables.
 */
#include "controls/list/ListPage.h"

#include "controls/filters/FilterFunctions.h"

#include "controls/editor/RecordEditor.h"
#include "controls/list/ListView4Selection.h"
#include "core/Lang.h"
#include "store/Generell.h"
#include "store/tables/staff/KorvaneGroup.h"
#include "store/tables/system/KorvaneFilterMaster.h"
#include "support/Driving.h"
#include "support/StoreTest.h"
#include "ui/EmptyState.h"
#include "ui/PageRegistry.h"

namespace korvane {
namespace {

using Group = KorvaneGroup;
using testing::ElementsAre;
using testing::HasSubstr;

// A single field is enough: the tests reach it by the name "GroupName".
struct GroupNameEditor : EditorOf<Group>
{
    GroupNameEditor() { AddTab("Stammdaten", Form{Field(&R::GroupName)}); }
};

class ListPageTest : public StoreTest
{
public:
    ListPageTest()
    {
        // The order matters, because tests address Alpha, Beta and Gamma as Ids 1, 2 and 3, and
        // the next group added gets 4.
        for (const char* name : {"Alpha", "Beta", "Gamma"})
            Add<Group>({{&Group::GroupName, name}, {&Group::CompanyId, 1}});
    }

    // Can be called again within a test to get a new page. The old window goes first, and the
    // definition is registered as it stands at that moment, so a test sets its options before
    // calling this.
    void Open(int recordId = 0)
    {
        window.reset();
        ListPage::Register<GroupNameEditor>(definition);
        page = static_cast<ListPage*>(PageRegistry::Create("GroupPage"));
        window = std::make_unique<TestWindow>(page);
        Visit(recordId);
    }

    // A recordId of 0 is a plain visit; any other value is a drill-down to that record.
    void Visit(int recordId = 0)
    {
        page->OnNavigatedTo(recordId);
        Settle();
    }

    QStringList Listed() const
    {
        // Settling first lets pending answers reach the list. While a request is held, the tests
        // read Items directly or wait with Eventually.
        Settle();
        QStringList names;
        for (const TablePtr& group : page->List()->Items())
            names << group->FieldText("GroupName");
        return names;
    }

    void Search(const QString& text)
    {
        Type("autoSuggestBox", text);
        Press(Qt::Key_Return);
    }

    // Returns 0 when the editor has no record, so 0 can be compared like an Id.
    int BoundId() const { return page->Editor()->Record() ? page->Editor()->Record()->Id : 0; }

    // These values decide what a new row holds: its name, the company selected in Generell, and a
    // BaseDirectory made of the prefix and the new Id, such as GROUP_4.
    ListPageDefinition definition{.pageName = "GroupPage",
                                  .table = &Group::StaticInfo(),
                                  .listKey = "GROUPPAGE.LISTVIEW",
                                  .newValues = {{&Group::GroupName, "neuer Datensatz"}},
                                  .newInSelectedCompany = true,
                                  .idColumn = {"BaseDirectory", "GROUP_"}};
    ListPage* page = nullptr;
    std::unique_ptr<TestWindow> window;
};

TEST_F(ListPageTest, ANewRecordGetsItsDefaultsAndSurvivesTheClientSearch)
{
    Generell::CompanyId = 1;
    definition.searchesOnClient = true;
    Open();
    {
        const ReportedErrors errors;
        // The first write is refused, so the add must leave the three rows as they were. The block
        // limits the error collector to this one expected failure.
        server.Refuse(Nth(1, AnyWrite()));
        Click("btnAdd");
        EXPECT_EQ(Listed().size(), 3);
    }
    Search("eta");
    // "neuer Datensatz" does not contain "eta" but is listed all the same; otherwise a new row
    // would vanish as soon as it was added.
    Click("btnAdd");
    EXPECT_THAT(Listed(), ElementsAre("neuer Datensatz", "Beta"));
    EXPECT_EQ(BoundId(), 0);
    EXPECT_EQ(server.Value("SELECT CompanyId || BaseDirectory FROM KorvaneGroup WHERE Id = 4"), "1GROUP_4");

    // Clearing the log here means that any request seen below came from emptying the search, which
    // has to work on the rows already loaded.
    server.ClearRequests();
    Search("");
    EXPECT_THAT(Listed(), ElementsAre("neuer Datensatz", "Alpha", "Beta", "Gamma"));
    EXPECT_TRUE(server.Requests().isEmpty());

    // A search that finds nothing says what found nothing.
    Search("xyz");
    EXPECT_TRUE(Listed().isEmpty());
    const auto* empty = Find("listView")->findChild<EmptyState*>();
    ASSERT_TRUE(empty && empty->isVisible());
    EXPECT_EQ(empty->Text(), "Keine Treffer");
    EXPECT_EQ(empty->Hint(), "Für „xyz“ wurde nichts gefunden.");
}

TEST_F(ListPageTest, ARecordAddedWhileTheRowsAreReadStaysListed)
{
    for (const bool onClient : {true, false}) {
        definition.searchesOnClient = onClient;
        Open();
        Search("Beta");
        // Searched on the server, the rows come with an answer of their own; the held read must be the next one.
        ASSERT_THAT(Listed(), ElementsAre("Beta")) << onClient;
        // The read is under way before the row is added. When its answer is released, it must not
        // push the new row out of the list.
        server.Hold(Nth(1, Command("QUERY", "KorvaneGroup")));
        page->List()->FillList();
        ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
        Click("btnAdd");
        ASSERT_TRUE(Eventually([&] { return page->List()->Items().size() == 2; }));
        server.Release();
        EXPECT_THAT(Listed(), testing::Contains("neuer Datensatz")) << onClient;
        // Removes the added row so that the second round starts from the same three groups.
        server.Sql("DELETE FROM KorvaneGroup WHERE Id > 3");
    }
}

TEST_F(ListPageTest, OnlyTheLatestSearchAndTheLatestSelectionCount)
{
    definition.rereadsSelection = true;
    Open();
    // Holds the next request for the table, whatever its command, and returns once it is waiting.
    // The caller's next action is then sure to be the later one.
    const auto holdNextRead = [&](const std::function<void()>& action) {
        server.Hold(Nth(1, [](const SeenRequest& request) { return request.table == u"KorvaneGroup"; }));
        action();
        ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    };

    // The list still has the name "Beta", so seeing "Beta 2" in the editor proves that the
    // selection was read again.
    server.Sql("UPDATE KorvaneGroup SET GroupName = 'Beta 2' WHERE Id = 2");
    holdNextRead([] { ClickRow("listView", "Alpha"); });
    ClickRow("listView", "Beta");
    EXPECT_TRUE(Eventually([&] { return BoundId() == 2; }));
    // Alpha's answer arrives after Beta's and must be ignored, although it is the last to come in.
    server.Release();
    Settle();
    EXPECT_EQ(TextOf("GroupName"), "Beta 2");

    // The same race for searches: the answer for "Alpha" comes after the one for "Gamma" and must
    // not replace its rows.
    holdNextRead([&] { Search("Alpha"); });
    Search("Gamma");
    EXPECT_TRUE(Eventually([&] { return page->List()->Items().size() == 1; }));
    server.Release();
    EXPECT_THAT(Listed(), ElementsAre("Gamma"));
}

TEST_F(ListPageTest, ASearchOnTheClientBeforeTheFirstRowsShowsNothingUntilTheyCome)
{
    definition.searchesOnClient = true;
    // Open is not used, because it settles after the visit, while this test has to act before the
    // first rows are there.
    server.Hold(Nth(1, Command("QUERY", "KorvaneGroup")));
    ListPage::Register<GroupNameEditor>(definition);
    page = static_cast<ListPage*>(PageRegistry::Create("GroupPage"));
    window = std::make_unique<TestWindow>(page);
    page->OnNavigatedTo(0);
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    Search("Beta");
    EXPECT_TRUE(page->List()->Items().empty());
    server.Release();
    // The rows come narrowed by the search that the box shows.
    EXPECT_THAT(Listed(), ElementsAre("Beta"));
    Search("");
    EXPECT_THAT(Listed(), ElementsAre("Alpha", "Beta", "Gamma"));

    // So do the rows of a filter applied while the box holds a search.
    Search("et");
    // The filter leaves out Gamma and the search "et" leaves Beta alone. Emptying the search then
    // shows Alpha and Beta, so the filter still applies by itself.
    Click("btnFilter");
    Choose("listviewFilterRows/row0/comboFields", Group::StaticInfo().Find("GroupName")->Caption());
    Choose("listviewFilterRows/row0/comboCompare", Lang::GetString("not_equal"));
    Fill("listviewFilterRows/row0/textblockFrom", "Gamma");
    Click("btnUse");
    EXPECT_THAT(Listed(), ElementsAre("Beta"));
    Search("");
    EXPECT_THAT(Listed(), ElementsAre("Alpha", "Beta"));
}

TEST_F(ListPageTest, AnEditMadeDuringALoadIsNotUndoneByItsAnswer)
{
    Open();
    server.Hold(Nth(1, Command("QUERY", "KorvaneGroup")));
    page->List()->FillList();
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    ClickRow("listView", "Alpha");
    Type("GroupName", "Omega");
    // Moving to another row stores the edit while the older read is still held, so its answer
    // comes after the change.
    ClickRow("listView", "Beta");
    server.Release();
    EXPECT_THAT(Listed(), ElementsAre("Omega", "Beta", "Gamma"));
    EXPECT_EQ(Stored<Group>(1)->GroupName, "Omega");
    // Compares the records themselves and not their Ids: the editor and the list must still share
    // one object after the reload, or later edits would not show in the list.
    EXPECT_EQ(page->Editor()->Record(), page->List()->View()->Current());
}

TEST_F(ListPageTest, ADrillDownHidesTheListAndAPlainVisitComesBack)
{
    Open(2);
    EXPECT_EQ(BoundId(), 2);
    EXPECT_FALSE(FindVisible("listView"));
    Visit();
    EXPECT_EQ(BoundId(), 2);
    EXPECT_THAT(page->List()->SelectedIds(), ElementsAre(2));
    ClickRow("listView", "Alpha");
    // Two drill-downs follow each other, and each plain visit undoes one: the first returns to
    // record 3 with the list still hidden, the second to the list with Alpha, chosen before them.
    Visit(3);
    Visit(2);
    Visit();
    EXPECT_EQ(BoundId(), 3);
    EXPECT_FALSE(FindVisible("listView"));
    Visit();
    EXPECT_THAT(page->List()->SelectedIds(), ElementsAre(1));
    EXPECT_EQ(BoundId(), 1);
    EXPECT_EQ(page->List()->width(), 300);

    // The shown record moves along, so that the list still holds it.
    Generell::CompanyId = 2;
    server.Sql("UPDATE KorvaneGroup SET CompanyId = 2 WHERE Id = 1");
    // Id 99 does not exist, and Beta still belongs to company 1 while company 2 is selected. Both
    // visits are refused with their own reason and leave Alpha and the list in place.
    for (const auto& [id, reason] : {std::pair(99, "nicht mehr vorhanden"), std::pair(2, "anderen Mandanten")}) {
        Visit(id);
        EXPECT_THAT(AnswerMessage().toStdString(), HasSubstr(reason));
        EXPECT_EQ(BoundId(), 1);
        EXPECT_TRUE(FindVisible("listView"));
    }
}

TEST_F(ListPageTest, ADrillDownShowsItsRecordWhenTheRowChosenBeforeHasLeftTheList)
{
    Open();
    ClickRow("listView", "Alpha");
    server.Sql("DELETE FROM KorvaneGroup WHERE Id = 1");
    // The list, read again for the visit, no longer holds the row chosen before the drill-down.
    Visit(2);
    EXPECT_THAT(Listed(), ElementsAre("Beta", "Gamma"));
    // The lost selection must not take the editor away from the record that the visit asked for.
    EXPECT_EQ(BoundId(), 2);
    EXPECT_FALSE(FindVisible("listView"));
}

TEST_F(ListPageTest, TheChosenFilterIsRememberedForEachUser)
{
    Add<KorvaneFilterMaster>({{"Name", "Meine"}, {"TableObject", "KorvaneGroup"}});
    Open();
    Choose("FilterComboBox", "Meine");
    Settle();
    EXPECT_EQ(server.Value("SELECT FormName FROM KorvaneFormSettings"), "korvaneManager.PlannerViews.GroupPage");
    // Open creates a new page, so the choice has to come from the stored settings and not from the
    // old combo box.
    Open();
    EXPECT_EQ(TextOf("FilterComboBox"), "Meine");
    Generell::UserName = "anna";
    Open();
    EXPECT_EQ(TextOf("FilterComboBox"), "ungefiltert");
}

TEST_F(ListPageTest, AnotherFilterShowsItsRowsFromTheTopWithoutTheRecordThatItLeavesOut)
{
    for (int n = 1; n <= 30; ++n)
        Add<Group>({{&Group::GroupName, QString("Team %1").arg(n)}, {&Group::CompanyId, 1}});
    const auto zulu = Add<Group>({{&Group::GroupName, "Zulu"}, {&Group::CompanyId, 1}});
    FilterObject teams;
    teams.Name = "Teams";
    teams.TableObjectName = "KorvaneGroup";
    teams.Owner = FilterFunctions::OwnerName();
    teams.FilterItems = Where(&Group::GroupName, "LIKE", "Team%");
    // Saved before Open, so that the new page can offer the filter in its combo box.
    Await(FilterFunctions::SaveFilterObject(teams));
    Open();
    const QScrollBar* scroll = Find<QAbstractItemView>("listView")->verticalScrollBar();

    // The chosen record is left out: the detail beside the list no longer shows it.
    ClickRow("listView", "Zulu");
    ASSERT_EQ(BoundId(), zulu->Id);
    // Without this, the later check for 0 would prove nothing, as the list might not have scrolled
    // at all.
    ASSERT_GT(scroll->value(), 0);
    Choose("FilterComboBox", "Teams");
    EXPECT_EQ(Listed().size(), 30);
    EXPECT_EQ(scroll->value(), 0);
    EXPECT_EQ(BoundId(), 0);
    EXPECT_TRUE(page->List()->SelectedIds().empty());

    // The chosen record is among the rows of the next filter: it stays chosen and in sight.
    ClickRow("listView", "Team 30");
    const int team30 = BoundId();
    Choose("FilterComboBox", "ungefiltert");
    // Three groups from the fixture, 30 teams and Zulu make 34.
    EXPECT_EQ(Listed().size(), 34);
    EXPECT_EQ(BoundId(), team30);
    const auto* view = Find<QAbstractItemView>("listView");
    EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
}

TEST_F(ListPageTest, TheEditorTakesTheRoomThatACompactListGivesUp)
{
    Open();
    Click("listViewMain/TogglePaneButton");
    SettleWidgets();
    // Measures the editor's left edge within the page. The open list is 300 wide, so an edge below
    // 80 shows that the editor moved over and the list did not just shrink.
    EXPECT_LT(page->Editor()->mapTo(page, QPoint()).x(), 80);
    Click("listViewMain/TogglePaneButton");
    SettleWidgets();
    EXPECT_EQ(page->List()->width(), 300);
}

TEST_F(ListPageTest, AnUnfilteredListStopsAtTheRowLimitAndSaysSo)
{
    // The limit of 2 is set before Open, since the first load has to obey it. The message names
    // all 3 records, while the list holds 2.
    server.Sql("INSERT OR REPLACE INTO KorvaneSettings (Id, MaxRecords) VALUES (1, 2)");
    definition.limitsRows = true;
    Open();
    EXPECT_THAT(AnswerMessage().toStdString(), HasSubstr("3 Datensätze"));
    EXPECT_EQ(Listed().size(), 2);
}

} // namespace
} // namespace korvane
