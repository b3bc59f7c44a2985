/*
 * Moves a planned item to another row or time and takes along what depends on it, in one
 * transaction. `MoveOrderItem` reads the item and its order afresh, turns away what may not be
 * moved, and hands both to `MoveWithDependants`. That stores the new place through `Place` and
 * then, for a main item, brings the order's start, the shares and the child order after it. A
 * change by somebody else is looked for before the command and again inside it, and both end in
 * the same message.
 */
#include "planning/operations/board/MoveOrderItem.h"

#include "planning/calendar/GantHelper.h"
#include "planning/engine/PlanningData.h"
#include "planning/operations/ChangedByOther.h"
#include "planning/operations/ChildOrders.h"
#include "planning/operations/PlanningHelper.h"
#include "planning/operations/SharedItems.h"
#include "store/Generell.h"
#include "store/OrderStateId.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/system/KorvaneSettings.h"

namespace korvane::planning {
namespace {

struct Move
{
    KorvaneOrderItemPtr item;
    KorvaneOrdersPtr order;
    KorvaneEmployeePtr employee;
    LocalTime start;
    bool snap = false;
    PlanningOptions options;
};

Task<Placement> PlaceWithRides(Transaction* change, Move move)
{
    const KorvaneOrderItemPtr item = move.item;
    const bool isChainedOnRow = item->EmployeeId == move.employee->Id && item->PreviousOrderItemId != 0;
    // A chained item that stays on its row ignores the caller's `snap`: moved from 10:00 to 14:00
    // on the same day it snaps, moved to another day it does not.
    const bool snap = isChainedOnRow ? item->StartDateTime.Date() == move.start.Date() : move.snap;
    item->SupressHomeRide = false;
    const Placement placement =
        co_await CalculateOrderItem(change, item, move.employee, move.start, snap, move.options);
    if (placement)
        co_await UpdateHomeRideOfDependingOrderItems(change, item);
    co_return placement;
}

/// Stores the item at its new place, in the way in which it was planned.
Task<Placement> Place(Transaction* change, Move move)
{
    KorvaneOrderItem& item = *move.item;
    const bool isNet = item.PlannedAsEmergency ||
                       (item.PlannedWithoutAutomation && Generell::PlanningSettings()->PlanningWithoutAutomatic);
    if (!isNet && item.HasTimeParts())
        co_return co_await PlaceWithRides(change, move);

    // Net minutes run on the clock, whatever the working times: 90 minutes from 16:30 end at
    // 18:00.
    if (isNet) {
        item.StartDateTime = move.start;
        item.EndDateTime = move.start.AddMinutes(item.SubItem_TimeNeeded);
    } else if (item.PlannedWithoutAutomation || move.order->ParentOrderNumber.isEmpty()) {
        // An item planned without automation counts its own minutes, which may be fewer than the
        // order's total once it has been shared.
        const int minutes = item.PlannedWithoutAutomation ? item.SubItem_TimeNeeded : move.order->TimeNeeded;
        item.StartDateTime = move.start;
        item.EndDateTime = GantHelper::GrossEnd(minutes, co_await LoadWorkSchedule(move.employee), move.start);
    }
    item.EmployeeId = move.employee->Id;
    co_await change->Save(move.item);
    co_return Placement{.placed = true};
}

Task<bool> MoveWithDependants(Transaction* change, Move move)
{
    change->CheckForConflicts(move.item);
    if (const Placement placement = co_await Place(change, move); !placement) {
        TellNotPlanned(change, *move.order, placement.reason);
        co_return false;
    }
    change->AddHistory(HistoryEntry::Moved(move.order->Id));
    // A sub item that comes this far does not run with its main item, so the order's start, the
    // shares and the child order stay as they are.
    if (move.item->IsSubItem)
        co_return true;

    co_await change->SaveValues(move.order, {{&KorvaneOrders::StartDateTime, move.start}});
    co_await MoveSharesAlong(change, move.item);
    if (!co_await RearrangeChildOrder(change, move.order, move.item, move.options))
        co_await CreateChildOrders(change, move.item, move.options);
    co_return true;
}

} // namespace

// The answer rests on `MayBeMoved`, so text and permission cannot disagree. A synchronous share
// gets the first text even when it has been released as well.
QString WhyNotMoved(const KorvaneOrderItem& item, int orderState)
{
    if (MayBeMoved(item, orderState))
        return {};
    return item.IsSubItem && item.SubItem_IsSychron
               ? "Ein Anteil, der mit seinem Haupteinsatz läuft, wird mit ihm verschoben."
               : "Ein freigegebener Einsatz kann nicht mehr verschoben werden.";
}

bool MayBeMoved(const KorvaneOrderItem& item, int orderState)
{
    if (item.IsSubItem && item.SubItem_IsSychron)
        return false;
    // An item without a state of its own has its order's.
    return item.OrderItemState == OrderStateId::Planned ||
           (item.OrderItemState == OrderStateId::None && orderState == OrderStateId::Planned);
}

Task<PlanResult> MoveOrderItem(KorvaneOrderItemPtr item, KorvaneEmployeePtr employee, LocalTime start, bool snap,
                               PromptsPtr prompts, PlanningOptions options)
{
    const KorvaneOrderItemPtr stored = co_await FindItem(item->Id);
    const KorvaneOrdersPtr order = co_await FindOrder(item->OrderId);
    if (!stored || !order) {
        co_await TellItemWasDeleted(prompts);
        co_return {.employeeIds = {item->EmployeeId}, .gone = true};
    }
    // The item of an order with a child may change its time but not its row; this refusal gives no
    // message.
    if (!order->ChildOrderNumber.isEmpty() && item->EmployeeId != employee->Id)
        co_return {};
    // The board offers only what may be moved, but a colleague may have released the item or shared it meanwhile.
    if (const QString why = WhyNotMoved(*stored, order->OrderState); !why.isEmpty()) {
        co_await prompts->Tell(why);
        co_return {false, {item->EmployeeId}};
    }

    // Like the server's own check, this one also notices the same user at another desk.
    if (stored->Modified <= item->Modified) {
        try {
            const Move move{stored, order, employee, start, snap, options};
            co_return co_await RunCommand([=](Transaction* change) { return MoveWithDependants(change, move); },
                                          prompts);
        } catch (const ConflictError&) {
            // It was changed while the engine was looking for a place.
        }
    }
    co_await TellChangedByOther(prompts);
    // Both rows are named because the item may have changed rows meanwhile: shown on row 7 but
    // stored on row 9, it gives 7 and 9 to reload.
    co_return {false, {item->EmployeeId, stored->EmployeeId}};
}

} // namespace korvane::planning
