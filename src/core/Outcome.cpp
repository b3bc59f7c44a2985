/*
 * Ends shared work: resumes its waiters, passes a failure on to them, or reports one that nobody
 * took.
 */
#include "core/Outcome.h"

#include "core/Error.h"

#include <utility>

namespace korvane::detail {

Completion::~Completion()
{
    if (!m_failure || m_failureTaken)
        return;
    try {
        std::rethrow_exception(m_failure);
    } catch (const Abandoned&) {
    } catch (const std::exception& error) {
        ReportError(error, QString::fromUtf8(Origin()));
    }
}

void Completion::Finish()
{
    m_done = true;
    // The list is moved out first, because a resumed waiter may release the last share of this
    // object.
    for (const std::coroutine_handle<> waiter : std::exchange(m_waiters, {}))
        waiter.resume();
}

void Completion::RethrowFailure()
{
    m_failureTaken = true;
    if (m_failure)
        std::rethrow_exception(m_failure);
}

} // namespace korvane::detail
