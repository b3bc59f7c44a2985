/*
 * Checks the filters of a list of orders from the editor down to the stored rows. FilterTest puts
 * three orders into the store whose fields differ, so the order numbers returned by Shown tell
 * which conditions matched and in which order. Tests of the editor open the list with OpenList,
 * work on the widgets by name and read the list again. Tests of storing go through StoreFilter and
 * FilterFunctions and look at the tables or at the errors thrown. Company and user come from the
 * static fields of Generell, which some tests change to see what another user or company gets.
 */
#include "controls/filters/FilterFunctions.h"
#include "controls/filters/FilterVocabulary.h"
#include "controls/list/ListView4Selection.h"
#include "store/Generell.h"
#include "store/WriteError.h"
#include "store/tables/crm/KorvaneServiceObject.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneServiceRegion.h"
#include "store/tables/staff/KorvaneUser.h"
#include "support/Colleague.h"
#include "support/Driving.h"
#include "support/StoreTest.h"
#include "ui/EmptyState.h"
#include "ui/Inputs.h"

namespace korvane {
namespace {

using Order = KorvaneOrders;
using testing::ElementsAre;

// Tests choose a field by the caption that the table gives it, so a reworded caption does not
// break them. The column must belong to KorvaneOrders, because the result of Find is used
// unchecked.
QString CaptionOf(const ColumnRef& column)
{
    return Order::StaticInfo().Find(column.name)->Caption();
}

// The owner is taken from whoever is signed in at the time of the call, so a test that changes the
// user gets filters of another owner. An id of 0 makes a new filter, another id replaces the
// stored one.
FilterObject FilterOf(const QString& name, const FilterDef& conditions, int id = 0)
{
    FilterObject filter;
    filter.Id = id;
    filter.Name = name;
    filter.TableObjectName = "KorvaneOrders";
    filter.Owner = FilterFunctions::OwnerName();
    filter.FilterItems = conditions;
    return filter;
}

// Returns the id of the stored filter. A refused write comes out of Await as a WriteError.
int StoreFilter(const QString& name, const FilterDef& conditions, int id = 0)
{
    return Await(FilterFunctions::SaveFilterObject(FilterOf(name, conditions, id)));
}

class FilterTest : public StoreTest
{
public:
    FilterTest()
    {
        Add<KorvaneCompany>({{&KorvaneCompany::Name, "Werk"}});
        // The regions are stored before the orders, which refer to them by number: "Nord" is 1 and
        // "Süd" is 2.
        Add<KorvaneServiceRegion>({{&KorvaneServiceRegion::Name, "Nord"}});
        Add<KorvaneServiceRegion>({{&KorvaneServiceRegion::Name, "Süd"}});
        Add<Order>({{&Order::OrderNumber, "A"}, {&Order::CustomerCity, "Ulm"}, {&Order::ServiceRegionId, 1}});
        Add<Order>({{&Order::OrderNumber, "B"}, {&Order::DueDate, LocalTime::Now().AddDays(30)}});
        Add<Order>({{&Order::OrderNumber, "C"}, {&Order::ServiceRegionId, 2}});
    }

    void OpenList()
    {
        // The old window goes first, so that widgets are not found by name in two windows. From
        // here until the next line the list pointer must not be used.
        window.reset();
        list = new ListView4Selection("list");
        window = std::make_unique<TestWindow>(list);
        Await(list->InitializeWithDataObject<Order>("ORDERPAGE.LISTVIEW"));
        // With 0 no filter is chosen, so a test starts with the unfiltered list.
        list->SetCurrenFilterId(0);
        Settle();
    }

    // Joins the order numbers in the sequence of the list, so one comparison covers content and
    // sorting: "BA" is B before A.
    QString Shown() const
    {
        Settle();
        QString numbers;
        for (const TablePtr& order : list->Items())
            numbers += order->FieldText("OrderNumber");
        return numbers;
    }

    ListView4Selection* list = nullptr;
    std::unique_ptr<TestWindow> window;
};

TEST_F(FilterTest, AnAnyFilterWithPeriodAndSortIsCountedSavedAndFoundAgain)
{
    OpenList();
    Click("btnFilter");
    Choose("listviewFilterRows/row0/comboFields", CaptionOf(&Order::CustomerCity));
    Fill("listviewFilterRows/row0/textblockFrom", "Ulm");
    Click("listviewFilterRows/row0/btnAddRow");
    Choose("listviewFilterRows/row1/comboFields", CaptionOf(&Order::DueDate));
    Choose("listviewFilterRows/row1/comboCompare", "im Zeitraum");
    Choose("listviewFilterRows/row1/comboDateExpressions", "Zukunft");
    // With this mode one condition is enough: A matches by its city and B by its due date in 30
    // days, which makes 2. No order was given both, and C has neither.
    Choose("comboFilterType", filters::ModeCaption(true));
    Choose("listviewSortRows/row0/comboFields", CaptionOf(&Order::OrderNumber));
    Click("listviewSortRows/row0/btnSort");
    Click("btnCount");
    Settle();
    EXPECT_EQ(TextOf("textBlockCount"), "2");

    // Saving is refused twice, first for the missing name and then for the missing company. The
    // editor keeps its input, so filling the gap and clicking again is enough.
    Click("btnSaveAs");
    WaitForDialog("Der Filtername darf nicht leer sein");
    Fill("textboxSmartFilterName", "Dringend");
    Click("btnSaveAs");
    WaitForDialog("Bitte ordnen Sie einen Mandanten zu");
    SaveScreenshot(window.get(), "filter-dialog");
    Choose("selectboxCompany", "Werk");
    Click("btnSaveAs");
    // Both orders match, and the sorting is descending, so B comes first.
    EXPECT_EQ(Shown(), "BA");

    // A new list has to read the filter from the store; nothing of the first editor is left.
    OpenList();
    Choose("FilterComboBox", "Dringend");
    EXPECT_EQ(Shown(), "BA");
    Click("btnShowFilterDetails");
    // Switches off the first condition, the city. A matched by that alone and goes, B stays.
    Click(Find("checkBoxItemEnabled0"), {8, 8});
    EXPECT_EQ(Shown(), "B");

    Click("btnFilter");
    Settle();
    EXPECT_EQ(TextOf("listviewFilterRows/row1/comboDateExpressions"), "Zukunft");
    EXPECT_EQ(TextOf("listviewSortRows/row0/btnSort"), "absteigend");
    Click("btnDelete");
    Click("btnCancel");
    EXPECT_EQ(Shown(), "ABC");
    EXPECT_EQ(Find<QComboBox>("FilterComboBox")->count(), 1);
    // Deleting the filter must take its conditions along, or rows without a filter would remain.
    EXPECT_EQ(server.Value("SELECT count(*) FROM KorvaneFilterDetail"), "0");
}

TEST_F(FilterTest, AnAdHocFilterOnPickedRelationsLastsUntilTheNextRefresh)
{
    OpenList();
    Click("btnFilter");
    Choose("comboFields", CaptionOf(&Order::ServiceRegionId));
    // In a field that refers to another table, Return opens the picker instead of ending the
    // input.
    Choose("comboCompare", "ist eines von");
    Type("textblockFrom", "\n");
    ClickRow("listview", "Süd");
    ClickRow("listview", "Nord");
    SaveScreenshot(window.get(), "filter-relation");
    Click("flyoutContentRelation/btnOk");
    // The value holds the ids in the sequence of the clicks: "Süd" is 2, "Nord" is 1. B has no
    // region and drops out of the list.
    EXPECT_EQ(TextOf("textblockFrom"), "2|1");
    Click("btnUse");
    EXPECT_EQ(Shown(), "AC");
    // An applied filter that was not saved has the id -1. Refreshing drops it, and the three
    // orders are back.
    EXPECT_EQ(list->CurrenFilterId(), -1);
    Click("RefreshButton");
    EXPECT_EQ(Shown(), "ABC");
}

TEST_F(FilterTest, SuggestionsForAValueLeaveTheButtonsFreeAndEscapeClosesThemFirst)
{
    // Seven more cities with U, besides "Ulm", make the list of suggestions long enough to reach
    // towards the buttons.
    for (const char* city : {"Ulmen", "Ulrichstein", "Uelzen", "Unna", "Usingen", "Uhingen", "Ueckermünde"})
        Add<Order>({{&Order::OrderNumber, QString("U-") + city}, {&Order::CustomerCity, city}});
    OpenList();
    Click("btnFilter");
    Choose("listviewFilterRows/row0/comboFields", CaptionOf(&Order::CustomerCity));
    // The keys and the popup need an active window.
    QApplication::setActiveWindow(window.get());
    Type("listviewFilterRows/row0/textblockFrom", "U");
    QAbstractItemView* suggestions = Find<QLineEdit>("listviewFilterRows/row0/textblockFrom")->completer()->popup();
    ASSERT_TRUE(Eventually([&] { return suggestions->isVisible(); }));
    SaveScreenshot(window.get(), "filter-suggestions");
    // A click meant for "Anwenden" would otherwise take a suggestion.
    EXPECT_LE(suggestions->geometry().bottom(), Find("btnUse")->mapToGlobal(QPoint()).y());
    // The popup's geometry is in screen coordinates, so the widgets are mapped to the screen for
    // the comparison. The list may neither start above the input nor reach below the upper edge of
    // the button.
    EXPECT_GE(suggestions->geometry().top(), Find("listviewFilterRows/row0/textblockFrom")->mapToGlobal(QPoint()).y());

    // The first Escape closes the suggestions and leaves dialog and typed text alone; the second
    // closes the dialog.
    Press(Qt::Key_Escape);
    EXPECT_FALSE(suggestions->isVisible());
    EXPECT_TRUE(TopDialog());
    EXPECT_EQ(TextOf("listviewFilterRows/row0/textblockFrom"), "U");
    Press(Qt::Key_Escape);
    EXPECT_FALSE(TopDialog());
    // The dialog was left without applying, so the list is still unfiltered.
    EXPECT_EQ(Shown(), "ABCU-UlmenU-UlrichsteinU-UelzenU-UnnaU-UsingenU-UhingenU-Ueckermünde");
}

TEST_F(FilterTest, TheFirstClickOnAnwendenWhileSuggestionsShowAppliesTheFilter)
{
    for (const char* city : {"Ulmen", "Ulrichstein", "Unna"})
        Add<Order>({{&Order::OrderNumber, QString("U-") + city}, {&Order::CustomerCity, city}});
    OpenList();
    Click("btnFilter");
    Choose("listviewFilterRows/row0/comboFields", CaptionOf(&Order::CustomerCity));
    Choose("listviewFilterRows/row0/comboCompare", "enthält");
    QApplication::setActiveWindow(window.get());
    Type("listviewFilterRows/row0/textblockFrom", "Ul");
    // The popup may be destroyed together with the dialog. The QPointer is then null, which the
    // check below counts as not visible.
    const QPointer<QAbstractItemView> suggestions =
        Find<QLineEdit>("listviewFilterRows/row0/textblockFrom")->completer()->popup();
    ASSERT_TRUE(Eventually([&] { return suggestions->isVisible(); }));
    // Through the window, as the pointer's click comes, which the open list sees first.
    QWidget* use = Find("btnUse");
    const QPoint at = use->mapTo(use->window(), use->rect().center());
    QTest::mouseClick(use->window()->windowHandle(), Qt::LeftButton, {}, at);
    Settle();
    EXPECT_FALSE(suggestions && suggestions->isVisible());
    EXPECT_FALSE(TopDialog());
    // "Ul" is contained in Ulm, Ulmen and Ulrichstein but not in Unna. A suggestion taken by the
    // click would have changed the value and with it this result.
    EXPECT_EQ(Shown(), "AU-UlmenU-Ulrichstein");
}

TEST_F(FilterTest, LettersForANumberFieldAreRefusedInWordsBeforeAnythingIsSent)
{
    Add<Order>({{&Order::OrderNumber, "D"}, {&Order::CustomerLat, 53.1}});
    // The flags of orders take their captions from the signed-in company.
    const auto company = Add<KorvaneCompany>({{&KorvaneCompany::OrderProp1, "Wartungsvertrag"}});
    const int allCompanies = std::exchange(Generell::CompanyId, company->Id);
    // The company is a static field shared with other tests, so it must be put back even if this
    // test ends early.
    const OnExit back(QCoreApplication::instance(), [allCompanies] { Generell::CompanyId = allCompanies; });
    OpenList();
    Click("btnFilter");
    Choose("comboFields", CaptionOf(&Order::CustomerLat));
    Choose("comboCompare", "größer oder gleich");
    const QString value = "listviewFilterRows/row0/textblockFrom";
    Fill(value, "abc");
    for (const QString button : {"btnUse", "btnCount"}) {
        // Forgets what was sent before, so that the check below sees the requests of this click.
        server.ClearRequests();
        Click(button);
        Settle();
        for (const SeenRequest& request : server.Requests())
            if (request.word != "SELECTDISTINCT") // the suggestions for what is typed
                ADD_FAILURE() << button.toStdString() << " sent " << request.word.toStdString() << " "
                              << request.table.toStdString();
        EXPECT_THAT(VisibleText(Find("btnUse")->window()).toStdString(),
                    testing::HasSubstr("„abc“ ist keine Zahl, und „" + CaptionOf(&Order::CustomerLat).toStdString() +
                                       "“ wird mit Zahlen verglichen."));
        EXPECT_THAT(ui::RefusalOf(Find(value)).toStdString(), testing::HasSubstr("„abc“ ist keine Zahl"));
    }
    SaveScreenshot(window.get(), "filter-letters-refused");
    Choose("comboCompare", "ist eines von");
    // The value is split at the bar and its parts are checked one by one: "53,1" is a number with
    // a decimal comma, so the message names just "x".
    Fill(value, "53,1|x");
    Click("btnUse");
    EXPECT_TRUE(FindVisible("btnUse"));
    EXPECT_THAT(ui::RefusalOf(Find(value)).toStdString(), testing::HasSubstr("„x“ ist keine Zahl"));

    // A yes-or-no field is compared with 1 or 0; a word that the server reads as neither is refused the same way.
    Choose("comboFields", "Wartungsvertrag");
    Choose("comboCompare", "gleich");
    // "Ja" is tried with "gleich", and "1|nein" with "ist eines von", which the end of the first
    // round chooses. In the second value 1 is valid and the other part causes the refusal.
    for (const QString typed : {"Ja", "1|nein"}) {
        Fill(value, typed);
        server.ClearRequests();
        Click("btnUse");
        Settle();
        EXPECT_TRUE(FindVisible("btnUse"));
        EXPECT_THAT(ui::RefusalOf(Find(value)).toStdString(),
                    testing::HasSubstr("geht hier nicht: „Wartungsvertrag“ wird mit 1 (ja) oder 0 (nein) verglichen"));
        for (const SeenRequest& request : server.Requests())
            if (request.word != "SELECTDISTINCT")
                ADD_FAILURE() << typed.toStdString() << " sent " << request.word.toStdString();
        Choose("comboCompare", "ist eines von");
    }
    Generell::CompanyId = allCompanies;

    Choose("comboFields", CaptionOf(&Order::CustomerLat));
    Choose("comboCompare", "größer oder gleich");
    // A valid number clears the way: D lies at 53.1, which is at least 53.05.
    Fill(value, "53,05");
    Click("btnUse");
    EXPECT_EQ(Shown(), "D");
}

TEST_F(FilterTest, AStoredFiltersCompanyThatIsGoneIsShownAsUnknownAndKeptOnSaving)
{
    const int id = StoreFilter("Verwaist", Where(&Order::OrderNumber, "A"));
    // Written straight into the table, since the editor offers existing companies. There is no
    // company 99.
    server.Sql(QString("UPDATE KorvaneFilterMaster SET CompanyId = 99 WHERE Id = %1").arg(id));
    OpenList();
    Choose("FilterComboBox", "Verwaist");
    Click("btnFilter");
    Settle();
    EXPECT_EQ(TextOf("selectboxCompany"), "unbekannt (Nr. 99)");
    // Saved without a change. If the unknown company were treated as an empty choice, the number
    // would be lost here.
    Click("btnSave");
    Settle();
    EXPECT_EQ(server.Value(QString("SELECT CompanyId FROM KorvaneFilterMaster WHERE Id = %1").arg(id)), "99");
}

TEST_F(FilterTest, TheRelationPickerListsNoServiceObjectsButEveryRegion)
{
    // There is one service object in the store, so the empty picker below cannot be explained by
    // an empty table.
    Add<KorvaneServiceObject>({{&KorvaneServiceObject::Name, "Anlage 1"}});
    OpenList();
    Click("btnFilter");
    Choose("comboFields", CaptionOf(&Order::ServiceObjectId));
    Type("textblockFrom", "\n");
    Settle();
    EXPECT_TRUE(RowsOf("flyoutContentRelation/listview").isEmpty());
    SaveScreenshot(window.get(), "filter-relation-typed");
    Click("flyoutContentRelation/btnCancel");

    Choose("comboFields", CaptionOf(&Order::ServiceRegionId));
    Type("textblockFrom", "\n");
    Settle();
    // The two regions of the fixture are listed without a search.
    EXPECT_EQ(RowsOf("flyoutContentRelation/listview").size(), 2);
}

TEST_F(FilterTest, AStaticListBecomesAStoredFilter)
{
    OpenList();
    Click("btnNewFilter");
    ChooseMenu("menuNewStaticList");
    // Return in the empty search box lists the source without a condition; the double click then
    // takes C into the selection.
    Click("searchBox");
    Press(Qt::Key_Return);
    DoubleClickRow("listviewSource", "C");
    Fill("textboxName", "Auswahl");
    SaveScreenshot(window.get(), "filter-static");
    Click("btnAccept");
    EXPECT_EQ(Shown(), "C");
    // Accepting both stores the list as a filter and chooses it, so its name shows in the box.
    EXPECT_EQ(TextOf("FilterComboBox"), "Auswahl");
}

// Before its first search the source has read nothing; a term that matches nothing names itself.
TEST_F(FilterTest, TheStaticListsSourceTellsASearchThatFoundNothingFromAnEmptyTable)
{
    OpenList();
    Click("btnNewFilter");
    ChooseMenu("menuNewStaticList");
    // The same object is watched through the test; its text changes with the state of the search.
    const auto* empty = Find("listviewSource")->findChild<EmptyState*>();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Text(), "Noch nicht gesucht");
    Fill("searchBox", "xyz");
    Click("searchBox");
    Press(Qt::Key_Return);
    ASSERT_TRUE(Eventually([&] { return empty->Text() == "Keine Treffer"; }));
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->Hint(), "Für „xyz“ wurde nichts gefunden.");
    SaveScreenshot(window.get(), "filter-static-nothing-found");
    // An empty term is a valid search and fills the source, so the message about nothing found
    // does not stick.
    Fill("searchBox", "");
    Click("searchBox");
    Press(Qt::Key_Return);
    ASSERT_TRUE(Eventually([] { return !RowsOf("listviewSource").isEmpty(); }));
    Click("btnCancel");
}

TEST_F(FilterTest, ARefusedSaveLeavesTheStoredFilterAsItWas)
{
    // Has two conditions where the stored filter has one, so a partly finished save would show in
    // their number.
    const FilterDef replacement = Where(&Order::OrderNumber, "B").And(&Order::CustomerCity, "Bonn");
    const int id = StoreFilter("Alt", Where(&Order::OrderNumber, "A"));
    // Saving takes several writes. Refusing the first, the second and the third in turn shows that
    // the stored filter survives a failure at each of these points, with its name and its one
    // condition.
    for (const int refused : {1, 2, 3}) {
        server.Refuse(Nth(refused, AnyWrite()));
        EXPECT_THROW(StoreFilter("Neu", replacement, id), WriteError);
        // The refusal has to be lifted before the next round sets its own.
        server.Behave();
        const FilterObject stored = Await(FilterFunctions::GetFilterObjectById(id));
        EXPECT_EQ(stored.Name, "Alt");
        ASSERT_EQ(stored.FilterItems.size(), 1) << refused;
        EXPECT_EQ(stored.FilterItems[0].Value, "A");
    }
    // For a new filter a failure must leave no trace: the one row that remains is "Alt".
    server.Refuse(Nth(3, AnyWrite()));
    EXPECT_THROW(StoreFilter("Halb", replacement), WriteError);
    EXPECT_EQ(server.Value("SELECT count(*) FROM KorvaneFilterMaster"), "1");
}

TEST_F(FilterTest, AFilterThatAColleagueStoredSinceTheEditorReadItIsNotOverwrittenButShownAgain)
{
    const int id = StoreFilter("Alt", Where(&Order::OrderNumber, "A"));
    OpenList();
    Choose("FilterComboBox", "Alt");
    EXPECT_EQ(Shown(), "A");
    Click("btnFilter");
    // The editor must have read the filter before the colleague saves. Otherwise it would start
    // from the colleague's version and there would be no conflict.
    EXPECT_TRUE(Eventually([&] { return TextOf("textboxSmartFilterName") == "Alt"; }));

    // Saves under the same id, so this replaces the filter that the editor has open.
    Colleague("admin").Do(
        [&] { return FilterFunctions::SaveFilterObject(FilterOf("Fremd", Where(&Order::OrderNumber, "C"), id)); });
    Fill("textboxSmartFilterName", "Neu");
    Fill("listviewFilterRows/row0/textblockFrom", "B");
    Click("btnSave");
    WaitForDialog("von einem anderen Benutzer geändert");
    // After the message the editor shows the colleague's filter, and the typed "Neu" and "B" are
    // gone.
    EXPECT_TRUE(Eventually([&] { return TextOf("textboxSmartFilterName") == "Fremd"; }));
    EXPECT_EQ(TextOf("listviewFilterRows/row0/textblockFrom"), "C");
    SaveScreenshot(window.get(), "filter-changed-by-colleague");
    const FilterObject stored = Await(FilterFunctions::GetFilterObjectById(id));
    EXPECT_EQ(stored.Name, "Fremd");
    ASSERT_EQ(stored.FilterItems.size(), 1);
    EXPECT_EQ(stored.FilterItems[0].Value, "C");
    // The colleague's condition replaced the old one, and the refused save added none.
    EXPECT_EQ(server.Value("SELECT count(*) FROM KorvaneFilterDetail"), "1");

    // The next save goes onto what the colleague stored.
    Fill("textboxSmartFilterName", "Neu");
    Click("btnSave");
    // Only the name was typed again, so the colleague's condition still holds and C is listed.
    EXPECT_EQ(Shown(), "C");
    EXPECT_EQ(Await(FilterFunctions::GetFilterObjectById(id)).Name, "Neu");
}

TEST_F(FilterTest, UsersSeeTheirOwnAndTheAdministratorsFiltersAndChangeOnlyTheirOwn)
{
    // The sequence matters: "Alle" is stored as administrator, "Fremd" by the same user without
    // that right, and "Eigen" by anna.
    const int common = StoreFilter("Alle", {});
    Generell::UserIsAdministrator = false;
    const int foreign = StoreFilter("Fremd", {});
    Generell::UserName = "anna";
    const int own = StoreFilter("Eigen", {});

    OpenList();
    EXPECT_EQ(Find<QComboBox>("FilterComboBox")->findText("Fremd"), -1);
    // The three entries are the one that is there without a filter, "Alle" and "Eigen".
    EXPECT_EQ(Find<QComboBox>("FilterComboBox")->count(), 3);
    // Seeing a filter gives no right to it: anna is offered "Alle" and may still neither save nor
    // delete it, just like the hidden "Fremd".
    for (const int id : {common, foreign}) {
        EXPECT_THROW(StoreFilter("Meiner", {}, id), WriteError);
        EXPECT_THROW(Await(FilterFunctions::DeleteFilter(id)), WriteError);
    }
    EXPECT_NO_THROW(Await(FilterFunctions::DeleteFilter(own)));
}

TEST_F(FilterTest, FieldsFollowTheSelectedCompanysFlagsAndLeaveSecretsOut)
{
    // Returns the captions of the offered fields whose column name starts with the prefix, in the
    // sequence in which ReadFields gives them.
    const auto offered = [](const TableInfo& table, const QString& prefix) {
        QStringList captions;
        for (const filters::Field& field : Await(filters::ReadFields(table))) {
            if (field.column->name.startsWith(prefix))
                captions << field.caption;
        }
        return captions;
    };
    // Company 1 is the fixture's "Werk", which has no captions for the flags, so no flag is
    // offered. The new company names one of them, and exactly that one appears under its caption.
    Generell::CompanyId = 1;
    EXPECT_THAT(offered(Order::StaticInfo(), "BoolProperty"), ElementsAre());
    Generell::CompanyId = Add<KorvaneCompany>({{&KorvaneCompany::OrderProp3, "Eilig"}})->Id;
    EXPECT_THAT(offered(Order::StaticInfo(), "BoolProperty"), ElementsAre("Eilig"));
    // Columns of the user table that start with "Password" must not be offered, as a filter could
    // be used to find out their values.
    EXPECT_THAT(offered(KorvaneUser::StaticInfo(), "Password"), ElementsAre());
}

} // namespace
} // namespace korvane
