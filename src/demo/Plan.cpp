/*
 * Plans open demo orders for today and the following working days with the planning engine, then
 * releases the nearest visits as if technicians were already at work on them. For each working
 * day, OrdersFor pairs orders with technicians, PlanVisits lets the engine place them and PlanDay
 * stores the result. Release comes last and gives the sent visits the states they would have at a
 * fixed time of the morning. Company, technicians and orders must already be in DemoData, and the
 * new visits are added to its visits.
 */
#include "demo/Dice.h"
#include "demo/Subjects.h"
#include "planning/engine/Planning.h"
#include "planning/operations/DistributeOrder.h"
#include "planning/operations/OrderHistory.h"
#include "planning/operations/PlanningHelper.h"
#include "store/Generell.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"

#include <QScopedValueRollback>

namespace korvane::demo {

using planning::OrderItemList;

namespace {

/// The dispatcher has planned so many working days ahead; the further, the thinner.
constexpr int DaysAhead = 5;

// Up to the second working day a technician gets two or three orders, after that none to two, and
// on the last planned day one at most.
int OrdersPerTechnician(const DemoData& data, LocalTime day, Dice& dice)
{
    if (day <= data.WorkingDay(2))
        return dice.Between(2, 3);
    return dice.Between(0, day < data.WorkingDay(DaysAhead) ? 2 : 1);
}

// Accepts only orders that leave the choice of day and person free. OrdersFor starts from all
// orders again for each day, so the test for New is what keeps an order that has moved on from
// being chosen twice.
bool Suits(const KorvaneOrders& order, const KorvaneEmployee& technician, LocalTime day)
{
    return order.OrderState == OrderStateId::New && order.PreferredEmployeeId == 0 && !order.HasDueDate() &&
           order.NecessaryEmployeeCount == 1 && order.Created < day && order.EarliestDate <= day &&
           order.ServiceRegionId == technician.ServiceRegionId &&
           std::ranges::count(technician.Qualifications, order.QualificationId) > 0;
}

/// The oldest open orders, each with the technician who is to have it, so that everybody has work and room for more.
std::vector<Assignment> OrdersFor(const DemoData& data, LocalTime day, Dice& dice)
{
    // A copy of the list, so that erasing from it leaves data.orders whole.
    std::vector<KorvaneOrdersPtr> open = data.orders;
    std::vector<Assignment> chosen;
    for (const KorvaneEmployeePtr& technician : data.technicians) {
        int wanted = OrdersPerTechnician(data, day, dice);
        // The predicate also does the choosing: it counts down and records a match before having
        // it erased, so no order goes to two technicians. With two wanted, the first two suitable
        // orders in list order are taken and the rest stay for the next technician.
        std::erase_if(open, [&](const KorvaneOrdersPtr& order) {
            if (wanted == 0 || !Suits(*order, *technician, day))
                return false;
            --wanted;
            chosen.push_back({order, technician});
            return true;
        });
    }
    return chosen;
}

// The coroutines here take pointers or values, because a reference parameter would not keep its
// object alive across a suspension. What the pointers refer to must outlive the task.
Task<OrderItemList> PlanDay(DemoData* data, LocalTime day, Dice* dice)
{
    OrderItemList visits = co_await PlanVisits(data, day, OrdersFor(*data, day, *dice), dice);
    for (const KorvaneOrderItemPtr& visit : visits) {
        // PlanVisits has set visit->Order to the order held in DemoData, so this stores that one
        // and not the engine's copy.
        co_await planning::StorePlannedOrder(visit->Order, visit);
        co_await planning::WriteHistory(planning::HistoryEntry::Planned(visit->OrderId, visit->EmployeeId));
    }
    co_return visits;
}

} // namespace

// Gives back visits that are not stored yet, one for each order in the engine's result, which need
// not be as many as the assignments.
Task<OrderItemList> PlanVisits(const DemoData* data, LocalTime day, std::vector<Assignment> assignments, Dice* dice)
{
    // The company id is global state. The guard puts back the value it found when the coroutine
    // ends, also after an exception, so it can nest inside the one in AddPlan.
    const QScopedValueRollback companyId(Generell::CompanyId, data->company->Id);
    // The engine plans copies that prefer the technician, so that the stored orders are left open to everybody.
    Planning run;
    run.now = day;
    run.employees = data->technicians;
    for (const auto& [order, technician] : assignments)
        run.orders.emplace_back(Copy(order))->PreferredEmployeeId = technician->Id;
    co_await run.CreateTimeLines(day, day);
    co_await run.AssignAllOrders();

    OrderItemList visits;
    for (const KorvaneOrdersPtr& planned : run.resultOrders) {
        const auto& visit = visits.emplace_back(planning::NewItemFor(*planned));
        visit->guid = dice->Guid();
        visit->KorId = dice->Guid();
        visit->CustomerId = planned->CustomerId;
        visit->Employee = planned->Employee;
        // Leads from the engine's copy back to the original by Id. Each planned order must have
        // its Id among the assignments, as the iterator is dereferenced directly.
        visit->Order =
            std::ranges::find(assignments, planned->Id, [](const Assignment& a) { return a.order->Id; })->order;
    }
    co_return visits;
}

// The tests build on each other, from finished to not yet begun. Seen at 10:30, a visit that ended
// at 10:00 is Processed or Backed; one begun at 10:15 with arrival at 10:40 is OnWayToCustomer;
// one for tomorrow is Pending, Received or Accepted.
int ReportedState(const KorvaneOrderItem& visit, LocalTime today, Dice& dice)
{
    using S = OrderStateId;
    // Counted from the demo's today and not read from the clock, so the mix of states does not
    // depend on the hour at which the data is made.
    const LocalTime now = today.AddHours(10.5);
    if (visit.EndDateTime < now)
        return dice.Percent(75) ? S::Processed : S::Backed;
    if (visit.StartDateTime < now)
        return visit.CustomerStartDateTime() < now ? S::Processing : S::OnWayToCustomer;
    return dice.OneOf({S::Pending, S::Received, S::Accepted});
}

int ItemStateFor(int orderState)
{
    // An ordinary order carries its state itself, so that a visit taken back to be planned anew is the order's again;
    // the device marks the visit completed once it sends the work back.
    return orderState == OrderStateId::Backed || orderState == OrderStateId::Processed ? int(OrderStateId::Processed)
                                                                                       : int(OrderStateId::None);
}

namespace {

Task<> Release(OrderItemList visits, LocalTime today, Dice* dice)
{
    co_await planning::Send2Employee(visits);

    // Ids are gathered by state so that one bulk update per state is enough, however many visits
    // share it.
    std::map<int, std::vector<int>> orderIdsByState;
    std::map<int, std::vector<int>> itemIdsByState;
    for (const KorvaneOrderItemPtr& visit : visits) {
        // The item's state is derived from the order's, so the order's must be set first. Both are
        // also set in memory, where later steps read them.
        visit->Order->OrderState = ReportedState(*visit, today, *dice);
        visit->OrderItemState = ItemStateFor(visit->Order->OrderState);
        orderIdsByState[visit->Order->OrderState].push_back(visit->OrderId);
        itemIdsByState[visit->OrderItemState].push_back(visit->Id);
    }
    for (const auto& [state, ids] : orderIdsByState)
        co_await Table::BulkSave<KorvaneOrders>(&KorvaneOrders::OrderState, state, WhereIn(&Table::Id, ids));
    for (const auto& [state, ids] : itemIdsByState)
        co_await Table::BulkSave<KorvaneOrderItem>(&KorvaneOrderItem::OrderItemState, state, WhereIn(&Table::Id, ids));
}

} // namespace

// Bulk data gets no plan, and its list of visits is left as it is.
Task<> AddPlan(DemoData* data)
{
    if (data->size.bulk)
        co_return;

    const QScopedValueRollback companyId(Generell::CompanyId, data->company->Id);
    Dice dice(17);
    OrderItemList released;
    // Steps through calendar days and skips those that are not working days, while the end is
    // counted in working days.
    for (LocalTime day = data->today; day <= data->WorkingDay(DaysAhead); day = day.AddDays(1)) {
        if (!data->IsWorkingDay(day))
            continue;
        for (const KorvaneOrderItemPtr& visit : co_await PlanDay(data, day, &dice)) {
            data->visits.push_back(visit);
            // Visits up to the next working day are sent out; later ones are stored as planned but
            // not released.
            if (day <= data->WorkingDay(1))
                released.push_back(visit);
        }
    }
    co_await Release(released, data->today, &dice);
}

} // namespace korvane::demo
