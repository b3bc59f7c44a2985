/*
 * Drives the customer, person, activity, opportunity and campaign editors against a test server
 * that can hold back, refuse and record requests, and compares what the widgets show with what is
 * stored. Records and their link rows are added through the store first; then a view is opened in
 * the fixture's window, given a record with SetDataContext and left to finish with Settle. Raw SQL
 * deletes records behind the editors, so that links to nothing arise. The role tests look at the
 * cell and at Stored separately, because after a refused write the two differ.
 */
#include "features/crm/CampaignViews.h"
#include "features/crm/ContactViews.h"
#include "features/crm/SalesViews.h"
#include "store/tables/crm/KorvaneActivity.h"
#include "store/tables/crm/KorvaneNote.h"
#include "store/tables/crm/KorvaneObjectJoin.h"
#include "store/tables/crm/KorvanePerson2Customer.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "support/Driving.h"
#include "support/StoreTest.h"
#include "ui/EmptyState.h"

#include <QLineEdit>

namespace korvane {

namespace {

using Link = KorvaneObjectJoin;

// Holds one window at a time, which is why the helpers that look up widgets by name need no view
// as argument.
struct EditorPanelsTest : StoreTest
{
    template <class View>
    View* Open()
    {
        // The new view already exists when emplace destroys the window of an earlier Open and
        // builds the next one around it.
        auto* view = new View;
        window.emplace(view);
        return view;
    }

    /// A record of the table, with a note on its timeline that says the name.
    TablePtr WithNote(const TableInfo& table, const QString& nameColumn, const QString& name)
    {
        const TablePtr record = Add(table, {{nameColumn, name}});
        const auto note = Add<KorvaneNote>({{&KorvaneNote::Content, "Notiz zu " + name}});
        // A note belongs to a record only through this link row, which names both ends by table
        // name and id: the record is end 1, the note end 2.
        Add<Link>({{&Link::ObjectName1, table.Name()},
                   {&Link::ObjectId1, record->Id},
                   {&Link::ObjectName2, "KorvaneNote"},
                   {&Link::ObjectId2, note->Id}});
        return record;
    }

    // Empty until the first Open; a test may empty it early to close the window before the fixture
    // ends.
    std::optional<TestWindow> window;
};

// One editor to try. The column name serves twice: it is filled when the record is added, and it
// is the object name under which the editor's QLineEdit is found.
struct TimelineCase
{
    const TableInfo* table;
    QString nameColumn;
    // Takes the fixture as argument because Open is its member template; the result is widened
    // from the concrete view to RecordEditor, so one loop can treat the editors alike.
    std::function<RecordEditor*(EditorPanelsTest&)> open;
};

// Two records are bound in quick succession while link queries are held back. The list must end
// with the note of the second record alone, whatever order the answers come in.
TEST_F(EditorPanelsTest, EveryTimelineShowsTheLatestRecordAlthoughAnEarlierOneAnswersLate)
{
    // The lambdas take auto&, so the type of test is dependent and the word template is needed
    // before Open; without it the < would be read as a comparison.
    const std::vector<TimelineCase> cases{
        {&KorvaneCustomer::StaticInfo(), "Name", [](auto& test) { return test.template Open<CustomerView>(); }},
        {&KorvanePerson::StaticInfo(), "LastName", [](auto& test) { return test.template Open<PersonView>(); }},
        {&KorvaneActivity::StaticInfo(), "Name", [](auto& test) { return test.template Open<ActivityView>(); }},
        {&KorvaneOpportunity::StaticInfo(), "Name", [](auto& test) { return test.template Open<OpportunityView>(); }},
        {&KorvaneCampaign::StaticInfo(), "Name", [](auto& test) { return test.template Open<CampaignView>(); }},
    };
    for (const TimelineCase& test : cases) {
        SCOPED_TRACE(test.table->Name().toStdString());
        const TablePtr first = WithNote(*test.table, test.nameColumn, "Nordhaus");
        const TablePtr second = WithNote(*test.table, test.nameColumn, "Südhaus");
        RecordEditor* editor = test.open(*this);
        // The first record is bound and settled before the holds are placed, so link queries sent
        // up to here are not among the two that Nth counts.
        editor->SetDataContext(first);
        Settle();

        server.Hold(Nth(1, Command("QUERY", "KorvaneObjectJoin")));
        server.Hold(Nth(2, Command("QUERY", "KorvaneObjectJoin")));
        // Opening the timeline with the first record still bound, and changing the record without
        // settling in between, is what makes the two reads overlap.
        Choose("flieView", "Verknüpfungen");
        editor->SetDataContext(second);
        // The inputs show it before anything has been read.
        EXPECT_EQ(editor->findChild<QLineEdit*>(test.nameColumn)->text(), "Südhaus");
        const auto shown = [] { return RowsOf("objectJoin/listView").join("\n"); };
        // The second record's note has to be on show while two queries are still held, so it
        // cannot depend on Release.
        ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 2 && shown().contains("Notiz zu Südhaus"); }));
        server.Release();
        Settle();
        // Counting the common prefix catches a late answer that is added to the list: both notes
        // together would count 2, although the check for the second name alone would still pass.
        EXPECT_EQ(shown().count("Notiz zu "), 1);
        EXPECT_TRUE(shown().contains("Notiz zu Südhaus"));
        // The five cases share one fixture, so the window and the server's behaviour are reset
        // here before the next case adds its records and places its own holds.
        window.reset();
        server.Behave();
    }
}

TEST_F(EditorPanelsTest, HiddenTabsReadNothingAndVisitsAreReadOnRequestAndNeverShownForTheNextCustomer)
{
    const auto visited = Add<KorvaneCustomer>({{&KorvaneCustomer::Name, "Bäckerei Lange"}});
    // Gets no order, so that reading its visits later ends in an empty result.
    const auto other = Add<KorvaneCustomer>({{&KorvaneCustomer::Name, "Hotel Friesland"}});
    const auto order = Add<KorvaneOrders>({{&KorvaneOrders::CustomerId, visited->Id},
                                           {&KorvaneOrders::OrderNumber, "A-4711"},
                                           {&KorvaneOrders::ShortDescription, "Ofen warten"}});
    Add<KorvaneOrderItem>({{&KorvaneOrderItem::OrderId, order->Id},
                           {&KorvaneOrderItem::CustomerId, visited->Id},
                           {&KorvaneOrderItem::StartDateTime, LocalTime(2026, 12, 1, 8, 0)}});
    // Drops the requests made while adding the records, so that the checks below see only what the
    // view asks for.
    server.ClearRequests();
    auto* view = Open<CustomerView>();
    view->SetDataContext(visited);
    Choose("flieView", "Einsätze");
    Settle();
    // Gives an empty string both when there is no placeholder and when it is hidden, so either
    // case fails the comparison with an expected text.
    const auto emptyText = [] {
        const auto* empty = Find("ORDERVIEW/listviewOrders")->findChild<EmptyState*>();
        return empty && empty->isVisible() ? empty->Text() : QString();
    };
    EXPECT_TRUE(RowsOf("ORDERVIEW/listviewOrders").isEmpty());
    EXPECT_EQ(emptyText(), "Einsätze noch nicht gelesen");
    // The visits tab is already on show here and still no order item has been queried; the links
    // behind the timeline tab have not been read either.
    for (const char* table : {"KorvaneOrderItem", "KorvaneObjectJoin", "KorvaneCategory2Object"})
        EXPECT_TRUE(server.Requests(Command("QUERY", table)).isEmpty()) << table;

    Click("ORDERVIEW/btnRefresh");
    Settle();
    ASSERT_EQ(RowsOf("ORDERVIEW/listviewOrders").size(), 1);
    EXPECT_TRUE(RowsOf("ORDERVIEW/listviewOrders").first().contains("A-4711"));

    // Changing the customer must clear the row without a click. The text goes back to not yet
    // read, since nothing is known about this customer's visits until the button is pressed.
    view->SetDataContext(other);
    Settle();
    EXPECT_TRUE(RowsOf("ORDERVIEW/listviewOrders").isEmpty());
    EXPECT_EQ(emptyText(), "Einsätze noch nicht gelesen");
    Click("ORDERVIEW/btnRefresh");
    Settle();
    // An empty list thus has two texts: one before reading, and this one after a read that found
    // nothing.
    EXPECT_EQ(emptyText(), "Keine Einsätze gefunden");
    SaveScreenshot(view, "customer-visits-none");
}

TEST_F(EditorPanelsTest, RecordsThatAreGoneLeaveTheirEntriesEmptyAndBreakNothing)
{
    const auto customer = Add<KorvaneCustomer>({{&KorvaneCustomer::Name, "Bäckerei Lange"}});
    const auto activity = Add<KorvaneActivity>({{&KorvaneActivity::Name, "Angebot"}});
    const auto person = Add<KorvanePerson>({{&KorvanePerson::LastName, "Thoben"}});
    // The element type is spelled out because an activity pointer and a person pointer have no
    // common type that the braces could deduce.
    for (const TablePtr& linked : std::initializer_list<TablePtr>{activity, person}) {
        Add<Link>({{&Link::ObjectName1, "KorvaneCustomer"},
                   {&Link::ObjectId1, customer->Id},
                   {&Link::ObjectName2, linked->Info().Name()},
                   {&Link::ObjectId2, linked->Id}});
    }
    Add<KorvanePerson2Customer>(
        {{&KorvanePerson2Customer::PersonId, person->Id}, {&KorvanePerson2Customer::CustomerId, customer->Id}});
    // Deleting by SQL takes the records away and leaves their link rows, so the timeline below
    // meets ids that lead to no record.
    server.Sql("DELETE FROM KorvaneActivity");
    server.Sql("DELETE FROM KorvanePerson");

    Open<CustomerView>()->SetDataContext(customer);
    Choose("flieView", "Verknüpfungen");
    Settle();
    const QStringList entries = RowsOf("objectJoin/listView");
    // The two lists treat a missing record differently: the timeline keeps an entry that tells
    // only the kind of record, while the list of persons drops the row.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries.join("\n").contains("mit Aktivität"));
    EXPECT_TRUE(entries.join("\n").contains("mit Person"));
    Choose("flieView", "Personen");
    Settle();
    EXPECT_TRUE(RowsOf("AssignedCustomerListView").isEmpty());

    // An activity whose customer is gone shows, and letting the customer go empties the copies.
    const auto call = Add<KorvaneActivity>({{&KorvaneActivity::Name, "Rückruf"},
                                            {&KorvaneActivity::CustomerId, customer->Id},
                                            {&KorvaneActivity::CustomerName, "Bäckerei Lange"}});
    // The activity keeps the customer's id and its own copy of the name, so the editor has a name
    // to show although the record behind the id is gone.
    server.Sql("DELETE FROM KorvaneCustomer");
    Open<ActivityView>()->SetDataContext(call);
    Settle();
    Click("CustomerId/btnClear");
    Settle();
    // Cleared means id 0 and an empty name. Both have to change, or the activity would go on
    // naming a customer it no longer points to.
    EXPECT_EQ(Stored(call)->CustomerId, 0);
    EXPECT_EQ(Stored(call)->CustomerName, "");
}

// After a refusal the cell already shows the new text, so committing it again changes nothing on
// screen. Comparing with the shown text alone would lose the edit; what counts is whether the text
// was stored.
TEST_F(EditorPanelsTest, ARefusedRoleIsSentAgainWhenItsCellIsCommittedAgainUnchanged)
{
    using Role = KorvanePerson2Customer;
    const auto customer = Add<KorvaneCustomer>({{&KorvaneCustomer::Name, "Bäckerei Lange"}});
    const auto person = Add<KorvanePerson>({{&KorvanePerson::LastName, "Thoben"}});
    const auto link =
        Add<Role>({{&Role::PersonId, person->Id}, {&Role::CustomerId, customer->Id}, {&Role::Role, "Mitarbeiter"}});
    Open<CustomerView>()->SetDataContext(customer);
    Choose("flieView", "Personen");
    Settle();
    // Finds the row by the person's name and types into column 2, the role.
    const auto typeRole = [&](const QString& text) {
        TypeIntoCell("AssignedCustomerListView", "Thoben", 2, text);
        Settle();
    };
    ReportedErrors errors;
    // Refuses the first write only, so the same commit can succeed later without resetting the
    // server.
    server.Refuse(Nth(1, AnyWrite()));
    typeRole("Inhaberin");
    ASSERT_EQ(errors.messages.size(), 1);
    EXPECT_EQ(Stored(link)->Role, "Mitarbeiter");
    EXPECT_TRUE(RowsOf("AssignedCustomerListView").join("\n").contains("Inhaberin"));

    typeRole("Inhaberin");
    EXPECT_EQ(Stored(link)->Role, "Inhaberin");
    // Still the one message from the refusal: the repeated write went through without a second
    // error.
    EXPECT_EQ(errors.messages.size(), 1);

    // Once stored, the same commit sends nothing.
    server.ClearRequests();
    typeRole("Inhaberin");
    EXPECT_TRUE(server.Requests(AnyWrite()).isEmpty());
}

// Here the list is rebuilt from the server between the refusal and the next commit, so the pending
// role has to survive the change of rows.
TEST_F(EditorPanelsTest, ARefusedRoleStaysInItsRowWhenTheListIsReadAgainAndIsSentAtTheNextCommit)
{
    using Role = KorvanePerson2Customer;
    const auto customer = Add<KorvaneCustomer>({{&KorvaneCustomer::Name, "Bäckerei Lange"}});
    const auto thoben = Add<KorvanePerson>({{&KorvanePerson::LastName, "Thoben"}});
    const auto ahlers = Add<KorvanePerson>({{&KorvanePerson::LastName, "Ahlers"}});
    const auto link =
        Add<Role>({{&Role::PersonId, thoben->Id}, {&Role::CustomerId, customer->Id}, {&Role::Role, "Mitarbeiter"}});
    Add<Role>({{&Role::PersonId, ahlers->Id}, {&Role::CustomerId, customer->Id}, {&Role::Role, "Mitarbeiter"}});
    Open<CustomerView>()->SetDataContext(customer);
    Choose("flieView", "Personen");
    Settle();
    ReportedErrors errors;
    server.Refuse(Nth(1, AnyWrite()));
    TypeIntoCell("AssignedCustomerListView", "Thoben", 2, "Inhaberin");
    Settle();
    ASSERT_EQ(errors.messages.size(), 1);

    // Removing another person reads the list again.
    ClickRow("AssignedCustomerListView", "Ahlers");
    // The single refusal was used up by the role, so this removal is accepted.
    Click("deletePerson");
    Settle();
    const QString rows = RowsOf("AssignedCustomerListView").join("\n");
    EXPECT_FALSE(rows.contains("Ahlers"));
    // The server still holds "Mitarbeiter" for this row, so "Inhaberin" can only come from the
    // edit that was kept across the reading.
    EXPECT_TRUE(rows.contains("Inhaberin")) << rows.toStdString();
    TypeIntoCell("AssignedCustomerListView", "Thoben", 2, "Inhaberin");
    Settle();
    EXPECT_EQ(Stored(link)->Role, "Inhaberin");
    EXPECT_EQ(errors.messages.size(), 1);
}

} // namespace

} // namespace korvane
