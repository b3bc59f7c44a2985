#pragma once

#include "core/Task.h"

#include <QString>

#include <chrono>

namespace korvane {

/// What the store asks of the user. The shell installs its dialogs; this base serves programs without a window, where
/// a lost server becomes an error.
class StorePrompts
{
public:
    virtual ~StorePrompts();

    /// `text` names the server and `more` the failure. True to keep trying.
    virtual Task<bool> ConnectionLost(QString text, QString more);
    /// Ends when the message has been closed. The title and the detail text `more` may be empty.
    virtual Task<> ShowMessage(QString title, QString text, QString more);
    /// The oldest request to `server` has waited this long for its answer, and goes on waiting; 0 once none has
    /// waited long. Nothing needs to be done about it: the user is only told.
    virtual void ServerSilent(std::chrono::seconds waited, QString server);
    /// The user has been told `reason`. If this returns, the request that met it is never answered.
    virtual void EndApplication(const QString& reason);

    static StorePrompts& Current();
    /// Holds until others are installed or `prompts` is destroyed.
    static void Install(StorePrompts* prompts);
};

} // namespace korvane
