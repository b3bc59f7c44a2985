#pragma once

#include "store/RecordPtrs.h"
#include "store/Table.h"
#include "ui/Navigator.h"

namespace korvane {

/// What the chat shows: the newest messages about one record, or about all. A model is a value that is read as a whole,
/// so an overtaken read leaves nothing behind.
struct ChatViewModel
{
    /// The oldest first.
    Records<KorvaneChat> KorvaneChats;
    /// The record that the messages are about; none for all records.
    std::optional<ChatTopic> filterChat;
    /// The record is an order that is gone, or whose state takes no more messages.
    bool OrderIsReadonly = false;

    bool IsFiltered() const { return filterChat.has_value(); }
    bool TakesMessages() const { return IsFiltered() && !OrderIsReadonly; }

    /// Of the newest 80 messages, those that contain the search text.
    static Task<ChatViewModel> Read(std::optional<ChatTopic> topic, QString searchText = {});
    /// Writes a message of the signed-in employee. An open chat shows it after `Navigator::RebuildChat`.
    static Task<KorvaneChatPtr> AddNewChat(QString text, QString objectName, int objectId, QString objectDescription);
    /// Acknowledges a message of another employee; any other is left alone.
    static Task<> SetAccepted(KorvaneChatPtr message);

    static bool IsOwn(const KorvaneChat& message);
};

/// For `Navigator::ShowChat`.
ChatTopic ChatTopicOf(const KorvaneOrders& order);
/// Writes a message about an order. Call it once the change that it tells of has been stored.
Task<> PostToOrderChat(KorvaneOrdersPtr order, QString text);

} // namespace korvane
