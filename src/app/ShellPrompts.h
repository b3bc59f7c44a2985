#pragma once

#include "core/Error.h"
#include "store/StorePrompts.h"

#include <QPointer>

namespace korvane {

class Notice;

/// While it lives, the store's questions and all reported errors appear as dialogs.
class ShellPrompts : public StorePrompts
{
public:
    explicit ShellPrompts(std::function<void()> endApplication);
    ~ShellPrompts() override;

    Task<bool> ConnectionLost(QString text, QString more) override;
    Task<> ShowMessage(QString title, QString text, QString more) override;
    /// A line at the foot of the window says how long the server has kept the user waiting.
    void ServerSilent(std::chrono::seconds waited, QString server) override;
    void EndApplication(const QString& reason) override;

private:
    std::function<void()> m_endApplication;
    ErrorSink m_previousSink;
    QPointer<Notice> m_silence;
};

} // namespace korvane
