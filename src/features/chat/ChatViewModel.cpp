/*
 * Reads the messages of one record or of all, writes new ones and stores acknowledgements. Read
 * first determines whether the topic still takes messages, then loads the newest ones and filters
 * them by the search text in memory. The signed-in employee from Generell is the sender of each
 * new message and also decides which messages count as one's own.
 */
#include "features/chat/ChatViewModel.h"

#include "store/Generell.h"
#include "store/OrderStateId.h"
#include "store/tables/crm/KorvaneChat.h"
#include "store/tables/orders/KorvaneOrders.h"

#include <QUuid>

namespace korvane {

namespace {

constexpr int MaxMessages = 80;

Task<Records<KorvaneChat>> GetKorvaneChatsAsync(FilterDef filter)
{
    // Sorting downwards makes the limit keep the newest messages, and reversing then puts the
    // oldest first. Of 200 messages numbered in order of time, 200 to 121 are read and 121 to 200
    // returned. Id settles the order of messages with the same time.
    auto messages = co_await Table::Select<KorvaneChat>(filter, "Created DESC, Id DESC", MaxMessages);
    std::ranges::reverse(messages);
    co_return messages;
}

// Records other than orders are never closed and cost no query. An order is open from New to
// Processing, both included, and also as SplitOrder.
Task<bool> IsClosedOrder(ChatTopic topic)
{
    if (topic.objectName != KorvaneOrders::StaticInfo().Name())
        co_return false;
    const int state = (co_await Table::Get<KorvaneOrders>(topic.objectId))->OrderState;
    const bool underWay = state >= OrderStateId::New && state <= OrderStateId::Processing;
    co_return !underWay && state != OrderStateId::SplitOrder;
}

// Names and the record's description count as well as the text, so a search for a colleague also
// finds what that person sent or accepted.
bool Mentions(const KorvaneChat& message, const QString& searchText)
{
    return std::ranges::any_of(
        std::array{message.ChatText, message.SenderEmployeeName, message.AcceptedByName, message.ObjectDescription},
        [&](const QString& text) { return text.contains(searchText, Qt::CaseInsensitive); });
}

} // namespace

Task<ChatViewModel> ChatViewModel::Read(std::optional<ChatTopic> topic, QString searchText)
{
    ChatViewModel model{.KorvaneChats = {}, .filterChat = topic};
    FilterDef filter;
    if (topic) {
        filter = Where(&KorvaneChat::ObjectName, topic->objectName).And(&KorvaneChat::ObjectId, topic->objectId);
        model.OrderIsReadonly = co_await IsClosedOrder(*topic);
    }
    model.KorvaneChats = co_await GetKorvaneChatsAsync(filter);
    // The search runs after the limit: a match older than the newest 80 messages is not found.
    if (!searchText.isEmpty())
        std::erase_if(model.KorvaneChats, [&](const auto& message) { return !Mentions(*message, searchText); });
    co_return model;
}

Task<KorvaneChatPtr> ChatViewModel::AddNewChat(QString text, QString objectName, int objectId,
                                               QString objectDescription)
{
    const auto message = std::make_shared<KorvaneChat>();
    message->guidId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    message->Created = LocalTime::Now();
    message->CompanyId = Generell::CompanyId;
    message->SenderEmployee = Generell::EmployeeId;
    message->ObjectName = objectName;
    message->ObjectId = objectId;
    message->ObjectDescription = objectDescription;
    message->ChatText = text;
    message->SenderEmployeeName = co_await Generell::EmployeeFullName();
    co_await message->Insert();
    co_return message;
}

Task<> ChatViewModel::SetAccepted(KorvaneChatPtr message)
{
    // Leaving an accepted message alone preserves the name and time of whoever acknowledged it
    // first.
    if (IsOwn(*message) || message->Accepted)
        co_return;
    // Fetched beforehand, so that the flag, the employee, the name and the time go out in a single
    // call.
    const QString name = co_await Generell::EmployeeFullName();
    co_await message->SaveValues({{&KorvaneChat::Accepted, true},
                                  {&KorvaneChat::AcceptedBy, Generell::EmployeeId},
                                  {&KorvaneChat::AcceptedByName, name},
                                  {&KorvaneChat::AcceptedDate, LocalTime::Now()}});
}

bool ChatViewModel::IsOwn(const KorvaneChat& message)
{
    return message.SenderEmployee == Generell::EmployeeId;
}

ChatTopic ChatTopicOf(const KorvaneOrders& order)
{
    return {order.Info().Name(), order.Id, order.OrderNumber};
}

Task<> PostToOrderChat(KorvaneOrdersPtr order, QString text)
{
    // Writes without asking for the order's state, so a closed order gets the message too.
    co_await ChatViewModel::AddNewChat(text, order->Info().Name(), order->Id, order->OrderNumber);
}

} // namespace korvane
