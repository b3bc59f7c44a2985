/*
 * Checks which messages a chat shows, when it takes new ones and how its control follows the
 * chosen record. Most tests read a ChatViewModel from the store, where a topic narrows the
 * messages to one record and no topic reads those of all records. The others drive a ChatControl,
 * which is given its topic through InitializeChat and is looked at after Settle. The store is
 * filled first in each case, since the models are read from it.
 */
#include "features/chat/ChatViewModel.h"
#include "features/chat/ChatControl.h"
#include "store/tables/crm/KorvaneChat.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "support/Driving.h"
#include "support/StoreTest.h"

#include <QLabel>

namespace korvane {

namespace {

using Chat = KorvaneChat;

struct ChatViewModelTest : StoreTest
{
    // The sender defaults to 7, the number that a later test signs in as, so that a message counts
    // as the user's own unless another sender is given.
    KorvaneChatPtr Message(int orderId, const QString& text, LocalTime created, int sender = 7)
    {
        return Add<Chat>({{&Chat::ObjectName, "KorvaneOrders"},
                          {&Chat::ObjectId, orderId},
                          {&Chat::ChatText, text},
                          {&Chat::SenderEmployee, sender},
                          {&Chat::Created, created}});
    }
};

TEST_F(ChatViewModelTest, TheNewestEightyAreShownOldestFirstAndOneSecondKeepsTheOrderOfWriting)
{
    const LocalTime noon(2026, 5, 4, 12, 0);
    // With the two messages below there are 100, so the oldest 20 fall away. "Nachricht 20" to
    // "Nachricht 97" fill the places 0 to 77, and the last two take 78 and 79.
    for (int minute = 0; minute < 98; ++minute)
        Message(1, QString("Nachricht %1").arg(minute), noon.AddMinutes(minute));
    Message(1, "zuerst", noon.AddMinutes(200));
    // Both messages carry the same time, so the time alone cannot order them.
    Message(1, "danach", noon.AddMinutes(200));

    const ChatViewModel model = Await(ChatViewModel::Read(std::nullopt));
    ASSERT_EQ(model.KorvaneChats.size(), 80);
    EXPECT_EQ(model.KorvaneChats.front()->ChatText, "Nachricht 20");
    EXPECT_EQ(model.KorvaneChats[78]->ChatText, "zuerst");
    EXPECT_EQ(model.KorvaneChats[79]->ChatText, "danach");
    // Without a topic there is no record that a new message could belong to.
    EXPECT_FALSE(model.TakesMessages());
}

TEST_F(ChatViewModelTest, AnOrderTakesMessagesOnlyWhileItIsUnderWay)
{
    for (const auto& [state, takes] : {std::pair{int(OrderStateId::New), true},
                                       {int(OrderStateId::Processing), true},
                                       {int(OrderStateId::SplitOrder), true},
                                       {int(OrderStateId::Backed), false},
                                       {int(OrderStateId::OnWayToCustomer), false},
                                       {int(OrderStateId::Pending), false}}) {
        const auto order = Add<KorvaneOrders>({{&KorvaneOrders::OrderState, state}});
        const ChatViewModel model = Await(ChatViewModel::Read(ChatTopicOf(*order)));
        EXPECT_EQ(model.TakesMessages(), takes) << state;
    }
    // An order that is gone takes none, and reading its chat does not fail.
    EXPECT_FALSE(Await(ChatViewModel::Read(ChatTopic{"KorvaneOrders", 999, "A-999"})).TakesMessages());
}

TEST_F(ChatViewModelTest, TheSearchIgnoresCaseAndStaysWithTheRecord)
{
    Message(1, "Schlüssel beim Nachbarn", LocalTime(2026, 5, 4, 9, 0));
    Message(2, "schlüssel liegt im Tresor", LocalTime(2026, 5, 4, 10, 0));
    // The topic's description is empty and the record is still found by its name and id. The
    // capital Ü has to match the small one, so folding only the letters A to Z would not be
    // enough.
    const auto found = Await(ChatViewModel::Read(ChatTopic{"KorvaneOrders", 1, ""}, "SCHLÜSSEL"));
    ASSERT_EQ(found.KorvaneChats.size(), 1);
    EXPECT_EQ(found.KorvaneChats.front()->ObjectId, 1);
    EXPECT_EQ(Await(ChatViewModel::Read(std::nullopt, "schlüssel")).KorvaneChats.size(), 2);
}

TEST_F(ChatViewModelTest, OwnMessagesAreNotAcknowledgedAndOpeningForAllForgetsTheRecord)
{
    Generell::EmployeeId = 7;
    const auto own = Message(1, "meine", LocalTime(2026, 5, 4, 9, 0));
    Await(ChatViewModel::SetAccepted(own));
    // Accepting one's own message must not even send a request; an unchanged row alone would not
    // show that.
    EXPECT_TRUE(server.Requests(Command("UPDATE")).empty());

    const auto order = Add<KorvaneOrders>({{&KorvaneOrders::OrderState, int(OrderStateId::New)}});
    ChatControl chat;
    // The order of these calls matters: first a record, then none, then a rebuild. A control that
    // kept the first topic would be filtered again after the rebuild.
    Await(chat.InitializeChat(ChatTopicOf(*order)));
    Await(chat.InitializeChat(std::nullopt));
    Await(chat.Rebuild());
    Settle();
    EXPECT_FALSE(chat.Model().IsFiltered());
}

TEST_F(ChatViewModelTest, TheFilterLineNamesTheRecordAsItsMessagesDo)
{
    const auto quiet = Add<KorvaneOrders>(
        {{&KorvaneOrders::OrderState, int(OrderStateId::New)}, {&KorvaneOrders::OrderNumber, "A-1"}});
    const auto talked = Add<KorvaneOrders>(
        {{&KorvaneOrders::OrderState, int(OrderStateId::New)}, {&KorvaneOrders::OrderNumber, "A-2"}});
    // Written while the order had another number.
    Add<Chat>({{&Chat::ObjectName, "KorvaneOrders"},
               {&Chat::ObjectId, talked->Id},
               {&Chat::ObjectDescription, "B-2"},
               {&Chat::ChatText, "Termin bestätigt"}});
    ChatControl chat;
    auto* label = chat.findChild<QLabel*>("TextBlockFilterText");

    Await(chat.InitializeChat(ChatTopicOf(*quiet)));
    Settle();
    EXPECT_FALSE(label->isHidden());
    // The line is visible but blank, although the order has the number "A-1": with no message
    // there is no description to take.
    EXPECT_EQ(label->text(), "");
    EXPECT_FALSE(chat.findChild<QWidget*>("TextBoxNewMessage")->isHidden());

    Await(chat.InitializeChat(ChatTopicOf(*talked)));
    Settle();
    // The text comes from the message's description "B-2" and not from the order's present number
    // "A-2".
    EXPECT_EQ(label->text(), "B-2");
}

} // namespace

} // namespace korvane
