/*
 * Drives the customer, person and service object pages through the window and compares lists and
 * inputs with what the server holds. The first test finds its records by query, one customer with
 * campaign responses and one without, assigns a person to the second and then looks at that link
 * from the person's side. The second test merges two customers by way of a context menu. Clicks
 * and edits run asynchronously, so Settle or RecordSaver::WhenIdle comes before results that
 * depend on them are read.
 */
#include "controls/editor/RecordSaver.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/crm/KorvanePerson.h"
#include "store/tables/crm/KorvanePerson2Customer.h"
#include "support/Driving.h"
#include "support/FakeDesktop.h"
#include "support/WindowTest.h"

#include <QFile>
#include <QTemporaryDir>

namespace korvane {

namespace {

using Link = KorvanePerson2Customer;

TEST_F(WindowTest, ACustomerGetsAPersonOnceAndShowsOnlyItsOwnResponses)
{
    const QString answered = server.Value(
        "SELECT Name FROM KorvaneCustomer WHERE Id = (SELECT min(CustomerId) FROM KorvaneCampaignReponse)");
    // In SQL, NOT IN matches no row once the subquery returns a NULL, so this relies on CustomerId
    // being filled in every response.
    const QString silent = server.Value("SELECT Name FROM KorvaneCustomer WHERE Id NOT IN "
                                        "(SELECT CustomerId FROM KorvaneCampaignReponse) ORDER BY Id LIMIT 1");
    const int customerId = server.Value("SELECT Id FROM KorvaneCustomer WHERE Name = '" + silent + "'").toInt();
    client.Open("CustomerPage");
    QApplication::setActiveWindow(client.shell.get()); // an input is left only in the active window
    Type("autoSuggestBox", answered + "\n");
    ClickRow("listView", answered);
    Settle();
    SaveScreenshot(client.shell.get(), "customer");
    Choose("flieView", "Reaktionen");
    Settle();
    SaveScreenshot(client.shell.get(), "customer-responses");
    EXPECT_FALSE(RowsOf("responseList/listview").isEmpty());

    // The search leaves the shown customer out, which empties the editor; the next one opens on its first tab.
    Type("autoSuggestBox", silent + "\n");
    ClickRow("listView", silent);
    Choose("flieView", "Reaktionen");
    Settle();
    EXPECT_TRUE(RowsOf("responseList/listview").isEmpty());
    EXPECT_EQ(TextOf("responseList/textblockHeader"), "Reaktionen (0)");
    FakeDesktop desktop;
    QTemporaryDir folder;
    // The path is queued before the click, so that the export already finds its target when it
    // asks for one.
    desktop.picks << folder.filePath("keine.csv");
    Click("responseList/buttonExport");
    Settle();
    QFile written(folder.filePath("keine.csv"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()).count("\r\n"), 1); // the header, and none of the previous rows

    Choose("flieView", "Personen");
    Settle();
    // The customer may already have persons, so the later check compares with this count instead
    // of a fixed number.
    const int before = RowsOf("AssignedCustomerListView").size();
    const QString person = server.Value("SELECT LastName FROM KorvanePerson WHERE Id NOT IN (SELECT PersonId FROM "
                                        "KorvanePerson2Customer WHERE CustomerId = " +
                                        QString::number(customerId) + ") ORDER BY Id LIMIT 1");
    // The same person is picked twice. Round 0 adds the link; round 1 must bring up the message
    // and add nothing, so the list ends at before + 1 and not at before + 2.
    for (int round = 0; round < 2; ++round) {
        Click("addPerson");
        Settle();
        ClickRow("listView", person);
        Click("btnOk");
        if (round == 1)
            EXPECT_EQ(AnswerMessage(), "Diese Person ist bereits diesem Kunden zugeordnet");
        Settle();
    }
    SaveScreenshot(client.shell.get(), "customer-persons");
    EXPECT_EQ(RowsOf("AssignedCustomerListView").size(), before + 1);
    const auto links = Await(Table::Select<Link>(Where(&Link::CustomerId, customerId)));
    // The lambda is a projection: count compares the Role of each link with the text. Exactly one
    // match means that the new link got this role, and that links the customer had earlier carry a
    // different one.
    EXPECT_EQ(std::ranges::count(links, QString("Mitarbeiter"), [](const auto& link) { return link->Role; }), 1);

    client.Open("PersonPage");
    ClickRow("listView", person);
    Settle();
    SaveScreenshot(client.shell.get(), "person");
    Choose("flieView", "Kunden");
    Settle();
    SaveScreenshot(client.shell.get(), "person-customers");
    const QStringList customers = RowsOf("AssignedCustomerListView");
    EXPECT_TRUE(std::ranges::any_of(customers, [&](const QString& row) { return row.contains(silent); }));

    client.Open("ServiceObjectPage");
    QApplication::setActiveWindow(client.shell.get());
    // A row's cells are joined by " | ", and section counts from 0, so "a | b | c" gives "b", the
    // second column.
    const QString object = RowsOf("listView").first().section(" | ", 1, 1);
    ClickRow("listView", object);
    Settle();
    Fill("SerialNumber", "SN-2027-0042");
    Await(RecordSaver::WhenIdle());
    SaveScreenshot(client.shell.get(), "service-object");
    EXPECT_EQ(server.Value("SELECT count(*) FROM KorvaneServiceObject WHERE SerialNumber = 'SN-2027-0042'"), "1");
    // Flag and date come back as one text, such as "1 2020-04-01", so a single comparison covers
    // both; date() drops the time of day.
    const QString serviceObject = "SELECT IsCustomerLocation || ' ' || date(ActiveSince) FROM KorvaneServiceObject "
                                  "WHERE SerialNumber = 'SN-2027-0042'";
    const QString located = server.Value(serviceObject);
    Click("IsCustomerLocation");
    Await(RecordSaver::WhenIdle());
    Fill("ActiveSince/date", "1.4.2020");
    Await(RecordSaver::WhenIdle());
    // The click has to flip the flag whatever it was before: a text that began with 1 must now
    // begin with 0, and the other way round.
    EXPECT_EQ(server.Value(serviceObject), (located.startsWith('1') ? "0" : "1") + QString(" 2020-04-01"));
}

TEST_F(WindowTest, AnAdministratorMergesTwoCustomersOnTheCustomerPage)
{
    client.Open("CustomerPage");
    const QStringList rows = RowsOf("listView");
    const QString kept = rows[0].section(" | ", 1, 1);
    ClickRow("listView", kept);
    auto* view = Find<QAbstractItemView>("listView");
    // visualRect gives viewport coordinates, which is why the event goes to the viewport and not
    // to the view. It hits the centre of the second row, while the first row stays the selected
    // one.
    QContextMenuEvent tap(QContextMenuEvent::Mouse, view->visualRect(view->model()->index(1, 0)).center(), {});
    QApplication::sendEvent(view->viewport(), &tap);
    SaveScreenshot(client.shell.get(), "customer-merge");
    // Sections 0 to 1 are the first two words, so "Hafen AG Nord" would be looked for as "Hafen
    // AG".
    EXPECT_TRUE(AnswerMessage().contains(kept.section(' ', 0, 1)));
    Settle();
    // The number of rows listed before the merge stands for the number of customers, which holds
    // only while the list shows the whole table.
    EXPECT_EQ(server.Value("SELECT count(*) FROM KorvaneCustomer"), QString::number(rows.size() - 1));
    EXPECT_EQ(RowsOf("listView").size(), rows.size() - 1);
}

} // namespace

} // namespace korvane
