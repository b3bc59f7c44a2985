/*
 * Runs the real window against a server that holds, delays or loses requests, and checks that
 * pages, dialogs, saves and plans come through it. The usual course is to set a rule on the
 * server, cause the request, wait with Holds until it is stuck, do something else meanwhile and
 * let the answers go with ReleaseAll. The outage tests stop the server instead, wait for the
 * dialog, start the server and answer the dialog, in that order. Results are mostly read from the
 * server's own tables through Field, so that they show what was stored and not what the client
 * believes.
 */
#include "app/AppFrame.h"
#include "app/NavMenu.h"
#include "controls/editor/RecordRegistry.h"
#include "controls/editor/RecordSaver.h"
#include "planning/engine/Planning.h"
#include "planning/operations/SavePlan.h"
#include "planning/operations/board/DropOrder.h"
#include "planning/operations/board/StoredRuns.h"
#include "store/files/FileService.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneCompany2Role.h"
#include "support/PlanningTest.h"
#include "support/WindowTest.h"
#include "ui/Notice.h"

#include <QPushButton>
#include <QTemporaryDir>

namespace korvane {
namespace {

using namespace std::chrono_literals;

/// The real window over the demo data, on a server that answers late or not at all.
class SlowServer : public WindowTest
{
public:
    SlowServer() { QApplication::setActiveWindow(client.shell.get()); } // an input is left only in the active window

    /// Goes to the page without waiting for its requests.
    void Visit(const QString& pageName, int recordId = 0) { client.shell->Navigate(pageName, recordId); }

    // Waits up to five seconds for a request to get stuck. Without this a test could go on before
    // the client has asked, and the late answer would not be tested.
    bool Holds() const
    {
        return Eventually([this] { return server.HeldCount() > 0; }, 5s);
    }

    // Lets the held answers go and takes the rules back, so that later requests are answered
    // normally, then waits until client and widgets have dealt with the answers.
    void ReleaseAll()
    {
        server.Release();
        server.Behave();
        Settle();
        SettleWidgets();
    }

    // The names are pasted into the statement as they are, so they have to be fixed names from the
    // tests. Field("KorvaneCustomer", "Name2", 5) asks "SELECT Name2 FROM KorvaneCustomer WHERE Id
    // = 5".
    QString Field(const QString& table, const QString& column, int id)
    {
        return server.Value(QString("SELECT %1 FROM %2 WHERE Id = %3").arg(column, table).arg(id));
    }

    // Asked from the server, so the tests do not depend on a certain id in the demo data.
    const int customerId = server.Value("SELECT min(Id) FROM KorvaneCustomer").toInt();
};

TEST_F(SlowServer, EveryPageThatIsLeftWhileItStillReadsEndsQuietly)
{
    for (const NavMenuItem& item : ModuleMenu()) {
        SCOPED_TRACE(item.DestPage.toStdString());
        server.Hold(Command("QUERY"));
        Visit(item.DestPage);
        // A page that sends no query has nothing to be late. The rule must still be taken back
        // before going on, or it would hold the requests of the next page.
        if (!Holds()) {
            server.Behave();
            continue;
        }
        Visit("AboutPage");
        ReleaseAll();
        // The answers have arrived by now and must not bring the left page back.
        EXPECT_EQ(client.CurrentPageName(), "AboutPage");
    }
    // The client goes on working.
    client.Open("CustomerPage", customerId);
    EXPECT_EQ(TextOf("Name"), Field("KorvaneCustomer", "Name", customerId));
}

/// Where a button was when it was first painted, in the window's coordinates.
class FirstPaint : public QObject
{
public:
    // Installed on the application, the filter sees the events of all widgets, including a dialog
    // that does not exist yet.
    explicit FirstPaint(QString text) : m_text(std::move(text)) { qApp->installEventFilter(this); }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    FirstPaint(const FirstPaint&) = delete;
    FirstPaint& operator=(const FirstPaint&) = delete;

    std::optional<QRect> place;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* button = qobject_cast<const QPushButton*>(watched);
        // The first paint fixes the place and later ones are ignored. The place is relative to the
        // window, so moving the whole window does not count as a change.
        if (!place && event->type() == QEvent::Paint && button && button->text() == m_text)
            place = QRect(button->mapTo(button->window(), QPoint()), button->size());
        // False passes the event on; the filter only watches.
        return false;
    }

private:
    QString m_text;
};

TEST_F(SlowServer, EveryKindOfRequestThatTheServerKeepsWaitingSaysSoUntilTheAnswerComes)
{
    SetDelayScale(0.1);
    // Looked up anew at each call, since the note may not exist before the server has been silent
    // for a while.
    const auto note = [&] { return client.shell->findChild<Notice*>("serverSilence"); };
    const auto noteShows = [&] { return note() && note()->isVisible(); };
    QTemporaryDir directory;
    const QString file = directory.filePath("bericht.pdf");
    // The temporary QFile closes at the end of the statement and leaves an empty file for the
    // upload.
    QFile(file).open(QIODevice::WriteOnly);
    // Each entry has a name for the failure message, the requests to hold and the action that
    // sends one.
    const std::tuple<const char*, RequestMatch, std::function<void()>> kinds[] = {
        {"a list", Command("QUERY", "KorvaneCustomer"), [&] { Visit("CustomerPage"); }},
        {"one record", Command("QUERY"), [&] { Detach(Table::Get<KorvaneCustomer>(customerId)); }},
        {"a write", AnyWrite(), [&] { Fill("Name2", "Filiale Geest"); }},
        {"the board", Command("QUERY", "KorvaneOrderItem"), [&] { Visit("OrderPlannerPage"); }},
        {"the automatic planner", Command("QUERY"), [&] { Visit("OrderAutoPlannerPageVer2"); }},
        {"an upload", Command("FILE_POST"), [&] { Detach(FileService::SendFileToServer(file, "KORFILE_0")); }},
    };
    for (const auto& [name, match, ask] : kinds) {
        SCOPED_TRACE(name);
        // Only the write needs an open editor. It is opened before the rule is set, so that its
        // own reading is not disturbed. The string_view makes this a comparison of text and not of
        // pointers.
        if (std::string_view(name) == "a write")
            client.Open("CustomerPage", customerId);
        server.Hold(match);
        ask();
        ASSERT_TRUE(Holds());
        // Has to end the test on failure, as the next check uses the note without asking whether
        // it exists.
        ASSERT_TRUE(Eventually(noteShows, 5s));
        EXPECT_THAT(note()->text().toStdString(), testing::AllOf(testing::HasSubstr(server.Url().toStdString()),
                                                                 testing::HasSubstr("nicht geantwortet")));
        ReleaseAll();
        EXPECT_TRUE(Eventually([&] { return !noteShows(); }));
        // Leaves the page, so that the next kind starts from the same place.
        Visit("AboutPage");
        SettleWidgets();
    }
}

TEST_F(SlowServer, WhileTheDialogOfALostConnectionAsksTheNoteGivesWayAndTheDialogStandsStill)
{
    SetDelayScale(0.1);
    const auto noteShows = [&] {
        const auto* note = client.shell->findChild<Notice*>("serverSilence");
        return note && note->isVisible();
    };
    // Must exist before the dialog opens, or its first paint would be missed.
    const FirstPaint keepTrying("Weiter versuchen");
    server.Stop();
    // Kept and not awaited: the same request runs through the note, the dialog and the second
    // round of trying, and gives its count at the end.
    const Task<int> count = Table::Count<KorvaneCustomer>();
    ASSERT_TRUE(Eventually(noteShows, 5s));
    WaitForDialog(server.Url());
    EXPECT_FALSE(noteShows());
    // What the user first saw of the dialog is where its button stays.
    SettleWidgets();
    // Gives a late layout time to move the button before its place is compared with the first one.
    QTest::qWait(300);
    const QPushButton* button = nullptr;
    for (const QPushButton* each : TopDialog()->findChildren<QPushButton*>())
        button = each->text() == "Weiter versuchen" ? each : button;
    // Both are needed below: the button as it stands now and the place where it was first painted.
    ASSERT_TRUE(button && keepTrying.place);
    EXPECT_EQ(QRect(button->mapTo(button->window(), QPoint()), button->size()), *keepTrying.place);
    // The request still has no answer, so the note could come back after a while. It must not as
    // long as the dialog asks.
    QTest::qWait(300);
    EXPECT_FALSE(noteShows());

    // Kept trying, the client says again how long it has waited, until the server is back.
    AnswerMessage();
    EXPECT_TRUE(Eventually(noteShows, 5s));
    server.Start();
    EXPECT_GT(Await(count), 0);
    EXPECT_TRUE(Eventually([&] { return !noteShows(); }));
}

TEST_F(SlowServer, ADialogThatIsClosedWhileItStillReadsEndsQuietly)
{
    client.Open("AboutPage");
    // Read before queries are held, so that just the dialog's own reading gets stuck.
    const auto customer = Stored<KorvaneCustomer>(customerId);
    server.Hold(Command("QUERY"));
    Detach(RecordRegistry::OpenInDialog(customer));
    WaitForDialog();
    ASSERT_TRUE(Holds());
    Click("btnClose");
    EXPECT_TRUE(Eventually([] { return TopDialog() == nullptr; }));
    ReleaseAll();
    // The late answers belong to a closed dialog and must not bring up another one, such as an
    // error message.
    EXPECT_EQ(TopDialog(), nullptr);
}

TEST_F(SlowServer, AnEditorThatIsLeftOrClosedWhileItSavesKeepsWhatWasTyped)
{
    client.Open("CustomerPage", customerId);
    server.Hold(AnyWrite());
    Fill("Name2", "Filiale Hafen");
    ASSERT_TRUE(Holds());
    // The write is stuck while the page is left, so the text can reach the table only if the save
    // outlives the page.
    Visit("AboutPage");
    SettleWidgets();
    ReleaseAll();
    EXPECT_EQ(Field("KorvaneCustomer", "Name2", customerId), "Filiale Hafen");

    // The window waits for a save that is still going.
    client.Open("CustomerPage", customerId);
    server.Delay(AnyWrite(), 1s);
    Type("Name2", "Filiale Deich");
    client.shell->close();
    // The table is read right after the window has gone, without further waiting: the save, a
    // second late, must be finished by then.
    EXPECT_TRUE(Eventually([&] { return !client.shell->isVisible(); }));
    EXPECT_EQ(Field("KorvaneCustomer", "Name2", customerId), "Filiale Deich");
}

TEST_F(SlowServer, TheWindowClosesWhileAPageStillReadsAndItsAnswersComeAfterItsEnd)
{
    server.Hold(Command("QUERY"));
    Visit("OrderPlannerPage");
    ASSERT_TRUE(Holds());
    client.shell->close();
    EXPECT_TRUE(Eventually([&] { return !client.shell->isVisible(); }));
    // Destroys the window while its requests are still held. The answers released next find no
    // page, and the test passes if nothing breaks on them.
    client.shell.reset();
    ReleaseAll();
}

TEST_F(SlowServer, ACompanySwitchWhilePagesStillReadDropsThemQuietly)
{
    const auto other = Add<KorvaneCompany>({{&KorvaneCompany::Name, "Zweite GmbH"}});
    // The role gets a row for the current company as well as for the new one, so both belong to
    // it.
    Add<KorvaneCompany2Role>(
        {{&KorvaneCompany2Role::RoleId, Generell::RoleId}, {&KorvaneCompany2Role::CompanyId, Generell::CompanyId}});
    Add<KorvaneCompany2Role>(
        {{&KorvaneCompany2Role::RoleId, Generell::RoleId}, {&KorvaneCompany2Role::CompanyId, other->Id}});
    // Holds the queries for order items alone. The switch has to read as well and would get stuck
    // if all queries were held.
    server.Hold(Command("QUERY", "KorvaneOrderItem"));
    Visit("OrderPlannerPage");
    ASSERT_TRUE(Holds());
    Click("textBlockCompany");
    DoubleClickRow("listBox", "Zweite GmbH");
    EXPECT_TRUE(Eventually([&] { return Generell::CompanyId == other->Id; }));
    ReleaseAll();
    EXPECT_EQ(TextOf("textBlockCompany"), "Zweite GmbH");
    // The same page opens once more in the new company, now with its answers coming normally.
    client.Open("OrderPlannerPage");
}

TEST_F(SlowServer, ASaveDuringAnOutageIsNotShownAsSavedUntilTheServerHasIt)
{
    SetDelayScale(0.01);
    client.Open("CustomerPage", customerId);
    const QString before = Field("KorvaneCustomer", "Name2", customerId);
    server.Stop();
    Fill("Name2", "Filiale Moor");
    WaitForDialog(server.Url());
    EXPECT_THAT(VisibleText(client.shell.get()).toStdString(), testing::HasSubstr("Wird gespeichert"));
    server.Start();
    // The server runs again, but the dialog is still unanswered, so the old value has to be there.
    // The save goes out after the answer.
    EXPECT_EQ(Field("KorvaneCustomer", "Name2", customerId), before);
    AnswerMessage();
    Await(RecordSaver::WhenIdle());
    EXPECT_EQ(Field("KorvaneCustomer", "Name2", customerId), "Filiale Moor");
    EXPECT_THAT(VisibleText(client.shell.get()).toStdString(), testing::Not(testing::HasSubstr("Wird gespeichert")));

    // A page that is left during a second outage, which is retried without asking, still hands its save on.
    server.Stop();
    Fill("Name2", "Filiale Marsch");
    Visit("OrdersPage");
    // The outage has to end before a dialog comes up, since nobody answers one here.
    QTest::qWait(200);
    server.Start();
    Await(RecordSaver::WhenIdle());
    Settle();
    EXPECT_EQ(Field("KorvaneCustomer", "Name2", customerId), "Filiale Marsch");
    EXPECT_EQ(client.CurrentPageName(), "OrdersPage");
}

TEST_F(SlowServer, APlanThatMeetsAnOutageGoesOnWhenTheServerIsBack)
{
    // Nothing is misplanned at the start, so whatever the same check finds at the end comes from
    // this plan.
    ASSERT_EQ(MisplannedOrders(server), QStringList());
    SetDelayScale(0.01);
    const int orderId = server.Value("SELECT min(Id) FROM KorvaneOrders WHERE OrderState = 1").toInt();
    // The start lies four weeks ahead at 8 * 60 = 480 minutes after midnight, which is 08:00.
    const planning::Drop drop{.orderId = orderId,
                              .employee = Table::korvaneEmployees.front(),
                              .start = LocalTime::Now().Date().AddDays(28).AddMinutes(8 * 60),
                              .emergency = true};
    // The server stops while the insert is unanswered, so the client cannot know whether the item
    // was stored. The count of 1 at the end shows that trying again neither lost nor doubled it.
    server.Hold(Nth(1, Command("INSERT", "KorvaneOrderItem")));
    const Task<planning::DropResult> planned = planning::DropOrder(drop, std::make_shared<ScriptedPrompts>());
    ASSERT_TRUE(Holds());
    server.Stop();
    WaitForDialog(server.Url());
    server.Start();
    AnswerMessage();
    EXPECT_TRUE(Await(planned).done);
    EXPECT_EQ(MisplannedOrders(server), QStringList());
    EXPECT_EQ(server.Value(QString("SELECT count(*) FROM KorvaneOrderItem WHERE OrderId = %1").arg(orderId)), "1");
}

TEST_F(SlowServer, APlanWhoseSaveMeetsAnOutageIsWholeWhenTheServerIsBack)
{
    ASSERT_EQ(MisplannedOrders(server), QStringList());
    SetDelayScale(0.01);
    Planning run;
    run.employees = Table::korvaneEmployees;
    const auto open = Await(Table::Select<KorvaneOrders>(Where(&KorvaneOrders::OrderState, OrderStateId::New)));
    // Takes at most 40 orders: of 60 open ones the first 40, of 25 all 25.
    run.orders.assign(open.begin(), open.begin() + std::min<qsizetype>(open.size(), 40));
    const LocalTime today = LocalTime::Now().Date();
    Await(run.CreateTimeLines(today, today.AddDays(28)));
    Await(run.AssignAllOrders());
    // The rule below waits for the fifth insert, so more than five orders must have found a place;
    // with fewer it would hold nothing.
    ASSERT_GT(run.resultOrders.size(), 5);

    // The server stops while it holds the answer to the fifth order's item; the others are on their way meanwhile.
    server.Hold(Nth(5, Command("INSERT", "KorvaneOrderItem")));
    const Task<planning::PlanSaved> saving = planning::SavePlan(run.resultOrders, today.AddDays(28), true);
    ASSERT_TRUE(Holds());
    server.Stop();
    WaitForDialog(server.Url());
    server.Start();
    AnswerMessage();
    const planning::PlanSaved saved = Await(saving);

    EXPECT_EQ(MisplannedOrders(server), QStringList());
    // Orders may be refused, but none may drop out: saved and refused ones add up to those handed
    // in.
    EXPECT_EQ(saved.saved.size() + saved.refused.size(), run.resultOrders.size());
    EXPECT_EQ(Field("KorvaneSimulation", "State", saved.simulationId), QString::number(planning::RunState::Open));
    for (const KorvaneOrdersPtr& order : saved.saved) {
        // One item for each saved order: 0 would be a lost insert, 2 a repeated one.
        EXPECT_EQ(server.Value(QString("SELECT count(*) FROM KorvaneOrderItem WHERE OrderId = %1").arg(order->Id)), "1")
            << order->OrderNumber.toStdString();
    }
}

} // namespace
} // namespace korvane
