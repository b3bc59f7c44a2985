#pragma once

#include "server/Backend.h"

#include <thread>

namespace korvane::server {

/// Works off the rows of KorvaneEmailBatch in a thread of its own, every few seconds.
class MailQueue
{
public:
    explicit MailQueue(Backend& backend);

    /// Sends the oldest queued mail, or puts it into the outbox, and stores the outcome. False when none is waiting.
    static bool DeliverNext(Backend& backend);

private:
    std::jthread m_thread;
};

} // namespace korvane::server
