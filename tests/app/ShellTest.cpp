/*
 * Drives the main window of a client against a test server: signing in, moving by menu and
 * history, switching the company, the chat pane, a lost connection and closing. A test puts its
 * rows into the store, then calls SignIn, or Start and Submit where a company has to be picked
 * from a list. From there it works on widgets by name and checks the window, the stored rows or
 * the requests seen by the server. SavingPage stands in for a registered page so that leaving it
 * shows up as a write, and CountingChat records how the chat was opened.
 */
#include "ShellFixture.h"
#include "app/NavMenuListView.h"
#include "core/LocalSettings.h"
#include "features/orders/OrderPages.h"
#include "store/Globals.h"
#include "store/tables/crm/KorvaneCategory.h"
#include "store/tables/crm/KorvaneChat.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/Icons.h"
#include "ui/Inputs.h"

#include <QMenu>

namespace korvane {
namespace {

class Shell : public ShellFixture
{
public:
    void SignIn(ShellExtensions extensions = {})
    {
        Start(std::move(extensions));
        client->SignIn("anna");
    }

    // An empty text means that no menu entry is marked, as on the home dashboard.
    static QString MarkedEntry()
    {
        const auto marked = Find<NavMenuListView>("NavMenuList")->selectedItems();
        return marked.isEmpty() ? QString() : marked.first()->text();
    }

    // Added while the fixture is constructed, so the user exists before a test body starts the
    // client.
    KorvaneUserPtr anna = AddUser("anna", true);
};

/// Is kept between visits, and writes its input into a company's name when it is left.
class SavingPage : public Page
{
public:
    SavingPage()
    {
        // The input exists by now although it is declared further down, because member
        // initializers run before the constructor's body.
        SetKeptAlive(true);
        SetContent(m_input);
    }

    void OnNavigatedTo(int recordId) override { m_companyId = recordId; }
    Task<> OnLeaving() override
    {
        // This is no coroutine: the input is read at the call of OnLeaving, and the task of the
        // write is handed on for the caller to wait for.
        return Table::SaveValues<KorvaneCompany>(m_companyId, {{&KorvaneCompany::Name, m_input->text()}});
    }

private:
    QLineEdit* m_input = ui::LineEdit("input");
    int m_companyId = 0;
};

class CountingChat : public QWidget, public ChatPane
{
public:
    QWidget* Widget() override { return this; }
    Task<> Rebuild() override { co_return; }

    Task<> InitializeChat(std::optional<ChatTopic> topic) override
    {
        // A chat opened without a topic is noted as 0, one about order 12 as 12.
        openedFor << (topic ? topic->objectId : 0);
        co_return;
    }

    QList<int> openedFor;
};

TEST_F(Shell, NavigatesByMouseAndKeysAndFindsTheWayBack)
{
    SignIn({.hasHomeDashboard = []() -> Task<bool> { co_return true; }});
    EXPECT_EQ(client->CurrentPageName(), "CompanyDashboard");
    ClickRow("NavMenuList", "Kunden");
    ClickRow("NavMenuList", "Kunden");
    SaveScreenshot(client->shell.get(), "shell");
    // The keys go on from the clicked row: one down from "Kunden" is the entry that opens
    // ServiceObjectPage.
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(client->CurrentPageName(), "ServiceObjectPage");

    client->Open("OrderSchedulerPage");
    client->Open("OrdersPage");
    // Four steps lead back from OrdersPage to the first page: this one by keyboard, then three by
    // button. The dashboard at the end has no menu entry, so the mark is empty there.
    Press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(MarkedEntry(), "Serviceobjekt");
    Click("btnGoBack");
    Click("btnGoBack");
    EXPECT_EQ(MarkedEntry(), "Kunden");
    Click("btnGoBack");
    EXPECT_EQ(MarkedEntry(), "");
    EXPECT_FALSE(client->shell->CanGoBack());

    for (const NavMenuItem& item : ModuleMenu())
        EXPECT_TRUE(ui::IconExists(item.Icon)) << item.Icon.toStdString();
}

TEST_F(Shell, RemembersAClosedMenu)
{
    SignIn();
    Click("TogglePaneButton");
    // Start runs a second time here, so the closed menu has to come from something that outlasts
    // the first sign-in.
    SignIn();
    EXPECT_EQ(FindVisible("btnHome"), nullptr);
    client->Open("AboutPage");
    SaveScreenshot(client->shell.get(), "shell-narrow");
}

TEST_F(Shell, ACompanySwitchDropsThePagesAndReadsTheNewStaff)
{
    // With two companies for the role, signing in stops at a list. That is why this test submits
    // the name and picks a row instead of calling SignIn.
    const int north = AssignCompany(anna->RoleId, "Nord");
    const int south = AssignCompany(anna->RoleId, "Süd");
    Add<KorvaneEmployee>({{&KorvaneEmployee::CompanyId, south}});
    Start();
    PageRegistry::Add<SavingPage>("CompanyPage");
    client->Submit("anna");
    DoubleClickRow("listBox", "Nord");
    client->WaitUntilSignedIn();
    // The QPointer becomes null when the page is destroyed, which is how the end of the test sees
    // that the switch dropped it.
    const QPointer kept = client->Open("CompanyPage", north);
    Type("input", "Nordost");
    // Leaving the page writes "Nordost", which the company list below must already show. The page
    // itself survives, so opening it again returns the same object.
    client->Open("OrdersPage");
    EXPECT_EQ(client->Open("CompanyPage", north), kept);

    Click("textBlockCompany");
    EXPECT_EQ(RowsOf("listBox"), QStringList({"Nordost", "Süd"}));
    // Opening the list changes nothing yet; the company changes once a row is chosen.
    EXPECT_EQ(Generell::CompanyId, north);
    DoubleClickRow("listBox", "Süd");
    // The one employee that was added belongs to "Süd", so a size of 1 shows that the staff was
    // read for the new company.
    EXPECT_TRUE(Eventually([&] { return !kept && Table::korvaneEmployees.size() == 1; }));
    EXPECT_EQ(Generell::CompanyId, south);
    EXPECT_EQ(TextOf("textBlockCompany"), "Süd");
    EXPECT_FALSE(client->shell->CanGoBack());
}

TEST_F(Shell, AfterACompanySwitchTheOrderEditorOffersTheNewCompanysCategories)
{
    using C = KorvaneCategory;
    const int north = AssignCompany(anna->RoleId, "Nord");
    const int south = AssignCompany(anna->RoleId, "Süd");
    std::map<int, int> orderOf;
    // Gives each company one category and one order, so a category of the wrong company in the
    // menu is noticed at once.
    for (const auto& [company, category] : {std::pair{north, "Zugang"}, {south, "Schadensart"}}) {
        Add<C>({{&C::Name, category}, {&C::ObjectName, "KorvaneOrders"}, {&C::CompanyId, company}});
        orderOf[company] = Add<KorvaneOrders>({{&KorvaneOrders::OrderNumber, category},
                                               {&KorvaneOrders::CompanyId, company},
                                               {&KorvaneOrders::OrderState, int(OrderStateId::New)}})
                               ->Id;
    }
    Start();
    RegisterOrderPages();
    client->Submit("anna");
    DoubleClickRow("listBox", "Nord");
    client->WaitUntilSignedIn();

    const auto offered = [&](int company) {
        client->Open("OrdersPage", orderOf[company]);
        Choose("flieView", "Kategorien");
        Click("TextBlockAdd");
        Click("TextBlockCategoryName");
        QMenu* menu = nullptr;
        // The menu may open some events after the click, so it is awaited. EXPECT is needed
        // because ASSERT cannot be used in a lambda that returns a value; a missing menu then
        // yields an empty list, which fails the comparison too.
        EXPECT_TRUE(Eventually([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
        QStringList texts;
        for (const QAction* action : menu ? menu->actions() : QList<QAction*>())
            texts << action->text();
        // An open popup would take the clicks that follow. The texts are copied before, while its
        // actions are certain to exist.
        if (menu)
            menu->close();
        return texts;
    };
    const auto switchTo = [&](const QString& name, int company) {
        Click("textBlockCompany");
        DoubleClickRow("listBox", name);
        EXPECT_TRUE(Eventually([&] { return Generell::CompanyId == company; }));
        Settle();
    };

    EXPECT_EQ(offered(north), QStringList({"Zugang"}));
    // As the planning board leaves it.
    Globals::CurrentKorvaneCompany = Stored<KorvaneCompany>(north);
    switchTo("Süd", south);
    EXPECT_FALSE(Globals::CurrentKorvaneCompany);
    EXPECT_EQ(offered(south), QStringList({"Schadensart"}));
    switchTo("Nord", north);
    EXPECT_EQ(offered(north), QStringList({"Zugang"}));
}

TEST_F(Shell, SignalsChatMessagesOfOthers)
{
    SetDelayScale(0.002);
    auto* chat = new CountingChat;
    SignIn({.makeChatPane = [chat] { return chat; }});
    EXPECT_EQ(Find("ChatSymbol")->toolTip(), "Chat");
    Add<KorvaneChat>({{&KorvaneChat::SenderEmployee, 7}});
    EXPECT_TRUE(Eventually([] { return Find("ChatSymbol")->toolTip().contains("neue"); }));

    // The first click opens the pane without a topic, the second hides it. Together with ShowChat
    // that makes the list 0, 12: hiding adds no entry.
    Click("ChatSymbol");
    Click("ChatSymbol");
    EXPECT_FALSE(chat->isVisible());
    Await(Navigator::Current().ShowChat(ChatTopic{"KorvaneOrders", 12}));
    EXPECT_TRUE(chat->isVisible());
    EXPECT_EQ(chat->openedFor, QList({0, 12}));
}

TEST_F(Shell, AsksAfterSevenFailuresAndGoesOnWhenTheServerIsBack)
{
    SignIn();
    SetDelayScale(0.01);
    server.Stop();
    // The request is started but not awaited, so it is still pending when the dialog comes up. It
    // finishes with 1, the user of the fixture, after the server runs again and the dialog is
    // answered.
    const auto request = Table::Count<KorvaneUser>();
    WaitForDialog(server.Url());
    SaveScreenshot(client->shell.get(), "connection-lost");
    server.Start();
    AnswerMessage();
    EXPECT_EQ(Await(request), 1);
}

TEST_F(Shell, ClosingSavesThePageAndReleasesTheUsersLocks)
{
    constexpr auto lock = &KorvaneOrders::Locked4SimulationBy;
    const auto mine = Add<KorvaneOrders>({{lock, anna->Id}});
    const auto theirs = Add<KorvaneOrders>({{lock, anna->Id + 1}});
    const auto company = Add<KorvaneCompany>();
    SignIn();
    PageRegistry::Add<SavingPage>("CompanyPage");
    client->Open("CompanyPage", company->Id);
    Type("input", "Zuletzt getippt");
    client->shell->close();
    // The stored values are read after the window has closed, since the page's save and the
    // release of the locks belong to closing.
    ASSERT_TRUE(Closes());

    EXPECT_EQ(Stored(company)->Name, "Zuletzt getippt");
    EXPECT_EQ(Stored(mine)->Locked4SimulationBy, 0);
    EXPECT_EQ(Stored(theirs)->Locked4SimulationBy, anna->Id + 1);
}

TEST_F(Shell, ARefusedLastSaveIsToldBeforeTheWindowCloses)
{
    SignIn();
    PageRegistry::Add<SavingPage>("CompanyPage");
    client->Open("CompanyPage", Add<KorvaneCompany>()->Id);
    // Set after the company was added, so that the first write it meets is the page's save and not
    // the test's own.
    server.Refuse(Nth(1, AnyWrite()));
    client->shell->close();
    WaitForDialog("nicht gespeichert");
    Settle();
    // The window has to stay while the message is open, and goes once it is answered.
    EXPECT_TRUE(client->shell->isVisible());
    AnswerMessage();
    EXPECT_TRUE(Closes());
}

TEST_F(Shell, ClosesAtTheLoginAndWithoutAnAnswer)
{
    Start();
    server.ClearRequests();
    EXPECT_TRUE(client->shell->close());
    Settle();
    EXPECT_TRUE(server.Requests().isEmpty());

    SignIn();
    // These writes are not released again, so the window has to close without their answers.
    server.Hold(AnyWrite());
    client->shell->close();
    EXPECT_TRUE(Closes());
}

} // namespace
} // namespace korvane
