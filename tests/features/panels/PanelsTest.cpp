/*
 * Shows single panels for a stored customer and checks their rows against the tables, and calls
 * the view models for tasks and forms directly, without a window. Show puts a panel into the
 * window, gives it the record and lets it load. Refuse makes a chosen write fail and Hold delays a
 * read, which shows whether records that belong together are stored whole or not at all and
 * whether a late answer spoils the list. Behave ends the refusal before the next attempt.
 */
#include "features/panels/Category.h"
#include "features/panels/ObjectJoin.h"
#include "features/panels/OrderList.h"
#include "features/panels/OrderTaskViewModel.h"
#include "features/panels/OrdertypeViewModel.h"
#include "store/tables/crm/KorvaneActivity.h"
#include "store/tables/crm/KorvaneAttachment.h"
#include "store/tables/crm/KorvaneCategory.h"
#include "store/tables/crm/KorvaneCategory2Object.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/crm/KorvaneNote.h"
#include "store/tables/crm/KorvaneObjectJoin.h"
#include "store/tables/crm/KorvanePerson.h"
#include "store/tables/forms/KorvaneForms.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrderTask.h"
#include "store/tables/orders/KorvaneOrderTypeForms.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/Driving.h"
#include "support/FakeDesktop.h"
#include "support/StoreTest.h"
#include "ui/EmptyState.h"

#include <QTemporaryDir>

namespace korvane {

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Link = KorvaneObjectJoin;

struct PanelsTest : StoreTest
{
    // Creates the panel, places it in a new window and only then sets the record, so that loading
    // starts in the window. The pointer is for use while that window stands; a further Show
    // replaces the window.
    template <class Panel>
    Panel* Show(TablePtr record)
    {
        auto* panel = new Panel;
        window.emplace(panel);
        panel->SetRecord(std::move(record));
        Settle();
        return panel;
    }

    KorvaneCustomerPtr customer =
        Add<KorvaneCustomer>({{&KorvaneCustomer::Name, "Bäckerei Lange"}, {&KorvaneCustomer::City, "Leer"}});
    std::optional<TestWindow> window;
};

TEST_F(PanelsTest, TheTimelineNamesTheOtherSideAndANoteBringsItsLink)
{
    const auto other =
        Add<KorvaneCustomer>({{&KorvaneCustomer::Name, "Hotel Friesland"}, {&KorvaneCustomer::City, "Aurich"}});
    // The customer stands on the second side of this link, so the panel has to name the first side
    // to show the other party.
    Add<Link>({{&Link::ObjectName1, "KorvaneCustomer"},
               {&Link::ObjectId1, other->Id},
               {&Link::ObjectName2, "KorvaneCustomer"},
               {&Link::ObjectId2, customer->Id}});
    // Sets a fixed date past the store, so that the text of the row can be foretold. It has to
    // happen before Show, which reads the links.
    server.Sql("UPDATE KorvaneObjectJoin SET Created = '2019-05-20 09:30:00'");
    Show<ObjectJoin>(customer);
    EXPECT_THAT(RowsOf("listView").join("\n").toStdString(), HasSubstr("Hotel Friesland / Aurich"));
    EXPECT_THAT(RowsOf("listView").join("\n").toStdString(), HasSubstr("20.Mai.2019"));

    // This button leads to the input for a note, in spite of its name.
    Click("btnShowFolders");
    Type("korRichEditBox", "Schlüssel liegt beim Nachbarn.");
    Click("btnOk");
    Settle();
    SaveScreenshot(window->window(), "timeline");
    const auto notes = All<KorvaneNote>();
    ASSERT_EQ(notes.size(), 1);
    const auto links = All<Link>(Where(&Link::ObjectName2, "KorvaneNote"));
    ASSERT_EQ(links.size(), 1);
    // For a note the customer stands on the first side and the note on the second, the reverse of
    // the customer's place in the link above. The panel must find both kinds, hence two rows.
    EXPECT_EQ(links.front()->ObjectId1, customer->Id);
    EXPECT_EQ(links.front()->ObjectId2, notes.front()->Id);
    EXPECT_EQ(RowsOf("listView").size(), 2);
}

TEST_F(PanelsTest, TheRecordSelectorTellsNamesakesApartAndWhereTheServerFoundTheTextInAnyCase)
{
    using C = KorvaneCustomer;
    Add<C>({{&C::Name, "Hafen AG"}, {&C::City, "Bergen"}, {&C::OriginId, "K-77"}});
    for (const char* street : {"Deichstraße 4", "Am Markt 1"})
        Add<C>({{&C::Name, "Bernd Harms"}, {&C::Address1, street}, {&C::Zip, "26789"}, {&C::City, "Leer"}});
    Show<ObjectJoin>(customer);
    Click("btnAddLink");
    // "ber" is found in the town Bergen and in the name Bernd, whatever the case. "hafen k-77"
    // needs one word from the name and one from OriginId, so the words may lie in different
    // fields. The last column stays empty unless the text was found outside name and address: K-77
    // appears for "hafen k-77" but not for "BERGEN".
    const std::pair<const char*, QStringList> cases[] = {
        {"ber",
         {"Kd. | Hafen AG |  |  | Bergen | ", "Kd. | Bernd Harms | Deichstraße 4 | 26789 | Leer | ",
          "Kd. | Bernd Harms | Am Markt 1 | 26789 | Leer | "}},
        {"BERGEN", {"Kd. | Hafen AG |  |  | Bergen | "}},
        {"hafen k-77", {"Kd. | Hafen AG |  |  | Bergen | K-77"}},
        {"bÄCK", {"Kd. | Bäckerei Lange |  |  | Leer | "}},
        {"bäckerei lange", {"Kd. | Bäckerei Lange |  |  | Leer | "}}};
    for (const auto& [text, rows] : cases) {
        Fill("flyout/autoSuggestBox", text);
        ASSERT_TRUE(Eventually([&] { return RowsOf("flyout/listView") == rows; }))
            << text << RowsOf("flyout/listView").join("\n").toStdString();
    }
    // A person and an employee of the name stand beside the customers, each with the address it has.
    using P = KorvanePerson;
    using E = KorvaneEmployee;
    Add<P>({{&P::FirstName, "Bernd"},
            {&P::LastName, "Harms"},
            {&P::Address1, "Parkstraße 6"},
            {&P::Zip, "26133"},
            {&P::City, "Oldenburg"},
            {&P::EmailAddress, "b.harms@example.org"}});
    Add<E>({{&E::FirstName, "Bernd"},
            {&E::LastName, "Harms"},
            {&E::ShortName, "BH"},
            {&E::Address1, "Heidkamp 7"},
            {&E::Zip, "28857"},
            {&E::City, "Syke"}});
    Fill("flyout/autoSuggestBox", "Bernd Harms");
    // Four rows are the two customers, the person and the employee. The customers come first, so
    // mid(2) below leaves the other two.
    ASSERT_TRUE(Eventually([] { return RowsOf("flyout/listView").size() == 4; }))
        << RowsOf("flyout/listView").join("\n").toStdString();
    EXPECT_EQ(RowsOf("flyout/listView").mid(2),
              (QStringList{"Pers. | Bernd Harms | Parkstraße 6 | 26133 | Oldenburg | ",
                           "Mitarb. | Bernd Harms | Heidkamp 7 | 28857 | Syke | "}));
    // What was found beyond the name and the address is still said.
    Fill("flyout/autoSuggestBox", "harms example");
    // "harms" is in the name but "example" is only in the e-mail address, so the last column shows
    // that address.
    ASSERT_TRUE(Eventually([] {
        return RowsOf("flyout/listView") ==
               QStringList{"Pers. | Bernd Harms | Parkstraße 6 | 26133 | Oldenburg | b.harms@example.org"};
    })) << RowsOf("flyout/listView").join("\n").toStdString();
    Fill("flyout/autoSuggestBox", "Bernd Harms");
    ASSERT_TRUE(Eventually([] { return RowsOf("flyout/listView").size() == 4; }));
    SaveScreenshot(Find("flyout")->window(), "record-selector");

    // A term that finds nothing says so, and the empty field asks for one.
    const auto* empty = Find("flyout/listView")->findChild<EmptyState*>();
    Fill("flyout/autoSuggestBox", "xyz");
    ASSERT_TRUE(Eventually([&] { return empty->isVisible() && empty->Text() == "Keine Treffer"; }));
    EXPECT_EQ(empty->Hint(), "Für „xyz“ wurde nichts gefunden.");
    Fill("flyout/autoSuggestBox", "");
    ASSERT_TRUE(Eventually([&] { return empty->Hint() == "Geben Sie einen Suchbegriff ein."; }));
}

TEST_F(PanelsTest, AFileThatDidNotReachTheServerLeavesNothingStoredAndTheUserIsTold)
{
    QTemporaryDir directory;
    const QString path = directory.filePath("foto.jpg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("jpeg");
    file.close();
    // Stands in for the file dialog: the paths in picks are what the user is taken to have chosen.
    FakeDesktop desktop;
    Show<ObjectJoin>(customer);

    // Each case holds its name, the file picked, what makes it fail and a part of the message
    // expected. The second needs no refusal, because bericht.pdf is never written to the
    // directory. In the third the link is refused, and the attachment must not remain without it.
    const std::tuple<const char*, QString, std::function<void()>, std::string> failures[] = {
        {"the server refuses it", path, [&] { server.Refuse(Nth(1, Command("FILE_POST"))); }, "„foto.jpg“"},
        {"it cannot be read", directory.filePath("bericht.pdf"), [] {}, "„bericht.pdf“"},
        {"its link is refused", path, [&] { server.Refuse(Nth(1, Command("INSERT", "KorvaneObjectJoin"))); },
         "nicht angelegt"},
    };
    for (const auto& [name, picked, failing, told] : failures) {
        SCOPED_TRACE(name);
        failing();
        desktop.picks = {picked};
        // Made anew for each case, so the first message belongs to this failure and not to an
        // earlier one.
        ReportedErrors errors;
        Click("btnAddFile");
        ASSERT_TRUE(Eventually([&] { return !errors.messages.isEmpty(); }));
        EXPECT_THAT(errors.messages.first().toStdString(), HasSubstr(told));
        Settle();
        EXPECT_TRUE(All<Link>().empty());
        EXPECT_TRUE(All<KorvaneAttachment>().empty());
        // Lifts the refusal, so that it cannot reach into the next case or the successful upload
        // below.
        server.Behave();
    }

    desktop.picks = {path};
    Click("btnAddFile");
    ASSERT_TRUE(Eventually([&] { return All<Link>().size() == 1; }));
    const auto attachment = All<KorvaneAttachment>().back();
    // The stored name comes from the attachment's Id, such as KORFILE_12 for Id 12. The name the
    // user knows survives in title and extension: foto.jpg becomes "foto" and ".jpg".
    EXPECT_EQ(attachment->Filename, "KORFILE_" + QString::number(attachment->Id));
    EXPECT_EQ(attachment->Title, "foto");
    EXPECT_EQ(attachment->FileExtension, ".jpg");
    EXPECT_EQ(attachment->FileType, "JPG-Datei");
    EXPECT_EQ(All<Link>(Where(&Link::ObjectId2, attachment->Id)).size(), 1);
}

TEST_F(PanelsTest, ANoteOrAnActivityWhoseLinkIsRefusedLeavesNothingStored)
{
    Show<ObjectJoin>(customer);
    // A note needs text and a confirmation, while an activity is added by the click alone.
    const std::pair<const char*, std::function<void()>> additions[] = {
        {"a note",
         [&] {
             Click("btnShowFolders");
             Type("korRichEditBox", "Tor 3 klemmt.");
             Click("btnOk");
         }},
        {"an activity", [&] { Click("btnAddActivity"); }},
    };
    for (const auto& [name, add] : additions) {
        SCOPED_TRACE(name);
        // The link is refused and not the note or the activity itself, so the empty tables below
        // show that neither stays behind without its link.
        server.Refuse(Nth(1, Command("INSERT", "KorvaneObjectJoin")));
        ReportedErrors errors;
        add();
        ASSERT_TRUE(Eventually([&] { return !errors.messages.isEmpty(); }));
        Settle();
        EXPECT_TRUE(All<KorvaneNote>().empty());
        EXPECT_TRUE(All<KorvaneActivity>().empty());
        EXPECT_TRUE(All<Link>().empty());
        server.Behave();
    }
}

TEST_F(PanelsTest, AnOrderGetsTheTasksOfItsTypeWholeOrNotAtAll)
{
    using T = KorvaneOrderTask;
    for (const char* text : {"Zähler ablesen", "Filter tauschen", "Protokoll"})
        Add<T>({{&T::OrderTypeId, 7}, {&T::Description1, text}});
    const auto order = Add<KorvaneOrders>({});
    const auto tasksOfOrder = [&] { return All<T>(Where(&T::OrderId, order->Id)).size(); };
    // Refusing the second of three inserts makes the failure come in the middle. A count of 0 then
    // means that the first task does not stay either.
    server.Refuse(Nth(2, Command("INSERT", "KorvaneOrderTask")));
    EXPECT_THROW(Await(OrderTaskViewModel::OrderTypeOfOrderChanged(order->Id, 7)), WriteError);
    EXPECT_EQ(tasksOfOrder(), 0);
    server.Behave();
    Await(OrderTaskViewModel::OrderTypeOfOrderChanged(order->Id, 7));
    // After the failure the same call can simply be repeated, and it gives three tasks without any
    // left over from before.
    EXPECT_EQ(tasksOfOrder(), 3);
}

TEST_F(PanelsTest, ACategoryAssignmentKeepsTheCompanySoThatItIsReadAgain)
{
    // This value is shared beyond the panel, so it is set before Show for the loading to go by it.
    Generell::CompanyId = 3;
    Add<KorvaneCategory>({{&KorvaneCategory::Name, "Branche"},
                          {&KorvaneCategory::ObjectName, "KorvaneCustomer"},
                          {&KorvaneCategory::CompanyId, 3}});
    auto* panel = Show<Category>(customer);
    Click("btnAddCategory");
    ChooseMenu("Branche");
    Settle();
    const auto assignments = All<KorvaneCategory2Object>();
    ASSERT_EQ(assignments.size(), 1);
    EXPECT_EQ(assignments.front()->CompanyId, 3);
    // Reading again is the real proof: an assignment stored without company 3 would be missing
    // from the list of a user of that company.
    Await(panel->Reload());
    Settle();
    EXPECT_EQ(RowsOf("listViewCategories").size(), 1);

    // A user of all companies gives the assignment the customer's company.
    Generell::CompanyId = 0;
    customer->CompanyId = 3;
    Await(customer->Save());
    Click("btnAddCategory");
    ChooseMenu("Branche");
    Settle();
    const auto both = All<KorvaneCategory2Object>();
    // The same category may be assigned a second time; the new row stands at the end, hence back()
    // below.
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both.back()->CompanyId, 3);
}

/// A read begun before a write is answered after it: what the panel shows is still what is stored.
TEST_F(PanelsTest, ACategoryPanelShowsItsWritesOverAnEarlierRead)
{
    using A = KorvaneCategory2Object;
    const auto sector =
        Add<KorvaneCategory>({{&KorvaneCategory::Name, "Branche"}, {&KorvaneCategory::ObjectName, "KorvaneCustomer"}});
    Add<A>({{&A::ObjectName, "KorvaneCustomer"},
            {&A::ObjectId, customer->Id},
            {&A::CategoryId, sector->Id},
            {&A::CategoryName, "Branche"}});
    auto* panel = Show<Category>(customer);
    // Once the write shows, the earlier read is answered.
    const auto whileAnEarlierReadIsHeld = [&](const std::function<void()>& write, int rowsAfter) {
        // The hold must be in place before Reload sends its query.
        server.Hold(Nth(1, Command("QUERY", "KorvaneCategory2Object")));
        // Not awaited, because the answer is held until Release and the wait would not end.
        // HeldCount then makes sure that the read is under way before the write begins.
        panel->Reload();
        ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
        write();
        // An ASSERT in here leaves just this function and not the test, so the rows are checked
        // again after each call.
        ASSERT_TRUE(Eventually([&] { return RowsOf("listViewCategories").size() == rowsAfter; }));
        // Lets the late answer in, and Settle gives the panel time to deal with it. Only after
        // that can the row count tell whether the write is still shown.
        server.Release();
        Settle();
    };

    whileAnEarlierReadIsHeld(
        [&] {
            Click("btnAddCategory");
            ChooseMenu("Branche");
        },
        2);
    EXPECT_EQ(RowsOf("listViewCategories").size(), 2);
    ASSERT_EQ(All<A>().size(), 2);

    whileAnEarlierReadIsHeld(
        [&] {
            // The row has to be chosen before it can be removed. Both rows are named Branche, and
            // one of them must remain.
            ClickRow("listViewCategories", "Branche");
            Click("btnRemoveCategory");
        },
        1);
    EXPECT_EQ(RowsOf("listViewCategories").size(), 1);
    EXPECT_EQ(All<A>().size(), 1);
}

TEST_F(PanelsTest, TheVisitListKeepsTheNewestWhenItCutsOff)
{
    const auto order = Add<KorvaneOrders>({{&KorvaneOrders::OrderNumber, "A-1"}});
    // Day 1 is 2 January and day 120 is 1 May 2026, the newest visit. With 120 visits and a limit
    // of 100 rows, 20 are cut off, and the first row must still be that of 1 May.
    for (int day = 1; day <= 120; ++day) {
        Add<KorvaneOrderItem>({{&KorvaneOrderItem::OrderId, order->Id},
                               {&KorvaneOrderItem::CustomerId, customer->Id},
                               {&KorvaneOrderItem::StartDateTime, LocalTime(2026, 1, 1).AddDays(day)}});
    }
    Show<OrderList>(customer);
    Click("btnRefresh");
    Settle();
    const QStringList rows = RowsOf("listviewOrders");
    ASSERT_EQ(rows.size(), 100);
    EXPECT_TRUE(rows.first().startsWith("01.05.2026")) << rows.first().toStdString();
}

TEST_F(PanelsTest, TasksOfNoTypeAreNone)
{
    // This task belongs to another order and has no type. If 0 were looked up like any other type,
    // tasks without a type could be taken for its tasks and copied to the new order.
    Add<KorvaneOrderTask>({{&KorvaneOrderTask::OrderId, 5}, {&KorvaneOrderTask::Description1, "Fremde Aufgabe"}});
    const auto order = Add<KorvaneOrders>({});
    Await(OrderTaskViewModel::OrderTypeOfOrderChanged(order->Id, 0));
    EXPECT_TRUE(All<KorvaneOrderTask>(Where(&KorvaneOrderTask::OrderId, order->Id)).empty());
    EXPECT_TRUE(Await(OrderTaskViewModel{OrderTaskViewModel::Mode::OrderTypeMode, 0}.OrderTasks()).empty());
}

TEST_F(PanelsTest, TheFormChoiceOfAnOrderTypeIsWrittenAndReadBack)
{
    using Link = KorvaneOrderTypeForms;
    const auto main = Add<KorvaneForms>({{&KorvaneForms::Name, "Protokoll"}});
    const auto first = Add<KorvaneForms>({{&KorvaneForms::IsSubForm, true}});
    const auto second = Add<KorvaneForms>({{&KorvaneForms::IsSubForm, true}});
    // Four links, but two sub-forms: 999 is the Id of no form, and the main form is linked too but
    // does not count as a sub-form.
    for (const int formId : {first->Id, 999, main->Id, second->Id})
        Add<Link>({{&Link::OrderTypeId, 4}, {&Link::FormId, formId}});

    OrdertypeViewModel model = Await(OrdertypeViewModel::Initialize(4));
    ASSERT_EQ(model.SubForms.size(), 2); // the link to a form that is gone is left out
    // The entry "x" is no number and selects nothing, without spoiling the valid one beside it.
    // The main form is not named here, yet GetXmlDocument writes it, since it comes from the
    // links.
    model.AssignSelectedSubForms(QString("<root><subform>%1</subform><subform>x</subform></root>").arg(second->Id));
    EXPECT_EQ(model.GetXmlDocument(),
              QString("<root><mainform>%1</mainform><subform>%2</subform></root>").arg(main->Id).arg(second->Id));

    model.AssignSelectedSubForms("<root><mainform>1</mainform></root>");
    EXPECT_FALSE(model.SubForms[0]->IsSelected || model.SubForms[1]->IsSelected);
    // An empty text selects every sub-form, whereas a document without any subform entry, as
    // above, selects none.
    model.AssignSelectedSubForms("");
    EXPECT_TRUE(model.SubForms[0]->IsSelected && model.SubForms[1]->IsSelected);

    // Every load starts afresh: a type without a main form does not inherit the previous one.
    EXPECT_EQ(Await(OrdertypeViewModel::Initialize(5)).GetXmlDocument(), "");
}

} // namespace

} // namespace korvane
