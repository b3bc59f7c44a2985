/*
 * Checks the pages for categories and for zip areas: what is typed, added or removed there has to
 * reach the right stored row, and a refusal by the server must not lose anything. A test puts rows
 * into the store, opens a page by its name, works its widgets and then compares the lists shown
 * with the rows read back. Edits are sent when an input is left, so the difference between Type,
 * which stays in the input, and Fill matters throughout. The server helper can refuse a chosen
 * write and keeps the requests it has seen, which lets the tests check failures and the order of
 * deletes. The last test runs in the whole window on the demo data.
 */
#include "features/catalogues/CataloguePages.h"
#include "features/panels/CategoryRow.h"
#include "store/tables/crm/KorvaneCategory.h"
#include "store/tables/crm/KorvaneCategory2Object.h"
#include "store/tables/crm/KorvaneCategoryValues.h"
#include "store/tables/planning/KorvaneZipDetail.h"
#include "store/tables/planning/KorvaneZipMain.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/Driving.h"
#include "support/StoreTest.h"
#include "support/WindowTest.h"
#include "ui/PageRegistry.h"

namespace korvane {

namespace {

using Category = KorvaneCategory;
using Value = KorvaneCategoryValues;
using Area = KorvaneZipMain;
using Range = KorvaneZipDetail;

// Holds one page in a window of its own, without the shell around it.
struct CataloguePageTest : StoreTest
{
    // The order counts: the pages are registered before one is created by name, and the page sits
    // in its window before it is told to load. Rows that the page should show at once have to be
    // stored before this call.
    void Open(const QString& name)
    {
        RegisterCataloguePages();
        page = PageRegistry::Create(name);
        window.emplace(page);
        page->OnNavigatedTo(0);
        Settle();
    }

    // Kept so that a test can leave the page and enter it again by hand. It is null until Open has
    // run and must not be used after window is reset.
    Page* page = nullptr;
    // Optional because the window comes into being in Open and one test closes it early.
    std::optional<TestWindow> window;
};

TEST_F(CataloguePageTest, ANewCategoryAndItsValueAreStoredAtOnceAndEditsGoToTheRowsTheyWereTypedFor)
{
    const auto access = Add<Category>({{&Category::Name, "Zugang"}, {&Category::ObjectName, "KorvaneOrders"}});
    const auto key = Add<Value>({{&Value::CategoryId, access->Id}, {&Value::Value, "Schlüssel"}});
    Open("CategoryPage");

    Click("btnAddCategory");
    Settle();
    // The row exists before a name is typed: the click stores it under a preset name and for
    // orders.
    const auto added = All<Category>(Where(&Category::Name, "neue Kategorie"));
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.front()->ObjectName, "KorvaneOrders");
    EXPECT_EQ(TextOf("TextBoxName"), "neue Kategorie");
    Fill("TextBoxName", "Kundentyp");
    // The box shows "Kunden", while the row stores the table name KorvaneCustomer, as the check
    // below confirms.
    Choose("ComboBoxObjectName", "Kunden");
    Click("btnAddValue");
    Settle();
    EXPECT_EQ(RowsOf("listViewValue"), QStringList{"neuer Wert"});
    // The new value is listed but not selected, so its input stays empty and locked.
    EXPECT_FALSE(Find("textBoxValue")->isEnabled());
    EXPECT_EQ(TextOf("textBoxValue"), "");
    Settle();
    EXPECT_EQ(Stored(added.front())->Name, "Kundentyp");
    EXPECT_EQ(Stored(added.front())->ObjectName, "KorvaneCustomer");
    EXPECT_THAT(RowsOf("listViewCategory"), testing::Contains("Kundentyp | Kunden"));

    // Typed, not left, and then another category is chosen: the text belongs to the value it was typed for.
    ClickRow("listViewCategory", "Zugang");
    ClickRow("listViewValue", "Schlüssel");
    Type("textBoxValue", "Schlüsseltresor");
    ClickRow("listViewCategory", "Kundentyp");
    Settle();
    EXPECT_EQ(Stored(key)->Value, "Schlüsseltresor");
    // The late write for "Schlüssel" must not bring its row into the list of the category now
    // chosen.
    EXPECT_EQ(RowsOf("listViewValue"), QStringList{"neuer Wert"});
}

TEST_F(CataloguePageTest, RefusedEditsStayWhenTheirRowsAreReadAgainAndAreSentAtTheNextLeave)
{
    const auto access = Add<Category>({{&Category::Name, "Zugang"}, {&Category::ObjectName, "KorvaneOrders"}});
    const auto key = Add<Value>({{&Value::CategoryId, access->Id}, {&Value::Value, "Schlüssel"}});
    Add<Category>({{&Category::Name, "Material"}, {&Category::ObjectName, "KorvaneOrders"}});
    Open("CategoryPage");
    ClickRow("listViewCategory", "Zugang");
    // Collects the errors reported from here on. Two are provoked, and the count is checked again
    // at the end to prove that the later writes went through.
    ReportedErrors errors;
    // Refuses just the next write. The rule is set right before the input is filled, so it hits
    // that edit and is used up afterwards.
    const auto refuse = [&](const QString& input, const QString& typed) {
        server.Refuse(Nth(1, AnyWrite()));
        Fill(input, typed);
        Settle();
    };
    // First checks that the refused text is still shown, then enters the input and leaves it with
    // Tab without typing. This alone has to send the text again.
    const auto leave = [&](const QString& input, const QString& shown) {
        EXPECT_EQ(TextOf(input), shown);
        Click(input);
        Press(Qt::Key_Tab);
        Settle();
    };
    refuse("TextBoxName", "Zugang und Schlüssel");
    ClickRow("listViewValue", "Schlüssel");
    refuse("textBoxValue", "Schlüsseltresor");
    ASSERT_EQ(errors.messages.size(), 2);

    // Another category reads the values anew when it is left, and the page reads the categories when it is opened.
    ClickRow("listViewCategory", "Material");
    Await(page->OnLeaving());
    page->OnNavigatedTo(0);
    Settle();
    // The list shows the refused name although the rows were read again in between.
    EXPECT_THAT(RowsOf("listViewCategory"), testing::Contains("Zugang und Schlüssel | Aufträge"));
    ClickRow("listViewCategory", "Zugang und Schlüssel");
    leave("TextBoxName", "Zugang und Schlüssel");
    EXPECT_EQ(Stored(access)->Name, "Zugang und Schlüssel");
    EXPECT_EQ(RowsOf("listViewValue"), QStringList{"Schlüsseltresor"});
    ClickRow("listViewValue", "Schlüsseltresor");
    leave("textBoxValue", "Schlüsseltresor");
    EXPECT_EQ(Stored(key)->Value, "Schlüsseltresor");
    EXPECT_EQ(errors.messages.size(), 2);
}

TEST_F(CataloguePageTest, OrdersOfferTheCategoriesAsTheCatalogueWasLeft)
{
    Add<Category>({{&Category::Name, "Zugang"}, {&Category::ObjectName, "KorvaneOrders"}});
    Await(CategoryRow::RefreshCategories()); // as an order editor opened earlier has read them
    Open("CategoryPage");
    Click("btnAddCategory");
    Settle();
    Fill("TextBoxName", "Dringlichkeit");
    // Leaving the page has to renew the categories that CategoryRow read earlier. The test does
    // not refresh them itself, so the menu below would lack "Dringlichkeit" otherwise.
    Await(page->OnLeaving());
    // Closes the page first, so that the widgets are looked up in the order window that follows.
    window.reset();

    const TestWindow orderWindow(new CategoryRow(std::make_shared<KorvaneCategory2Object>()));
    Click("TextBlockCategoryName");
    ChooseMenu("Dringlichkeit");
    EXPECT_EQ(TextOf("TextBlockCategoryName"), "Dringlichkeit");
}

// Covers both outcomes on one page: the category with a link to an object stays, the one without
// goes.
TEST_F(CataloguePageTest, ACategoryInUseStaysAndAnUnusedOneGoesWithItsValuesFirst)
{
    const auto used = Add<Category>({{&Category::Name, "Kundentyp"}, {&Category::ObjectName, "KorvaneCustomer"}});
    const auto value = Add<Value>({{&Value::CategoryId, used->Id}, {&Value::Value, "Privat"}});
    Add<KorvaneCategory2Object>(
        {{&KorvaneCategory2Object::CategoryId, used->Id}, {&KorvaneCategory2Object::CategoryValueId, value->Id}});
    const auto unused = Add<Category>({{&Category::Name, "Zugang"}, {&Category::ObjectName, "KorvaneOrders"}});
    Add<Value>({{&Value::CategoryId, unused->Id}, {&Value::Value, "Code"}});
    Add<Value>({{&Value::CategoryId, unused->Id}, {&Value::Value, "Tresor"}});
    Open("CategoryPage");

    ClickRow("listViewCategory", "Kundentyp");
    ClickRow("listViewValue", "Privat");
    Click("btnRemoveValue");
    EXPECT_EQ(AnswerMessage(), "Wert darf nicht gelöscht werden, da er verwendet wird");
    Click("btnRemoveCategory");
    EXPECT_EQ(AnswerMessage(), "Kategorie darf nicht gelöscht werden, da sie verwendet wird");
    Settle();
    // Both refusals are decided before anything is sent. This also makes sure that the requests
    // collected below stem from the second category alone.
    EXPECT_TRUE(server.Requests(Command("DELETE")).isEmpty());

    ClickRow("listViewCategory", "Zugang");
    Click("btnRemoveCategory");
    Settle();
    QStringList deleted;
    for (const SeenRequest& request : server.Requests(Command("DELETE")))
        deleted << request.table;
    // The two values, "Code" and "Tresor", go before their category, so no value is left pointing
    // to a missing one. The single value still counted is "Privat".
    EXPECT_EQ(deleted, (QStringList{"KorvaneCategoryValues", "KorvaneCategoryValues", "KorvaneCategory"}));
    EXPECT_EQ(server.Value("SELECT count(*) FROM KorvaneCategoryValues"), "1");
    EXPECT_EQ(RowsOf("listViewCategory"), QStringList{"Kundentyp | Kunden"});
    // With the chosen category gone, the detail area is hidden as well.
    EXPECT_EQ(FindVisible("GridDetail"), nullptr);
}

TEST_F(CataloguePageTest, ARefusedDeleteLeavesTheRowListedAndSaysSo)
{
    const auto area = Add<Area>({{&Area::Name, "Küste"}});
    Add<Range>({{&Range::ZipMainId, area->Id}, {&Range::RangeStart, "26"}, {&Range::RangeEnd, "27"}});
    Add<Range>({{&Range::ZipMainId, area->Id}, {&Range::RangeStart, "28"}, {&Range::RangeEnd, "29"}});
    Open("ZipPage");
    ClickRow("MyListView", "Küste");
    ClickRow("listViewValue", "26");

    const ReportedErrors errors;
    // The one delete of this click is refused, so both ranges stay listed.
    server.Refuse(Nth(1, Command("DELETE", "KorvaneZipDetail")));
    Click("btnRemoveValue");
    Settle();
    EXPECT_EQ(RowsOf("listViewValue").size(), 2);

    // Removing the area deletes its ranges first. The first delete, for 26, passes and the second,
    // for 28, is refused, so the removal stops halfway: the area and "28 | 29" remain both in the
    // lists and in the store.
    server.Refuse(Nth(2, Command("DELETE", "KorvaneZipDetail")));
    Click("btnRemoveCategory");
    Settle();
    ASSERT_EQ(errors.messages.size(), 2);
    EXPECT_TRUE(errors.messages.back().contains("nicht gelöscht"));
    EXPECT_EQ(RowsOf("MyListView"), QStringList{"Küste"});
    EXPECT_EQ(RowsOf("listViewValue"), QStringList{"28 | 29"});
    EXPECT_EQ(server.Value("SELECT group_concat(RangeStart) FROM KorvaneZipDetail"), "28");
}

TEST_F(CataloguePageTest, ZipRangesAreTextsInTextOrderAndAnAreaInUseIsKept)
{
    const auto north = Add<Area>({{&Area::Name, "Nord"}});
    const auto coast = Add<Area>({{&Area::Name, "Küste"}});
    const auto moor = Add<Area>({{&Area::Name, "Moor"}});
    // The employee makes "Nord" an area in use; "Moor" has no such link and can be removed later.
    Add<KorvaneEmployee>({{&KorvaneEmployee::LastName, "Berg"}, {&KorvaneEmployee::ZipMainId, north->Id}});
    Add<Range>({{&Range::ZipMainId, coast->Id}, {&Range::RangeStart, "20"}, {&Range::RangeEnd, "29"}});
    Open("ZipPage");
    EXPECT_EQ(RowsOf("MyListView"), (QStringList{"Nord", "Küste", "Moor"}));

    ClickRow("MyListView", "Küste");
    Click("btnAddValue");
    // The new range comes with the answer of its insert, which a busy machine may give after the events settled.
    EXPECT_TRUE(Eventually([] { return RowsOf("listViewValue") == QStringList{"0 | 99999", "20 | 29"}; }))
        << RowsOf("listViewValue").join(", ").toStdString();
    // A new range starts as 0 to 99999. It is listed before "20 | 29", as "0" sorts before "20".
    ClickRow("listViewValue", "0 | 99999");
    Type("textRangeStart", "100");
    Fill("textRangeEnd", "abc");
    Settle();
    // The limits are stored as typed, without a check for digits, so "abc" is kept. Id 2 is the
    // range added by the click, as the one stored at the start was the first.
    EXPECT_EQ(server.Value("SELECT RangeStart || '-' || RangeEnd FROM KorvaneZipDetail WHERE Id = 2"), "100-abc");

    ClickRow("MyListView", "Nord");
    Click("btnRemoveCategory");
    // The title is read before AnswerMessage, which answers the dialog.
    EXPECT_EQ(WaitForDialog()->Title(), "Postleitzahlbereich");
    EXPECT_EQ(AnswerMessage(), "Bereich darf nicht gelöscht werden, da dieser verwendet wird");
    ClickRow("MyListView", "Moor");
    Click("btnRemoveCategory");
    Settle();
    EXPECT_EQ(RowsOf("MyListView"), (QStringList{"Küste", "Nord"}));
    // Reading back a row that no longer exists gives an object with Id 0.
    EXPECT_EQ(Stored(moor)->Id, 0);
}

TEST_F(WindowTest, TheCataloguesShowTheDemoCompany)
{
    client.Open("CategoryPage");
    ClickRow("listViewCategory", "Kundentyp");
    ClickRow("listViewValue", "Gewerbekunde");
    SaveScreenshot(client.shell.get(), "catalogue-categories");
    EXPECT_EQ(TextOf("textBoxValue"), "Gewerbekunde");
    Click("btnRemoveCategory");
    // The demo data uses this category, so the click ends in the message and the data stays as it
    // was.
    EXPECT_EQ(AnswerMessage(), "Kategorie darf nicht gelöscht werden, da sie verwendet wird");

    client.Open("ZipPage");
    ClickRow("MyListView", "Gebiet");
    Settle();
    SaveScreenshot(client.shell.get(), "catalogue-zip-areas");
    EXPECT_FALSE(RowsOf("listViewValue").isEmpty());
}

} // namespace

} // namespace korvane
