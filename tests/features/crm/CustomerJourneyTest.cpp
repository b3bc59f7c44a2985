/*
 * Follows one customer through a connected session: a changed name, a person, a category with a
 * value, a note and an activity, ending with the way from the timeline back to that activity and a
 * look from the person's side. The steps build on each other, so their order matters; the
 * timeline, for example, must hold exactly the note and the activity created earlier.
 * LookAtEveryTab takes pictures along the way, and BoundActivityId tells which activity is on
 * display.
 */
#include "controls/editor/RecordSaver.h"
#include "features/crm/SalesViews.h"
#include "store/tables/crm/KorvaneActivity.h"
#include "store/tables/crm/KorvaneObjectJoin.h"
#include "support/Driving.h"
#include "support/WindowTest.h"

#include <QTabWidget>

namespace korvane {

namespace {

using Link = KorvaneObjectJoin;

/// Shows every tab of the editor on the page and keeps a picture of each.
void LookAtEveryTab(const QString& prefix)
{
    // Pictures are numbered from 1 in tab order. The first tab is chosen again at the end, so a
    // caller that goes on with another tab has to choose it anew.
    auto* tabs = Find<QTabWidget>("flieView");
    for (int index = 0; index < tabs->count(); ++index) {
        Choose("flieView", tabs->tabText(index));
        StoreTest::Settle();
        SaveScreenshot(tabs, prefix + "-" + QString::number(index + 1) + "-" + tabs->tabText(index));
    }
    Choose("flieView", tabs->tabText(0));
}

// Searches the whole shell, so views that are hidden or have no current record are passed over.
// The result 0 means that no activity is bound yet, which lets callers use it directly as a
// condition to wait for.
int BoundActivityId(const ClientWindow& client)
{
    for (const ActivityView* view : client.shell->findChildren<ActivityView*>()) {
        if (view->isVisible() && view->Current())
            return view->Current()->Id;
    }
    return 0;
}

TEST_F(WindowTest, ACustomerGetsAPersonACategoryValueANoteAndAnActivityAndTheDrillDownLandsOnIt)
{
    // The customer must not have the category yet, because the test adds it. The subquery does not
    // look at ObjectName, so an Id that another kind of object uses there is skipped as well,
    // which only narrows the choice.
    const int customerId = server
                               .Value("SELECT min(Id) FROM KorvaneCustomer WHERE Id NOT IN (SELECT ObjectId FROM "
                                      "KorvaneCategory2Object WHERE CategoryName = 'Wartungsvertrag')")
                               .toInt();
    const QString id = QString::number(customerId);
    const QString customer = server.Value("SELECT Name FROM KorvaneCustomer WHERE Id = " + id);
    // Picks someone not yet assigned to this customer, so that the link checked later can only
    // come from the clicks below.
    const QString person = server.Value("SELECT LastName FROM KorvanePerson WHERE Id NOT IN (SELECT PersonId FROM "
                                        "KorvanePerson2Customer WHERE CustomerId = " +
                                        id + ") ORDER BY Id LIMIT 1");
    OpenCustomer(customer);
    Fill("Name2", "Filiale Hafenstraße");
    Await(RecordSaver::WhenIdle());
    EXPECT_EQ(server.Value("SELECT Name2 FROM KorvaneCustomer WHERE Id = " + id), "Filiale Hafenstraße");

    Choose("flieView", "Personen");
    Click("addPerson");
    Settle();
    ClickRow("listView", person);
    Click("btnOk");
    Settle();
    EXPECT_TRUE(RowsOf("AssignedCustomerListView").join("\n").contains(person));

    Choose("flieView", "Kategorien");
    Settle();
    Click("btnAddCategory");
    ChooseMenu("Wartungsvertrag");
    Settle();
    // The category is added first and gets its value in a second step: the double click on its row
    // opens the menu that offers "Premium".
    DoubleClickRow("category/listViewCategories", "Wartungsvertrag");
    ChooseMenu("Premium");
    Settle();
    EXPECT_THAT(RowsOf("category/listViewCategories"), testing::Contains("Wartungsvertrag | Premium"));
    EXPECT_EQ(server.Value("SELECT CategoryValueName FROM KorvaneCategory2Object WHERE ObjectName = "
                           "'KorvaneCustomer' AND CategoryName = 'Wartungsvertrag' AND ObjectId = " +
                           id),
              "Premium");

    Choose("flieView", "Verknüpfungen");
    Settle();
    // Leads to the text box for the note, which is stored in the timeline once btnOk confirms it.
    Click("btnShowFolders");
    Type("korRichEditBox", "Wartung im Frühjahr anbieten.");
    SaveScreenshot(client.shell.get(), "journey-customer-note");
    Click("btnOk");
    Settle();
    EXPECT_TRUE(RowsOf("objectJoin/listView").join("\n").contains("Wartung im Frühjahr anbieten."));
    LookAtEveryTab("journey-customer");

    // A new activity of the timeline opens at once on the activity page.
    Choose("flieView", "Verknüpfungen");
    Click("btnAddActivity");
    // Page and record are awaited together, because the page can be current before its activity is
    // bound; an Id of 0 keeps the wait going.
    ASSERT_TRUE(Eventually([&] { return client.CurrentPageName() == "ActivityPage" && BoundActivityId(client); }));
    Settle();
    const int activityId = BoundActivityId(client);
    const auto activity = Await(Table::Get<KorvaneActivity>(activityId));
    // The activity keeps the customer's name and city in fields of its own beside the Id, so all
    // three must be filled in when it is created from the timeline.
    EXPECT_EQ(activity->CustomerId, customerId);
    EXPECT_EQ(activity->CustomerName, customer);
    EXPECT_EQ(activity->CustomerCity, server.Value("SELECT City FROM KorvaneCustomer WHERE Id = " + id));
    EXPECT_EQ(TextOf("TypeName"), "unbekannt"); // it has no type yet
    QApplication::setActiveWindow(client.shell.get());
    // This text identifies the activity in the timeline later on, so it has to be saved before the
    // customer is opened again.
    Fill("Name", "Wartungsvertrag besprechen");
    Await(RecordSaver::WhenIdle());
    SaveScreenshot(client.shell.get(), "journey-activity");

    // Back on the customer, its timeline holds the note and the activity, whose entry leads to it again.
    client.Open("CustomerPage", customerId);
    Choose("flieView", "Verknüpfungen");
    Settle();
    const QString timeline = RowsOf("objectJoin/listView").join("\n");
    EXPECT_TRUE(timeline.contains("Wartung im Frühjahr anbieten.")) << timeline.toStdString();
    EXPECT_TRUE(timeline.contains("Wartungsvertrag besprechen")) << timeline.toStdString();
    // Two links are the note and the activity. The count holds only for a customer that had no
    // links as the first object before the test.
    EXPECT_EQ(All<Link>(Where(&Link::ObjectName1, "KorvaneCustomer").And(&Link::ObjectId1, customerId)).size(), 2);
    DoubleClickRow("objectJoin/listView", "Wartungsvertrag besprechen");
    ASSERT_TRUE(Eventually([&] { return client.CurrentPageName() == "ActivityPage"; }));
    // Reaching the page is not enough: the Id must be the one noted at creation, which rules out
    // that another activity is shown.
    ASSERT_TRUE(Eventually([&] { return BoundActivityId(client) == activityId; }));
    Settle();
    EXPECT_EQ(TextOf("Name"), "Wartungsvertrag besprechen");
    LookAtEveryTab("journey-activity");

    client.Open("PersonPage");
    ClickRow("listView", person);
    Settle();
    LookAtEveryTab("journey-person");
    // LookAtEveryTab has gone back to the first tab, so the customers' tab is chosen again before
    // its list is read.
    Choose("flieView", "Kunden");
    Settle();
    EXPECT_TRUE(RowsOf("AssignedCustomerListView").join("\n").contains(customer));
}

} // namespace

} // namespace korvane
