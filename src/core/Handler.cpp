/*
 * Decides whether a coroutine's work has been overtaken, by its own load counter or by any caller
 * up the chain, and ends it with an Abandoned exception.
 */
#include "core/Handler.h"

#include "core/Error.h"
#include "core/Log.h"

namespace korvane::detail {

bool Guard::IsOvertaken() const
{
    return (latestLoad && *latestLoad != load) || (caller && caller->IsOvertaken());
}

void Guard::Abandon(const std::function<void()>& takeResult, const char* origin) const
{
    try {
        // Fetching the result rethrows a failure that would otherwise be lost.
        takeResult();
    } catch (const std::exception& error) {
        if (latestLoad || IsOvertaken())
            Log::LogError(error, QString::fromUtf8(origin));
        else
            ReportError(error, QString::fromUtf8(origin));
    }
    throw Abandoned();
}

} // namespace korvane::detail
