#include "app/SignOut.h"

#include "store/Generell.h"
#include "store/ServerAccess.h"
#include "store/tables/orders/KorvaneOrders.h"

#include <QDeadlineTimer>

namespace korvane {
namespace {

using namespace std::chrono_literals;

Task<> WaitAtMost(std::chrono::milliseconds limit, std::function<bool()> isDone)
{
    for (const QDeadlineTimer deadline(limit); !isDone() && !deadline.hasExpired();)
        co_await Delay(10ms);
}

} // namespace

Task<> SignOut(Task<> saving)
{
    co_await WaitAtMost(3s, [&] { return saving.IsDone() && ServerAccess::PendingRequests() == 0; });
    constexpr auto lock = &KorvaneOrders::Locked4SimulationBy;
    const Task<int> release = Table::BulkSave<KorvaneOrders>(lock, 0, Where(lock, Generell::UserId));
    co_await WaitAtMost(2s, [&] { return release.IsDone(); });
}

} // namespace korvane
