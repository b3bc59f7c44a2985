#pragma once

#include "core/Task.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <stdexcept>

// For tests and benchmarks only: the program itself never runs a nested event loop.
namespace korvane {

/// Runs the event loop until the condition holds. False if it still does not after the time limit.
template <class Condition>
[[nodiscard]] bool Eventually(Condition condition, std::chrono::seconds limit = std::chrono::seconds(30))
{
    QTimer wakeUp;
    wakeUp.start(5);
    for (const QDeadlineTimer deadline(limit); !condition();) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

/// Runs the event loop until a task or handler has ended, and gives its value or throws its exception.
template <class T>
T Await(const detail::Awaitable<T>& work)
{
    if (!Eventually([&] { return work.IsDone(); }, std::chrono::seconds(200)))
        throw std::runtime_error("The awaited work did not end.");
    return work.await_resume();
}

} // namespace korvane
