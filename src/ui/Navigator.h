#pragma once

#include "core/Task.h"

#include <QString>

#include <optional>

class QWidget;

namespace korvane {

/// The record whose chat is shown.
struct ChatTopic
{
    QString objectName;
    int objectId = 0;
    QString description;
};

/// What the shell needs of the widget in its chat pane.
class ChatPane
{
public:
    virtual ~ChatPane() = default;

    virtual QWidget* Widget() = 0;
    /// Loads the chat of one record, or all chats.
    virtual Task<> InitializeChat(std::optional<ChatTopic> topic) = 0;
    /// Reloads what is shown.
    virtual Task<> Rebuild() = 0;
};

/// What features may ask of the window around them. The shell is the navigator while it lives; without one, as in a
/// test of a single widget, the requests do nothing. A test derives its own to see them.
class Navigator
{
public:
    Navigator();
    virtual ~Navigator();
    Q_DISABLE_COPY_MOVE(Navigator)

    /// The one that was constructed last.
    static Navigator& Current();

    /// Shows the page with this class name, and on it the record with this id. The user is told when the role lacks
    /// the right to the page.
    virtual void Navigate(const QString& pageName, int recordId = 0);
    virtual bool MayOpen(const QString& pageName) const;
    virtual bool CanGoBack() const;
    virtual void GoBack();

    /// Opens the chat pane and loads the chat of one record, or all chats.
    virtual Task<> ShowChat(std::optional<ChatTopic> topic = {});
    /// Lets an open chat pane show what has been posted meanwhile.
    virtual Task<> RebuildChat();
    virtual void HideChat();

private:
    Navigator* m_previous;
};

} // namespace korvane
