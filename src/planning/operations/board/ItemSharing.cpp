#include "planning/operations/board/ItemSharing.h"

#include "core/Format.h"
#include "core/Rounding.h"
#include "planning/calendar/GantHelper.h"
#include "planning/engine/PlanningData.h"
#include "planning/operations/ChangedByOther.h"
#include "planning/operations/ChildOrders.h"
#include "planning/operations/PlanningHelper.h"
#include "planning/operations/SharedItems.h"
#include "planning/operations/board/ItemCommands.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"

namespace korvane::planning {
namespace {

/// The end of an item for the minutes it has now, by the way it was planned.
Task<> RecomputeEnd(Transaction* change, KorvaneOrderItemPtr item, PlanningOptions options)
{
    if (item->PlannedAsEmergency) {
        item->EndDateTime = item->StartDateTime.AddMinutes(item->SubItem_TimeNeeded);
        co_await change->Save(item);
    } else if (item->PlannedWithoutAutomation) {
        const KorvaneEmployeePtr employee = co_await FindEmployee(item->EmployeeId);
        if (!employee)
            co_return;
        item->EndDateTime =
            GantHelper::GrossEnd(item->SubItem_TimeNeeded, co_await LoadWorkSchedule(employee), item->StartDateTime);
        co_await change->Save(item);
    } else {
        // The engine gives the end and the time plan; the balanced minutes stay, so that the shares add up.
        const int minutes = item->SubItem_TimeNeeded;
        if (PlacedOrTold(change, *item, co_await RecalculateOrderItem(change, item, options)) &&
            item->SubItem_TimeNeeded != minutes) {
            item->SubItem_TimeNeeded = minutes;
            co_await change->Save(item);
        }
    }
}

} // namespace

Task<PlanResult> ShareItem(KorvaneOrderItemPtr item, KorvaneEmployeePtr employee, PromptsPtr prompts,
                           PlanningOptions options)
{
    if (employee->Id == item->EmployeeId) {
        co_await prompts->Tell("Teilung mit dem Inhaber des Auftrages ist nicht erlaubt!");
        co_return {};
    }
    if (!co_await SplitIsAllowed(item, employee)) {
        co_await prompts->Tell(QString("Teilung mit %1 ist nicht erlaubt!").arg(employee->FullName()));
        co_return {};
    }
    co_return co_await RunOnItem(item, prompts, [=](Transaction* change, KorvaneOrderItemPtr stored) -> Task<bool> {
        // An emergency item's minutes are its span on the clock, and its half is rounded; other halves drop the odd
        // minute.
        stored->SubItem_TimeNeeded = stored->PlannedAsEmergency
                                         ? RoundToEven(stored->StartDateTime.MinutesTo(stored->EndDateTime) * 0.5)
                                         : stored->SubItem_TimeNeeded / 2;
        co_await AddShare(change, stored, employee->Id);
        co_await BalanceOrderItems(change, stored);
        co_await RecomputeEnd(change, stored, options);
        co_await MoveSharesAlong(change, stored);
        co_await CreateChildOrders(change, stored, options);
        co_return true;
    });
}

Task<KorvaneOrdersPtr> SetFixedDate(KorvaneOrderItemPtr item, bool fixed, PromptsPtr prompts)
{
    // The entry was offered for the order's state as the bar showed it.
    const KorvaneOrderItemPtr stored = co_await ReadUnchanged(item, prompts);
    if (!stored)
        co_return nullptr;
    const KorvaneOrdersPtr order = stored->Order;
    if (!order) {
        co_await TellItemWasDeleted(prompts);
        co_return nullptr;
    }
    const LocalTime due = fixed ? stored->StartDateTime : LocalTime(2000, 1, 1);
    co_await order->SaveValues({{&KorvaneOrders::DueDate, due}});
    co_return order;
}

QString FixedDateMessage(const KorvaneOrders& order)
{
    return order.DueDate.Year() < 2017 ? QString("Fixtermin gelöscht")
                                       : "Fixtermin auf " + order.DueDate.ToString(u"dd.MM.yyyy") + " gesetzt";
}

} // namespace korvane::planning
