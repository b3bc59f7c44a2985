/*
 * Plays two sales workflows through the client's pages: editing records whose inputs are stored as
 * they are left, and assigning an activity to an opportunity. Widgets are reached by object name,
 * and results are read back from the store or with SQL. In the first test RecordSaver writes in
 * the background, so WhenIdle has to be awaited after an edit before the row is read. Expected
 * names and counts rest on rows that are present when a test starts.
 */
#include "controls/editor/RecordSaver.h"
#include "store/tables/crm/KorvaneActivity.h"
#include "store/tables/crm/KorvaneOpportunity.h"
#include "support/Driving.h"
#include "support/WindowTest.h"

namespace korvane {

namespace {

TEST_F(WindowTest, AnActivityAndAnOpportunityAreEditedAndStoredAsTheirInputsAreLeft)
{
    client.Open("ActivityPage");
    QApplication::setActiveWindow(client.shell.get()); // an input is left only in the active window
    ClickRow("listView", "Angebot Heizungstausch");
    Settle();
    SaveScreenshot(client.shell.get(), "activity");
    // Either date alone is a change of its own.
    Fill("StartDateTime/end/date", "24.12.2027");
    // Waiting here keeps the two dates in separate writes; otherwise the second change could carry
    // the first one along and hide that it was missed.
    Await(RecordSaver::WhenIdle());
    Fill("DueDate/date", "23.12.2027");
    Await(RecordSaver::WhenIdle());
    const auto dated =
        Await(Table::SelectFirst<KorvaneActivity>(Where(&KorvaneActivity::Name, "Angebot Heizungstausch")));
    // Only the day is compared, so the time of day that goes with the new date is left open.
    EXPECT_EQ(dated->EndDateTime.Date(), LocalTime(2027, 12, 24));
    EXPECT_EQ(dated->DueDate.Date(), LocalTime(2027, 12, 23));
    Choose("StateName", "Erledigt");
    QApplication::setActiveWindow(client.shell.get()); // the popup took it
    Fill("Description", "Angebot ist verschickt.");
    Await(RecordSaver::WhenIdle());
    const auto activity =
        Await(Table::SelectFirst<KorvaneActivity>(Where(&KorvaneActivity::Name, "Angebot Heizungstausch")));
    // The box shows a German text while the record stores a code: "Erledigt" is chosen and CLOSED
    // is written.
    EXPECT_EQ(activity->StateName, "CLOSED");
    EXPECT_EQ(activity->Description, "Angebot ist verschickt.");

    client.Open("OpportunityPage");
    ClickRow("listView", "Lüftung Gastraum");
    Settle();
    SaveScreenshot(client.shell.get(), "opportunity");
    Choose("comboState", "Verhandlung");
    // Choosing from the box took the activation away as above, and without it the revenue would
    // not count as left and would not be stored.
    QApplication::setActiveWindow(client.shell.get());
    Fill("PlannedRevenue", "8200");
    Await(RecordSaver::WhenIdle());
    const auto opportunity =
        Await(Table::SelectFirst<KorvaneOpportunity>(Where(&KorvaneOpportunity::Name, "Lüftung Gastraum")));
    EXPECT_EQ(opportunity->State, "NEGOTIATION");
    EXPECT_EQ(opportunity->PlannedRevenue, 8200);
}

} // namespace

} // namespace korvane

namespace korvane {

namespace {

// Follows one activity from the list through assignment to the opportunity's editor, with the row
// counts telling whether an assignment is mistaken for an activity.
TEST_F(WindowTest, ActivitiesAreListedOnceAndAssignedToAnOpportunityThatOpensInItsEditor)
{
    // A second assignment must not list the activity twice.
    server.Sql("INSERT INTO KorvaneActivityAssignment (ActivityId, ObjectName, ObjectId, Description) "
               "SELECT 1, 'KorvaneEmployee', Id, FirstName || ' ' || LastName FROM KorvaneEmployee LIMIT 1");
    client.Open("ActivityPage2");
    Settle();
    EXPECT_EQ(RowsOf("listViewActivity").size(), 8);
    // Nothing is chosen in the list yet, and an assignment needs an activity to start from.
    EXPECT_FALSE(Find("addLink")->isEnabled());

    Click("addActivity");
    Settle();
    // An assertion and not an expectation, because last() below needs a list that is not empty.
    ASSERT_EQ(RowsOf("listViewActivity").size(), 9);
    EXPECT_TRUE(RowsOf("listViewActivity").last().startsWith("neue Aktivität"));
    // The row that lists it names no record: no table, id -1, and the text that such a pair is given.
    EXPECT_EQ(server.Value("SELECT coalesce(ObjectName, '') || '|' || ObjectId || '|' || Description FROM "
                           "KorvaneActivityAssignment WHERE ActivityId = (SELECT max(Id) FROM KorvaneActivity)"),
              "|-1| -1");

    ClickRow("listViewActivity", "Angebot Heizungstausch");
    Click("addLink");
    ChooseMenu("addOpportunity");
    // This list belongs to the choice of an opportunity and is not listViewActivity, which stays
    // in the page behind it.
    ClickRow("listView", "Lüftung Gastraum");
    Click("btnOk");
    Settle();
    SaveScreenshot(client.shell.get(), "activity-list");
    EXPECT_EQ(RowsOf("listViewActivity").size(), 9); // assigning makes no activity
    EXPECT_TRUE(Find("addLink")->isEnabled());       // and the activity stays chosen for the next
    EXPECT_TRUE(RowsOf("listViewActivity")[1].contains("Lüftung Gastraum"));
    EXPECT_EQ(server.Value("SELECT Description FROM KorvaneActivityAssignment WHERE ObjectName = "
                           "'KorvaneOpportunity'"),
              "Lüftung Gastraum");

    // The double click offers the activity's assignments as a menu, and the chosen entry leads to
    // the editor of the assigned record.
    DoubleClickRow("listViewActivity", "Angebot Heizungstausch");
    ChooseMenu("Lüftung Gastraum");
    Settle();
    SaveScreenshot(client.shell.get(), "activity-list-opportunity");
    EXPECT_EQ(TextOf("Name"), "Lüftung Gastraum");
}

} // namespace

} // namespace korvane
