#include "store/tables/crm/KorvaneChat.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "support/DispatcherSteps.h"
#include "support/WindowTest.h"
#include "ui/EmptyState.h"

#include <QListView>
#include <QToolButton>

namespace korvane {

namespace {

using Order = KorvaneOrders;

/// Clicks the record's name at the top of a message.
void ClickLabelOf(int row)
{
    auto* list = Find<QListView>("ListViewChat");
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    Click(list->viewport(), rect.topLeft() + QPoint(24, 16));
}

void ClickMessage(int row)
{
    auto* list = Find<QListView>("ListViewChat");
    Click(list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
}

class ChatJourney : public DemoTest
{
public:
    ChatJourney() { ClientWindow::MarkTablesChecked(); }

    /// Signs in as the dispatcher, opens the board and the chat of a new order, and returns that order's topic.
    ChatTopic OpenTheBoardWithTheChatOfANewOrder()
    {
        const KorvaneOrdersPtr order = All<Order>(Where(&Order::OrderState, int(OrderStateId::New))).front();
        const ChatTopic topic{"KorvaneOrders", order->Id, order->OrderNumber};
        client.emplace(server);
        client->SignIn("dispo");
        OpenBoard(*client);
        Await(client->shell->ShowChat(topic));
        Settle();
        return topic;
    }

    std::optional<ClientWindow> client;
};

TEST_F(ChatJourney, AFlagIsToldAndAColleagueSeesItReadsItAndAnswers)
{
    server.Sql("UPDATE KorvaneChat SET Accepted = 1");
    const KorvaneOrdersPtr order =
        All<Order>(Where(&Order::OrderState, int(OrderStateId::New)).And(&Order::BoolProperty1, false)).front();
    client.emplace(server);
    client->SignIn("admin");
    client->Open("OrdersPage", order->Id);
    Choose("flieView", "Kategorien");
    Click("CheckBoxProp1");
    Settle();
    EXPECT_TRUE(Stored(order)->BoolProperty1);

    client.reset();
    client.emplace(server);
    client->SignIn("dispo");
    EXPECT_TRUE(Eventually([] { return Find("ChatSymbol")->toolTip().contains("neue"); }));
    SaveScreenshot(client->shell.get(), "chat-symbol-red");
    Click("ChatSymbol");
    Settle();
    auto* list = Find<QListView>("ListViewChat");
    const int last = list->model()->rowCount() - 1;
    ASSERT_GE(last, 0);
    EXPECT_THAT(list->model()->index(last, 0).data().toString().toStdString(),
                testing::HasSubstr("Material vorhanden wurde gesetzt"));
    EXPECT_FALSE(FindVisible("TextBoxNewMessage"));

    ClickLabelOf(last);
    Settle();
    EXPECT_EQ(TextOf("TextBlockFilterText"), order->OrderNumber);
    ClickMessage(Find<QListView>("ListViewChat")->model()->rowCount() - 1);
    Settle();
    const auto told = All<KorvaneChat>(Where(&KorvaneChat::ChatText, "Material vorhanden wurde gesetzt"));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front()->Accepted);

    Type("TextBoxNewMessage", "Danke, ich plane den Einsatz für morgen.");
    Press(Qt::Key_Return);
    Settle();
    SaveScreenshot(client->shell.get(), "chat-answered");
    EXPECT_EQ(All<KorvaneChat>(Where(&KorvaneChat::ChatText, "Danke, ich plane den Einsatz für morgen.")
                                   .And(&KorvaneChat::ObjectId, order->Id))
                  .size(),
              1);
    EXPECT_TRUE(TextOf("TextBoxNewMessage").isEmpty());

    // A search of the messages that finds none names its term, and cleared it shows them again.
    const auto* empty = Find("ListViewChat")->findChild<EmptyState*>();
    ASSERT_TRUE(empty);
    Fill("chatControl/autoSuggestBox", "xyz");
    Click("chatControl/autoSuggestBox");
    Press(Qt::Key_Return);
    ASSERT_TRUE(Eventually([&] { return empty->isVisible(); }));
    EXPECT_EQ(empty->Text(), "Keine Treffer");
    EXPECT_EQ(empty->Hint(), "Für „xyz“ wurde nichts gefunden.");
    SaveScreenshot(client->shell.get(), "chat-nothing-found");
    Fill("chatControl/autoSuggestBox", "");
    ASSERT_TRUE(Eventually([&] { return !empty->isVisible(); }));
}

TEST_F(ChatJourney, TwoMessagesInARowBesideTheBoardKeepTheBoxAndLeaveTheBoardAlone)
{
    const ChatTopic topic = OpenTheBoardWithTheChatOfANewOrder();
    Click("TextBoxNewMessage");
    // The second is long, with a link that is wider than the pane: it is read whole in its bubble.
    const QStringList sent{
        "Material ist bestellt",
        "Kommt morgen früh mit der ersten Lieferung. Die Unterlagen liegen unter "
        "https://service.example.de/auftraege/lieferungen/2026-12-31/lieferschein-A-4711-und-A-4712.pdf, bitte vor "
        "dem Einsatz ausdrucken und dem Kunden zur Unterschrift vorlegen. Bei Rückfragen bitte im Lager anrufen, "
        "Durchwahl 212."};
    for (const QString& text : sent) {
        TypeKeys(text);
        Press(Qt::Key_Return);
        Settle();
        EXPECT_EQ(FocusedName(), "TextBoxNewMessage") << text.toStdString();
        EXPECT_EQ(TextOf("TextBoxNewMessage"), "");
    }
    SaveScreenshot(client->shell.get(), "chat-two-messages");
    QStringList stored;
    for (const auto& message : All<KorvaneChat>(Where(&KorvaneChat::ObjectId, topic.objectId)))
        stored << message->ChatText;
    EXPECT_THAT(stored, testing::IsSupersetOf(sent));
    // The letters and spaces went into the box, none to the board's switches.
    EXPECT_FALSE(Find<QToolButton>("togglebuttonTimer")->isChecked());
    EXPECT_TRUE(Find("listViewOrders")->isEnabled());
}

// At 1366 the chat lies over the board's right part: Escape closes it and the keys are back where they were on the
// page. Beside the page, at 1920, it covers nothing and stays.
TEST_F(ChatJourney, EscapeClosesTheChatThatLiesOverThePageAndGivesThePageItsFocusBack)
{
    const KorvaneOrdersPtr order = All<Order>(Where(&Order::OrderState, int(OrderStateId::New))).front();
    const ChatTopic topic{"KorvaneOrders", order->Id, order->OrderNumber};
    client.emplace(server);
    client->SignIn("dispo");
    OpenBoard(*client);
    for (const QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
        client->shell->resize(size);
        Settle();
        Find("listViewOrders")->setFocus(Qt::TabFocusReason);
        const QString pageFocus = FocusedName();
        Await(client->shell->ShowChat(topic));
        Settle();
        Click("TextBoxNewMessage");
        Press(Qt::Key_A, Qt::ControlModifier);
        TypeKeys("Bin gleich da");
        Press(Qt::Key_Escape);
        Settle();
        const bool over = size.width() < 1920;
        EXPECT_EQ(FindVisible("chatControl") == nullptr, over) << size.width();
        if (!over) {
            Click("ChatSymbol");
            continue;
        }
        EXPECT_EQ(FocusedName(), pageFocus);
        // What was typed waits in the box for the chat's return.
        Await(client->shell->ShowChat(topic));
        Settle();
        EXPECT_EQ(TextOf("TextBoxNewMessage"), "Bin gleich da");
    }
}

// Over the board at 1366 the chat hides its right part: Tab and Shift+Tab pass over what lies under it, so that a
// Space meant for what the user sees turns no switch that nobody sees. Once the chat is closed, Tab reaches it again.
TEST_F(ChatJourney, TabPassesOverWhatLiesUnderTheChat)
{
    OpenTheBoardWithTheChatOfANewOrder();
    QWidget* chat = Find("chatControl");
    const auto reached = [&](Qt::KeyboardModifiers modifiers) {
        QStringList names;
        QStringList hidden;
        for (int press = 0; press < 90; ++press) {
            Press(Qt::Key_Tab, modifiers);
            const QWidget* focus = QApplication::focusWidget();
            if (!focus)
                break;
            names << FocusedName();
            const QPoint centre = focus->mapTo(chat->window(), focus->rect().center());
            if (!chat->isAncestorOf(focus) && chat->geometry().contains(centre))
                hidden << FocusedName();
        }
        return std::pair(names, hidden);
    };
    Click("TextBoxNewMessage");
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        const auto [names, hidden] = reached(modifiers);
        EXPECT_EQ(hidden, QStringList()) << int(modifiers);
        EXPECT_TRUE(names.contains("TextBoxNewMessage") && names.contains("btnAdd")) << names.join(", ").toStdString();
    }
    Click("TextBoxNewMessage");
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(reached({}).first.contains("togglebuttonTimer"));
}

} // namespace

} // namespace korvane
