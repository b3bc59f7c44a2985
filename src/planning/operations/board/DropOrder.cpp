/*
 * Turns orders dropped on the board into planned items, in three ways: a whole order, a part of
 * one, or a batch that the engine distributes. A drop first passes the checks and questions of
 * CheckDrop; only then does RunCommand run the writing steps on a Transaction. Where the settings
 * want parts, DropOrder plans nothing and hands the order back, and PlanOrderPart carries on once
 * the minutes are known. Orders are read again after questions, so the steps work on the state the
 * last check saw.
 */
#include "planning/operations/board/DropOrder.h"

#include "core/Lang.h"
#include "planning/engine/Planning.h"
#include "planning/engine/PlanningData.h"
#include "planning/operations/ChildOrders.h"
#include "planning/operations/PlanningHelper.h"
#include "store/Generell.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/system/KorvaneSettings.h"

namespace korvane::planning {
namespace {

using R = KorvaneOrders;

// An order of 4 minutes is refused, one of 5 passes.
constexpr int MinimumOrderMinutes = 5;

// Zero in either coordinate counts as no position, so a latitude of 48.1 with a longitude of 0 is
// still unlocated.
bool HasPosition(const R& order)
{
    return order.CustomerLat != 0 && order.CustomerLng != 0;
}

// Looks the position up only if it is missing and zip, city and country are all filled in;
// otherwise the order stays as it is.
Task<> Locate(KorvaneOrdersPtr order)
{
    if (HasPosition(*order) || order->CustomerZip.isEmpty() || order->CustomerCity.isEmpty() ||
        order->CustomerCountry.isEmpty())
        co_return;
    co_await LocateOrder(order);
    // Half a position is reset to none: 48.1 and 0 are stored as 0 and 0. Both zero or both set
    // need no correction.
    if ((order->CustomerLat == 0) != (order->CustomerLng == 0))
        co_await order->SaveValues({{&R::CustomerLat, 0.0}, {&R::CustomerLng, 0.0}});
}

/// The caption key of what speaks against planning the order; empty if nothing does.
QString Objection(const R& order)
{
    // A split order stays plannable, as PlanPart sets that state after the first part and further
    // parts must still be accepted.
    const std::set<int> plannable{OrderStateId::New, OrderStateId::StornoAndPlanNew, OrderStateId::SplitOrder,
                                  OrderStateId::RejectRequested};
    if (!plannable.contains(order.OrderState))
        return "only_new_orders";
    if (order.Locked4SimulationBy != 0)
        return "no_simulation_orders";
    return order.TimeNeeded < MinimumOrderMinutes ? "time_less_than_10minutes" : "";
}

/// The order as it is stored now. Null, and the user has been told, when it cannot be planned.
Task<KorvaneOrdersPtr> ReadPlannable(int orderId, PromptsPtr prompts)
{
    const KorvaneOrdersPtr order = co_await Table::Get<R>(orderId);
    const QString objection = Objection(*order);
    if (objection.isEmpty())
        co_return order;
    co_await prompts->Tell(Lang::GetString(objection));
    co_return nullptr;
}

// Asks whether an order for several people may go to an employee without an attendant. False means
// the user declined and nothing was stored.
Task<bool> AcceptsSingleEmployee(KorvaneOrdersPtr order, KorvaneEmployeePtr employee, PromptsPtr prompts)
{
    const QStringList lines{QString("Dieser Auftrag ist für %1 Personen vorgesehen").arg(order->NecessaryEmployeeCount),
                            QString("Der Mitarbeiter %1 hat aber keine Begleitperson.").arg(employee->FullName()),
                            "Wollen Sie den Auftrag manuell auf mehrere Personen verteilen?",
                            "(Nein: der Auftrag wird nicht eingeplant)"};
    if (!co_await prompts->Ask(lines.join(u'\n')))
        co_return false;
    // With this setting the answer is stored in the order itself, so the next drop of it no longer
    // asks. Without it the count stays and the question comes again.
    if (Generell::PlanningSettings()->ChangeEmployeeCount)
        co_await order->SaveValues({{&R::NecessaryEmployeeCount, 1}});
    co_return true;
}

/// The order, read after the last question, as a colleague may have planned it while that was open.
Task<KorvaneOrdersPtr> CheckDrop(Drop drop, PromptsPtr prompts)
{
    KorvaneOrdersPtr order = co_await Table::Get<R>(drop.orderId);
    co_await Locate(order);
    // Without the automatic no position is asked for, and an order that was not found raises no
    // question about one.
    const bool needsPosition = order->Id != 0 && !Generell::PlanningSettings()->PlanningWithoutAutomatic;
    if (needsPosition && !HasPosition(*order) && !co_await prompts->Ask(Lang::GetString("no_coordinates")))
        co_return nullptr;

    // Locate may have written to the order and the question may have stood open for long, so the
    // copy from above is replaced before the state is judged.
    order = co_await ReadPlannable(drop.orderId, prompts);
    if (!order || order->NecessaryEmployeeCount <= 1 || drop.employee->HasOneAttendant)
        co_return order;
    if (!co_await AcceptsSingleEmployee(order, drop.employee, prompts))
        co_return nullptr;
    // The second question took time as well, and a yes may have changed the employee count, so the
    // order is read and checked once more.
    co_return co_await ReadPlannable(drop.orderId, prompts);
}

KorvaneOrderItemPtr ItemAtDrop(const Drop& drop, int minutes)
{
    return NewItemAt(drop.orderId, drop.employee->Id, drop.start, drop.start.AddMinutes(minutes), minutes);
}

// Places the order exactly where it was dropped, for its full minutes, without asking the engine
// for a place.
Task<> ScheduleByHand(Transaction* change, KorvaneOrdersPtr order, Drop drop, bool withoutAutomation)
{
    const KorvaneOrderItemPtr item = ItemAtDrop(drop, order->TimeNeeded);
    // The two marks exclude each other. If the settings switch the automatic off, a drop with
    // Shift held is also stored as planned without automation, not as an emergency.
    item->PlannedWithoutAutomation = withoutAutomation;
    item->PlannedAsEmergency = !withoutAutomation;
    co_await change->Insert(item);
    co_await MarkScheduled(change, order, drop.start);
    if (!withoutAutomation)
        co_await InsertChildOrderOrTell(change, order, item, drop.options);
}

// False means that no place was found and the user is told; the child order is then not touched.
Task<bool> PlanWhole(Transaction* change, KorvaneOrdersPtr order, Drop drop)
{
    const bool withoutAutomation = Generell::PlanningSettings()->PlanningWithoutAutomatic;
    if (withoutAutomation || drop.emergency) {
        co_await ScheduleByHand(change, order, drop, withoutAutomation);
        co_return true;
    }

    const auto item = co_await CalculateOrderItem(change, order, drop.employee, drop.start, drop.snap, drop.options);
    if (!item) {
        TellNotPlanned(change, *order);
        co_return false;
    }
    change->AddHistory(HistoryEntry::Planned(order->Id, drop.employee->Id));
    co_await InsertChildOrderOrTell(change, order, item, drop.options);
    co_return true;
}

// Plans one part and adds its minutes to what the order has distributed. Unlike a whole order, a
// part ignores the drop's snap and brings no child order with it.
Task<bool> PlanPart(Transaction* change, KorvaneOrdersPtr order, Drop drop, int minutes)
{
    // The engine gets a copy, so that the part's minutes can never be stored as the order's.
    const KorvaneOrdersPtr part = Copy(order);
    part->TimeNeeded = minutes;
    const KorvaneOrderItemPtr item = drop.emergency
                                         ? ItemAtDrop(drop, minutes)
                                         : co_await FindPlace(part, drop.employee, drop.start, false, drop.options);
    if (!item) {
        TellNotPlanned(change, *part);
        co_return false;
    }

    // Both ways of making the item, by hand and by the engine, meet here, so the marks of a part
    // are set once for both.
    item->IsSplittedOrder = true;
    item->OrderItemState = OrderStateId::Planned;
    item->PlannedAsEmergency = drop.emergency;
    item->SubItem_TimeNeeded = minutes;
    item->KorId = "";
    co_await change->Insert(item);
    co_await ChainToPrevious(change, item);
    // TimeDistributed is a running sum over the parts, while PlannedMinutes holds the latest part
    // only: after 60 minutes, a part of 45 leaves 105 and 45. An emergency keeps the order's
    // simulation, any other part clears it.
    co_await change->SaveValues(order, {{&R::Scheduled, true},
                                        {&R::PlannedMinutes, minutes},
                                        {&R::OrderState, int(OrderStateId::SplitOrder)},
                                        {&R::SimulationId, drop.emergency ? order->SimulationId : NoSimulation},
                                        {&R::TimeDistributed, order->TimeDistributed + minutes}});
    if (!drop.emergency)
        change->AddHistory(HistoryEntry::SplitPlanned(order->Id, drop.employee->Id));
    co_return true;
}

// False for an empty list, when the engine has placed nothing.
Task<bool> StoreAll(Transaction* change, std::vector<KorvaneOrdersPtr> orders)
{
    for (const KorvaneOrdersPtr& order : orders)
        co_await StorePlannedOrder(change, order, NewItemFor(*order));
    co_return !orders.empty();
}

} // namespace

Task<DropResult> DropOrder(Drop drop, PromptsPtr prompts)
{
    const KorvaneOrdersPtr order = co_await CheckDrop(drop, prompts);
    if (!order)
        co_return {};
    const KorvaneSettingsPtr settings = Generell::PlanningSettings();
    // Nothing has been planned at this point. A caller that wants the whole order after all drops
    // it again with `whole` set, which skips this branch.
    if (!drop.whole && settings->DistributionDialog && !settings->PlanningWithoutAutomatic)
        co_return {{}, order};
    co_return {co_await RunCommand([=](Transaction* change) { return PlanWhole(change, order, drop); }, prompts)};
}

Task<PlanResult> PlanOrderPart(Drop drop, int minutes, PromptsPtr prompts)
{
    // The minimum belongs to the part, not to the order: 14 minutes are refused, 15 are accepted.
    if (minutes < MinimumPartMinutes) {
        co_await prompts->TellWithTitle("bitte korrigieren", "Die Mindestzeit beträgt 15 Minuten!");
        co_return {};
    }
    // The order was last read before the user was asked for the minutes, so its state and lock are
    // checked afresh.
    const KorvaneOrdersPtr order = co_await ReadPlannable(drop.orderId, prompts);
    if (!order)
        co_return {};
    co_return co_await RunCommand([=](Transaction* change) { return PlanPart(change, order, drop, minutes); }, prompts);
}

Task<PlanResult> AutoPlanOrders(std::vector<int> orderIds, std::vector<KorvaneEmployeePtr> employees,
                                LocalTime startDate, int days, PlanningOptions options)
{
    Planning run(options);
    run.employees = std::move(employees);
    auto orders = co_await Table::GetByIds<R>(orderIds);
    // Walking the ids keeps the caller's sequence. Taking an order out of the result means that an
    // id listed twice is planned once, and orders that are not new or are locked drop out without
    // a message.
    for (const int id : orderIds) {
        const KorvaneOrdersPtr order = orders.take(id);
        if (order && order->OrderState == OrderStateId::New && order->Locked4SimulationBy == 0)
            run.orders.push_back(order);
    }

    // The time lines must exist before orders are assigned to them. For a start on the 1st and 7
    // days, the bounds passed are the 1st and the 9th.
    co_await run.CreateTimeLines(startDate.Date(), startDate.Date().AddDays(days + 1));
    co_await run.CkeckGeoPositions();
    co_await run.AssignAllOrders();
    // Capturing by reference works because this coroutine, which owns `run`, waits here until the
    // command has ended.
    co_return co_await RunCommand([&](Transaction* change) { return StoreAll(change, run.resultOrders); }, nullptr);
}

} // namespace korvane::planning
