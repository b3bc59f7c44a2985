/*
 * Carries out the board's commands on a single item. Each public command wraps its steps in a
 * lambda and passes it to RunOnItem, which compares the board's copy with the stored one and runs
 * the steps on the stored copy inside RunCommand. The steps report success as a bool. Releasing
 * and unplanning additionally require the planned state, whereas withdrawing does not ask for it.
 */
#include "planning/operations/board/ItemCommands.h"

#include "planning/operations/Cancellation.h"
#include "planning/operations/ChangedByOther.h"
#include "planning/operations/DistributeOrder.h"
#include "planning/operations/PlanningHelper.h"
#include "planning/operations/SharedItems.h"
#include "planning/operations/Unplanning.h"
#include "store/Generell.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/system/KorvaneSettings.h"

namespace korvane::planning {
namespace {

// An item whose order cannot be found passes, so that it can still be taken off the board.
Task<bool> IsStillPlanned(Transaction* change, KorvaneOrderItemPtr item)
{
    const KorvaneOrdersPtr order = co_await FindOrder(item->OrderId);
    if (!order || StateOf(*item, *order) == OrderStateId::Planned)
        co_return true;
    change->Tell({}, "Der Einsatz ist nicht mehr im Status „eingeplant“ und bleibt unverändert.");
    co_return false;
}

// Changes the item in memory, and the caller saves it. The engine recalculates only where the item
// is no emergency and the automatic is on; otherwise the end is plain arithmetic, 08:00 plus 90
// minutes giving 09:30.
Task<Placement> Resize(Transaction* change, KorvaneOrderItemPtr item, int minutes, PlanningOptions options)
{
    // An emergency item does not leave here even with equal minutes: its end is set again from
    // start and minutes.
    if (!item->PlannedAsEmergency && minutes == item->SubItem_TimeNeeded)
        co_return Placement{.placed = true};
    item->SubItem_TimeNeeded = minutes;
    if (!item->PlannedAsEmergency && !Generell::PlanningSettings()->PlanningWithoutAutomatic)
        co_return co_await RecalculateOrderItem(change, item, options);
    item->EndDateTime = item->StartDateTime.AddMinutes(minutes);
    co_return Placement{.placed = true};
}

Task<bool> ChangeDuration(Transaction* change, KorvaneOrderItemPtr item, int minutes, bool synchronous,
                          PlanningOptions options)
{
    const KorvaneOrdersPtr order = co_await Table::Get<KorvaneOrders>(item->OrderId);
    // Must be read before Resize overwrites the minutes, as the difference for the order is taken
    // from it.
    const int minutesBefore = item->SubItem_TimeNeeded;
    item->SubItem_IsSychron = synchronous;
    // Such an item keeps to its main item's times, so the minutes passed in are ignored. Parts of
    // a split order are excluded and do get resized.
    const bool takesTimesOfMainItem = synchronous && item->IsSubItem && !item->IsSplittedOrder;
    if (!takesTimesOfMainItem) {
        if (const Placement placement = co_await Resize(change, item, minutes, options); !placement) {
            TellNotPlanned(change, *order, placement.reason);
            co_return false;
        }
    }

    // For a part, SaveOrderItem would count the difference a second time.
    co_await (item->IsSplittedOrder ? change->Save(item) : SaveOrderItem(change, item, options));
    co_await MoveSharesAlong(change, item);
    // Counted from what the item holds now, not from the minutes asked for, since the steps above
    // may have settled on others. From 60 to 90 minutes, an order with 120 distributed goes to
    // 150.
    if (const int difference = item->SubItem_TimeNeeded - minutesBefore; difference != 0)
        co_await change->SaveValues(order, {{&KorvaneOrders::TimeDistributed, order->TimeDistributed + difference}});
    co_return true;
}

Task<bool> Release(Transaction* change, KorvaneOrderItemPtr item, PlanningOptions options)
{
    if (!co_await IsStillPlanned(change, item))
        co_return false;
    co_await SaveOrderItem(change, item, options);
    co_return co_await Send2Employee(change, item);
}

Task<bool> Unplan(Transaction* change, KorvaneOrderItemPtr item, PlanningOptions options)
{
    if (!co_await IsStillPlanned(change, item))
        co_return false;
    co_await UnplanOrderItem(change, item, options);
    co_return true;
}

// With planNew false the item is cancelled for good, with true it is taken back and stays planned.
Task<bool> Withdraw(Transaction* change, KorvaneOrderItemPtr item, bool planNew)
{
    co_await WithdrawWithChild(change, item, planNew);
    co_return true;
}

// There is no check for the planned state, as the item is expected to be released. The withdrawal
// has to come first, because unplanning deletes the item it works on.
Task<bool> TakeBackAndUnplan(Transaction* change, KorvaneOrderItemPtr item, PlanningOptions options)
{
    co_await WithdrawWithChild(change, item, true);
    co_await UnplanOrderItem(change, item, options);
    co_return true;
}

} // namespace

// The rows are collected before anything is written: afterwards a deleted item would no longer
// lead to its employees.
Task<PlanResult> RunOnItem(KorvaneOrderItemPtr item, PromptsPtr prompts, ItemSteps steps)
{
    // A new state of the order changes the colour of all its bars, and of its child's.
    EmployeeIds rows = EmployeesOf(co_await ItemsOfOrder(item->OrderId));
    // The board's copy may name an employee who no longer has an item of this order, and that row
    // must be redrawn too.
    rows.insert(item->EmployeeId);
    if (const KorvaneOrderItemPtr child = co_await FindItem(item->ChildOrderItemId))
        rows.insert(child->EmployeeId);

    const KorvaneOrderItemPtr stored = co_await ReadStored(item->Id);
    if (!stored) {
        co_await TellItemWasDeleted(prompts);
        co_return {.employeeIds = rows, .gone = true};
    }
    // The rows are returned with the refusal as well, so that the board can reload what somebody
    // else has changed.
    if (IsChangedByOther(*item, *stored)) {
        co_await TellChangedByOther(prompts);
        co_return {false, rows};
    }
    co_return co_await RunCommand([=](Transaction* change) { return steps(change, stored); }, prompts, rows);
}

Task<PlanResult> ChangeItemDuration(KorvaneOrderItemPtr item, int minutes, bool synchronous, PromptsPtr prompts,
                                    PlanningOptions options)
{
    // The lambda is no coroutine itself. It hands its captures by value to ChangeDuration, whose
    // frame keeps them across every suspension.
    return RunOnItem(item, prompts, [=](Transaction* change, KorvaneOrderItemPtr stored) {
        return ChangeDuration(change, stored, minutes, synchronous, options);
    });
}

Task<PlanResult> ReleaseItem(KorvaneOrderItemPtr item, PromptsPtr prompts, PlanningOptions options)
{
    return RunOnItem(item, prompts, [=](Transaction* change, auto stored) { return Release(change, stored, options); });
}

Task<PlanResult> UnplanItem(KorvaneOrderItemPtr item, PromptsPtr prompts, PlanningOptions options)
{
    return RunOnItem(item, prompts, [=](Transaction* change, auto stored) { return Unplan(change, stored, options); });
}

Task<PlanResult> CancelItem(KorvaneOrderItemPtr item, PromptsPtr prompts)
{
    return RunOnItem(item, prompts, [](Transaction* change, auto stored) { return Withdraw(change, stored, false); });
}

Task<PlanResult> TakeBackItem(KorvaneOrderItemPtr item, PromptsPtr prompts)
{
    return RunOnItem(item, prompts, [](Transaction* change, auto stored) { return Withdraw(change, stored, true); });
}

Task<PlanResult> TakeBackAndUnplanItem(KorvaneOrderItemPtr item, PromptsPtr prompts, PlanningOptions options)
{
    return RunOnItem(item, prompts,
                     [=](Transaction* change, auto stored) { return TakeBackAndUnplan(change, stored, options); });
}

} // namespace korvane::planning
