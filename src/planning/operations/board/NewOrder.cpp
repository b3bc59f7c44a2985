/*
 * Creates an order together with its item on an employee's row, and adds or removes reservations
 * there. `CreateOrderOnRow` checks its input and loads the customer and the calendar first, so
 * that the command itself has only the two inserts to do. The reservation functions write
 * directly, without a transaction or prompts.
 */
#include "planning/operations/board/NewOrder.h"

#include "core/Error.h"
#include "planning/calendar/GantHelper.h"
#include "planning/engine/PlanningData.h"
#include "store/OrderStateId.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneEmployeeReservation.h"
#include "store/tables/staff/KorvaneEmployee.h"

namespace korvane::planning {

Task<PlanResult> CreateOrderOnRow(NewOrderOnRow input, PromptsPtr prompts)
{
    if (!input.employee || input.employee->Id == 0)
        throw Error("Der Auftrag gehört zu keinem Mitarbeiter.");
    if (input.timeNeeded <= 0)
        throw Error("Die Dauer fehlt.");
    const auto customer = co_await Table::Get<KorvaneCustomer>(input.customerId);
    // A customer that has gone is recognised by the id 0 of the object that `Get` answers.
    if (customer->Id == 0)
        throw Error("Der Kunde ist nicht mehr vorhanden.");
    const WorkSchedule schedule = co_await LoadWorkSchedule(input.employee);
    co_return co_await RunCommand(
        [=](Transaction* change) -> Task<> {
            auto order = std::make_shared<KorvaneOrders>();
            order->TakeCustomer(*customer);
            order->CompanyId = customer->CompanyId;
            order->OrderTypeId = input.orderTypeId;
            order->OrderType = input.orderTypeId;
            order->OrderState = OrderStateId::Planned;
            order->OrderSubState = input.subState;
            order->DueDate = input.start;
            order->StartDateTime = input.start;
            order->TimeNeeded = input.timeNeeded;
            order->ShortDescription = input.shortDescription;
            order->Description = input.description;
            // The order goes in first, because the item below needs its id.
            co_await change->Insert(order);

            auto item = std::make_shared<KorvaneOrderItem>();
            item->OrderId = order->Id;
            item->EmployeeId = input.employee->Id;
            item->StartDateTime = input.start;
            // The end follows the employee's working times while the item counts the bare minutes,
            // so start and end may lie further apart than `timeNeeded`.
            item->EndDateTime = GantHelper::GrossEnd(input.timeNeeded, schedule, input.start);
            item->SubItem_TimeNeeded = input.timeNeeded;
            item->DistributedId = -1;
            item->IsSubItem = false;
            item->OrderItemNote = input.note;
            co_await change->Insert(item);
        },
        std::move(prompts), {input.employee->Id});
}

Task<KorvaneEmployeeReservationPtr> AddReservation(int employeeId, LocalTime day)
{
    auto reservation = std::make_shared<KorvaneEmployeeReservation>();
    reservation->EmployeeId = employeeId;
    reservation->StartDate = day.Date();
    // The time of day is dropped: a click at 14:30 on the 5th reserves from the 5th 00:00 to the
    // 6th 00:00.
    reservation->EndDate = day.Date().AddDays(1);
    reservation->Reason = "unbekannt";
    reservation->ReasonColor = "Gelb";
    co_await reservation->Insert();
    co_return reservation;
}

Task<> DeleteReservation(KorvaneEmployeeReservationPtr reservation)
{
    co_await reservation->Remove();
}

} // namespace korvane::planning
