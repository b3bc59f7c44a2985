/*
 * Drives the picker dialogs through their named widgets and checks the id, record or list that
 * each test gets back. A pick starts first and yields a task; the clicks and keys then go to the
 * open dialog, and awaiting the task gives the result. Steps that need an answer from the store
 * settle before the next check, because rows and counts arrive later than the input that asked for
 * them. The fixture's customers are shared by the tests, which refer to them by insertion order.
 */
#include "controls/pickers/CustomerSearch.h"
#include "controls/pickers/CustomerSelection.h"
#include "controls/pickers/FindTopOrders.h"
#include "controls/pickers/RecordPickers.h"
#include "controls/pickers/SelectionListDialog.h"
#include "store/tables/crm/KorvaneCategory.h"
#include "store/tables/crm/KorvaneCategory2Object.h"
#include "store/tables/crm/KorvaneCategoryValues.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "support/Driving.h"
#include "support/StoreTest.h"
#include "ui/EmptyState.h"

namespace korvane {
namespace {

using Customer = KorvaneCustomer;
using testing::ElementsAre;

class PickerTest : public StoreTest
{
public:
    PickerTest()
    {
        // No Id is given, so the rows are numbered as they are inserted: Adler 1, Bauer 2, Conrad
        // 3, Dietz 4. The lock column covers NULL, 0 and 1; reordering the rows breaks the
        // expected ids.
        server.Sql("INSERT INTO KorvaneCustomer (Name, Zip, City, IsLocked4Marketing) VALUES "
                   "('Adler', '10115', 'Berlin', NULL), ('Bauer', '50667', 'Köln', 0), "
                   "('Conrad', '89073', 'Ulm', 0), ('Dietz', '89075', 'Ulm', 1)");
    }

    TestWindow window;
};

TEST_F(PickerTest, TheSelectionListGivesWhatIsSelectedAndNeverMinusOne)
{
    auto picked = SelectionListDialog::Pick<Customer>("KORVANECUSTOMER", true);
    ClickRow("listView", "Adler");
    Click("RefreshButton");
    Settle();
    // The refresh has dropped the click on Adler, so there is nothing to confirm.
    EXPECT_FALSE(Find("btnOk")->isEnabled());
    ClickRow("listView", "Bauer");
    // Shift extends the selection from Bauer to Conrad: Results holds 2 and 3, while ResultId is
    // the row reached last, 3.
    Press(Qt::Key_Down, Qt::ShiftModifier);
    SaveScreenshot(&window, "picker-list");
    Click("btnOk");
    const RecordSelection selection = Await(picked).value();
    EXPECT_EQ(selection.ResultId, 3);
    EXPECT_THAT(selection.Results, ElementsAre(2, 3));

    picked = SelectionListDialog::Pick<Customer>("KORVANECUSTOMER");
    Click("btnNoRecord");
    EXPECT_EQ(Await(picked).value().ResultId, 0);
}

TEST_F(PickerTest, TheSelectionListSavesItsTemplatesAndStaysOpen)
{
    const auto picked = SelectionListDialog::Pick<Customer>("KORVANECUSTOMER");
    Settle();
    const int columns = Find<QComboBox>("comboFilterFields")->count();
    Click("btnSetting");
    SaveScreenshot(&window, "picker-templates");
    Type("itemText", R"(<TextBlock Text="{Binding Zip}" />)");
    Click("btnOk");
    Settle();
    // Saving templates reloads the list; an equal count shows that the filter columns were not
    // added a second time.
    EXPECT_EQ(Find<QComboBox>("comboFilterFields")->count(), columns);
    // The row is found by its zip code because the saved template now shows Zip.
    DoubleClickRow("listView", "50667");
    EXPECT_EQ(Await(picked).value().ResultId, 2);
}

TEST_F(PickerTest, SearchingAsTypedShowsTheAnswerToTheLatestText)
{
    const auto id = UniversalRowDialog(Customer::StaticInfo());
    // Only the first query is held. The one for "lm" overtakes it and shows the two customers from
    // Ulm; the late answer for "l", which occurs in every city here, must not replace them.
    server.Hold(Nth(1, Command("QUERY", "KorvaneCustomer")));
    Type("searchText", "l");
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    Press(Qt::Key_M);
    EXPECT_TRUE(Eventually([] { return RowsOf("listview").size() == 2; }));
    server.Release();
    Settle();
    EXPECT_THAT(RowsOf("listview"), ElementsAre("3 | Conrad | Ulm", "4 | Dietz | Ulm"));
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(Await(id), 3);
}

TEST_F(PickerTest, CustomersAreFoundByAddress)
{
    const auto customer = CustomerSelectionDialog();
    Type("searchText", "506");
    Press(Qt::Key_Return);
    DoubleClickRow("listview", "Köln");
    EXPECT_EQ(Await(customer)->Name, "Bauer");

    const TestWindow host(new CustomerSearch);
    // Before a search nothing has been read, so it does not claim that there are no customers.
    const auto* empty = Find("listview")->findChild<EmptyState*>();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Text(), "Kunden suchen");
    // Each word is looked up by itself and one match is enough: "köln" finds Bauer and "adler"
    // finds Adler, though neither has both. The double space does no harm.
    Type("searchText", "köln  adler");
    Press(Qt::Key_Return);
    Settle();
    EXPECT_EQ(RowsOf("listview").size(), 2);
}

TEST_F(PickerTest, ACampaignSelectionNarrowsByRangeAndCategoryAndLeavesLockedCustomersOut)
{
    using Assignment = KorvaneCategory2Object;
    Add<KorvaneCategory>({{&KorvaneCategory::Name, "Branche"}, {&KorvaneCategory::ObjectName, "KorvaneCustomer"}});
    Add<KorvaneCategoryValues>({{&KorvaneCategoryValues::CategoryId, 1}, {&KorvaneCategoryValues::Value, "Handel"}});
    for (const int id : {1, 3, 4})
        Add<Assignment>({{"ObjectName", "KorvaneCustomer"}, {"ObjectId", id}, {"CategoryValueId", 1}});

    const auto customers = (new CustomerSelection)->ShowAsync();
    Click("btnCount");
    Settle();
    // Adler's NULL counts as not locked, so only Dietz is left out of the four.
    EXPECT_EQ(TextOf("txtRowCount"), "3");
    Fill("txtZipFrom", "50667");
    // A changed criterion empties the count, since the old number no longer fits.
    EXPECT_EQ(TextOf("txtRowCount"), "");
    Choose("comboCat2", "Branche");
    Settle();
    Choose("comboCatValue2", "Handel");
    SaveScreenshot(&window, "picker-campaign");
    Click("btnOK");
    const auto chosen = Await(customers).value();
    // The zip range drops Adler, the category drops Bauer, who has no assignment, and the lock
    // drops Dietz.
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0]->Name, "Conrad");
}

TEST_F(PickerTest, TheOnlyOrderFoundShowsItsStateAndItems)
{
    Add<KorvaneOrders>({{"OrderNumber", "A-100"}});
    const auto order = Add<KorvaneOrders>({{"OrderNumber", "A-200"}, {"OrderState", 2}});
    Add<KorvaneOrderItem>({{"OrderId", order->Id}, {"StartDateTime", LocalTime(2025, 3, 4, 8)}});
    (new FindTopOrders)->ShowWindow();
    // "20" occurs in A-200 but not in A-100, so one order is left and is shown without a click.
    Type("searchText", "20");
    Settle();
    SaveScreenshot(&window, "picker-orders");
    EXPECT_EQ(TextOf("textBlockStateName"), order->OrderStateName());
    EXPECT_THAT(RowsOf("listviewOrderItems"), ElementsAre("04.03.2025 08:00"));

    // Enter out of habit keeps the dialog and the order found; its buttons close it.
    Press(Qt::Key_Return);
    Settle();
    ASSERT_NE(TopDialog(), nullptr);
    EXPECT_EQ(TextOf("txtNumber"), "A-200");
    EXPECT_THAT(RowsOf("listviewOrderItems"), ElementsAre("04.03.2025 08:00"));
    Click("btnCancel");
    EXPECT_EQ(TopDialog(), nullptr);
}

} // namespace
} // namespace korvane
