#include "planning/operations/SavePlan.h"

#include "core/Format.h"
#include "core/Lang.h"
#include "planning/operations/OrderItems.h"
#include "planning/operations/PlanningHelper.h"
#include "planning/operations/SimulationLocks.h"
#include "planning/operations/board/StoredRuns.h"
#include "store/Generell.h"
#include "store/WriteError.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneSimulation.h"

#include <chrono>
#include <deque>

namespace korvane::planning {
namespace {

/// Orders read in one request and then written side by side.
constexpr size_t BatchSize = 32;

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// How often a save writes its plan row again, so that a client of the same user elsewhere sees that it still runs.
constexpr auto BeatInterval = 1s;

/// The plans that this client is saving now; another client's are told apart by their state alone.
std::set<int>& SavesUnderWay()
{
    static std::set<int> ids;
    return ids;
}

struct SaveUnderWay
{
    explicit SaveUnderWay(int id) : id(id) { SavesUnderWay().insert(id); }
    ~SaveUnderWay() { SavesUnderWay().erase(id); }
    SaveUnderWay(const SaveUnderWay&) = delete;
    SaveUnderWay& operator=(const SaveUnderWay&) = delete;
    int id;
};

/// While a save runs, it writes its plan row at every beat, which moves the row's `Modified` on: a client of the same
/// user elsewhere sees by it that the save is still under way. The write changes nothing else, so that a last beat
/// after the end of the save does no harm.
class Heartbeat
{
public:
    explicit Heartbeat(KorvaneSimulationPtr plan) { Detach(Beat(std::move(plan), m_ended)); }
    ~Heartbeat() { *m_ended = true; }
    Heartbeat(const Heartbeat&) = delete;
    Heartbeat& operator=(const Heartbeat&) = delete;

private:
    static Task<> Beat(KorvaneSimulationPtr plan, std::shared_ptr<bool> ended)
    {
        try {
            while (true) {
                co_await Delay(BeatInterval);
                if (*ended)
                    co_return;
                co_await plan->SaveValues({});
            }
        } catch (const std::exception&) {
            // The save's own requests meet the same trouble and tell it.
        }
    }

    std::shared_ptr<bool> m_ended = std::make_shared<bool>(false);
};

/// The rows of the orders as they are stored now; an order that has gone is missing.
Task<QHash<int, KorvaneOrdersPtr>> StoredRows(std::vector<KorvaneOrdersPtr> orders)
{
    std::vector<int> ids;
    for (const KorvaneOrdersPtr& order : orders)
        ids.push_back(order->Id);
    if (ids.empty())
        co_return {};
    co_return co_await Table::GetByIds<KorvaneOrders>(std::move(ids));
}

/// The write of an order, under way.
struct OrderWrite
{
    KorvaneOrdersPtr order;
    Task<> write;
};

/// Waits for the write and tells the outcome whether it was saved or refused.
Task<> Answer(OrderWrite& write, PlanSaved& outcome)
{
    try {
        co_await write.write;
        outcome.saved.push_back(write.order);
    } catch (const WriteError& error) {
        outcome.refused.push_back(write.order);
        outcome.refusals << QString("%1: %2").arg(write.order->OrderNumberOrId(), MessageOf(error));
    }
}

KorvaneSimulationPtr NewPlanRow()
{
    const auto plan = std::make_shared<KorvaneSimulation>();
    plan->CompanyId = Generell::CompanyId;
    plan->OwnerId = Generell::UserId;
    plan->State = RunState::Saving;
    plan->Note = QStringList{Lang::GetString("planning"), Lang::GetString("of"), FormatTimeStamp(LocalTime::Now()),
                             Lang::GetString("by"), Generell::UserName}
                     .join(u' ');
    return plan;
}

/// The first items of an order and of the order that follows it are chained, and the ride home between them dropped.
Task<> LinkToChild(KorvaneOrdersPtr order)
{
    using Item = KorvaneOrderItem;
    if (order->ChildOrderId == 0)
        co_return;
    const OrderItemList items = co_await ItemsOfOrder(order->Id);
    const OrderItemList childItems = items.empty() ? OrderItemList() : co_await ItemsOfOrder(order->ChildOrderId);
    if (childItems.empty())
        co_return;
    const KorvaneOrderItemPtr item = items.front();
    const KorvaneOrderItemPtr child = childItems.front();
    co_await item->SaveValues({{&Item::ChildOrderItemId, child->Id},
                               {&Item::FollowingOrderItemId, child->Id},
                               {&Item::SupressHomeRide, true}});
    co_await child->SaveValues({{&Item::ParentOrderItemId, item->Id}, {&Item::PreviousOrderItemId, item->Id}});
}

/// An item of the plan's save, and not one of a day distribution, whose marker of another table may have the same id.
bool MadeBySave(const KorvaneOrderItem& item, const KorvaneSimulation& plan)
{
    return item.CreatedBy == plan.CreatedBy && item.Created >= plan.Created;
}

bool IsPlannable(int state)
{
    return state == OrderStateId::New || state == OrderStateId::StornoAndPlanNew ||
           state == OrderStateId::RejectRequested;
}

/// Where the save stopped between the item and the order's last write, the order is made part of the plan if the save
/// had planned it, and otherwise loses the item. True when the order now belongs to the plan.
Task<bool> MendOrder(KorvaneOrderItemPtr item, int planId)
{
    const KorvaneOrdersPtr order = item->Order;
    if (order->SimulationId == planId)
        co_return true;
    if (order->OrderState == OrderStateId::Planned && (co_await ItemsOfOrder(order->Id)).size() == 1) {
        co_await order->SaveValues({{&KorvaneOrders::SimulationId, planId}, {&KorvaneOrders::Locked4SimulationBy, 0}});
        co_return true;
    }
    // Not planned yet, or planned by somebody else beside the save's item. An order that has gone on from planned
    // keeps what it has.
    if (IsPlannable(order->OrderState) || order->OrderState == OrderStateId::Planned)
        co_await item->Remove();
    co_return false;
}

Task<> MendPlan(KorvaneSimulationPtr plan, SavesMended& mended)
{
    using Item = KorvaneOrderItem;
    OrderItemList items = co_await WithOrders(co_await Table::Select<Item>(Where(&Item::DistributedId, plan->Id)));
    std::erase_if(items, [&](const KorvaneOrderItemPtr& item) { return !MadeBySave(*item, *plan); });
    std::vector<KorvaneOrdersPtr> kept;
    for (const KorvaneOrderItemPtr& item : items) {
        const bool wasWhole = item->Order->SimulationId == plan->Id;
        if (co_await MendOrder(item, plan->Id)) {
            kept.push_back(item->Order);
            mended.completed += wasWhole ? 0 : 1;
        } else {
            ++mended.undone;
        }
    }
    // The links come last in a save, so any of them may be missing; making one again writes the same values.
    for (const KorvaneOrdersPtr& order : kept)
        co_await LinkToChild(order);
    if (kept.empty())
        co_await plan->Remove();
    else
        co_await plan->SaveValues({{&KorvaneSimulation::State, int(RunState::Open)}});
    ++mended.plans;
}

} // namespace

Task<PlanSaved> SavePlan(std::vector<KorvaneOrdersPtr> resultOrders, LocalTime lastDay, bool byFirstDay,
                         std::function<void(int done, int total)> progress)
{
    PlanSaved outcome;
    // The orders up to the last day; those taken off the board count on the progress but get nothing.
    // An order twice in the result is saved once: its two writes side by side would both pass the state test.
    std::vector<KorvaneOrdersPtr> lookedAt;
    QHash<int, bool> seen;
    for (const KorvaneOrdersPtr& order : resultOrders) {
        const LocalTime day = (byFirstDay ? order->RatingFirstQuarterDate : order->RatingLastQuarterDate).Date();
        if (day <= lastDay.Date() && !std::exchange(seen[order->Id], true))
            lookedAt.push_back(order);
    }
    // A plan without a single item would only stand in the list of plans to be sent.
    if (std::ranges::all_of(lookedAt, [](const KorvaneOrdersPtr& order) { return order->RemoveFromPlanningBoard; }))
        co_return outcome;

    const auto passedOver = int(
        std::ranges::count_if(lookedAt, [](const KorvaneOrdersPtr& order) { return order->RemoveFromPlanningBoard; }));
    const auto tell = [&] {
        if (progress)
            progress(passedOver + int(outcome.saved.size() + outcome.refused.size()), int(lookedAt.size()));
    };

    // The page that started the save may be left meanwhile, and frees the user's orders only after it.
    const LocksInUse holding;
    const KorvaneSimulationPtr plan = NewPlanRow();
    co_await plan->Insert();
    const SaveUnderWay underWay(plan->Id);
    const Heartbeat heartbeat(plan);
    outcome.simulationId = plan->Id;
    tell();

    // The orders do not depend on each other. A batch is read, then written side by side while the next one is read,
    // and the answers of a batch are taken in turn while the one after it is under way, so that the server always has
    // something to do.
    std::vector<KorvaneOrdersPtr> writable;
    std::ranges::copy_if(lookedAt, std::back_inserter(writable),
                         [](const KorvaneOrdersPtr& order) { return !order->RemoveFromPlanningBoard; });
    const auto batchAt = [&](size_t from) {
        const auto first = writable.begin() + qsizetype(std::min(from, writable.size()));
        return std::vector(first, writable.begin() + qsizetype(std::min(from + BatchSize, writable.size())));
    };
    std::deque<OrderWrite> writing;
    const auto takeAnswers = [&](size_t left) -> Task<> {
        for (; writing.size() > left; writing.pop_front()) {
            co_await Answer(writing.front(), outcome);
            tell();
        }
    };
    Task<QHash<int, KorvaneOrdersPtr>> nextRead = StoredRows(batchAt(0));
    for (size_t from = 0; from < writable.size(); from += BatchSize) {
        const QHash<int, KorvaneOrdersPtr> stored = co_await nextRead;
        for (const KorvaneOrdersPtr& order : batchAt(from)) {
            const KorvaneOrderItemPtr item = NewItemFor(*order);
            item->DistributedId = plan->Id;
            writing.push_back({order, StorePlannedOrder(order, item, plan->Id, stored.value(order->Id))});
        }
        nextRead = StoredRows(batchAt(from + BatchSize));
        co_await takeAnswers(BatchSize);
    }
    co_await takeAnswers(0);

    std::vector<std::pair<KorvaneOrdersPtr, Task<>>> links;
    for (const KorvaneOrdersPtr& order : outcome.saved) {
        if (order->ChildOrderId != 0)
            links.emplace_back(order, LinkToChild(order));
    }
    for (auto& [order, link] : links) {
        try {
            co_await link;
        } catch (const WriteError& error) {
            outcome.refusals << QString("%1: %2").arg(order->OrderNumberOrId(), MessageOf(error));
        }
    }
    co_await plan->SaveValues({{&KorvaneSimulation::State, int(RunState::Open)}});
    co_return outcome;
}

Task<SavesMended> MendInterruptedSaves()
{
    using R = KorvaneSimulation;
    const auto savingPlans = [] {
        return Table::Select<R>(Where(&R::State, int(RunState::Saving)).And(&R::OwnerId, Generell::UserId));
    };
    const Clock::time_point asked = Clock::now();
    std::vector<KorvaneSimulationPtr> plans = co_await savingPlans();
    std::erase_if(plans, [](const KorvaneSimulationPtr& plan) { return SavesUnderWay().contains(plan->Id); });
    SavesMended mended;
    if (plans.empty())
        co_return mended;

    // The same user may be saving on another machine right now: that save writes its plan row at every beat. Twice
    // the time that a request takes here, and more than a beat, shows whether it does.
    const auto roundTrip = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked);
    co_await Delay(2 * (BeatInterval + roundTrip));
    QHash<int, LocalTime> seen;
    for (const KorvaneSimulationPtr& plan : plans)
        seen.insert(plan->Id, plan->Modified);
    for (const KorvaneSimulationPtr& plan : co_await savingPlans()) {
        if (!seen.contains(plan->Id))
            continue;
        if (plan->Modified != seen[plan->Id])
            ++mended.stillSaving;
        else
            co_await MendPlan(plan, mended);
    }
    co_return mended;
}

} // namespace korvane::planning
