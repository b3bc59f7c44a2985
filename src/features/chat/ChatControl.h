#pragma once

#include "core/Handler.h"
#include "features/chat/ChatViewModel.h"
#include "ui/Navigator.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace korvane {

class ChatList;

/// The chat pane of the shell: the newest messages about all records, or about one, with a search, and a box for a new
/// message while the chat shows one record that takes messages. A click on a colleague's message acknowledges it; a
/// click on the record named in a message shows that record's messages.
class ChatControl : public QWidget, public ChatPane
{
    Q_OBJECT

public:
    ChatControl();

    QWidget* Widget() override { return this; }
    Task<> InitializeChat(std::optional<ChatTopic> topic) override;
    /// Opens the chat again for what it was opened with last.
    Task<> Rebuild() override { return InitializeChat(m_current); }

    const ChatViewModel& Model() const { return m_model; }

private:
    Handler Show(std::optional<ChatTopic> topic, QString searchText);
    Handler Send();
    Handler Acknowledge(KorvaneChatPtr message);
    /// `searched`: the text that found the messages, empty for all of them.
    void ShowModel(ChatViewModel model, const QString& searched = {});

    /// What the chat was opened with; none for all messages.
    std::optional<ChatTopic> m_current;
    ChatViewModel m_model;
    ChatList* m_list;
    QLabel* m_filterText;
    QWidget* m_filterLine;
    QLineEdit* m_search;
    QLineEdit* m_input;
    LatestLoad m_load;
};

} // namespace korvane
