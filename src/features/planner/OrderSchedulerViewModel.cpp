/*
 * Reads the planned items of the listed employees for a range of days and turns them into what the
 * scheduler draws. SetEmployees() has to come first, since its ids drive the query. Resources and
 * appointments meet through the employee's id, which decides the row an appointment lands in.
 */
#include "features/planner/OrderSchedulerViewModel.h"

#include "planning/operations/OrderItems.h"
#include "store/Generell.h"
#include "store/Table.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"

namespace korvane {

void OrderSchedulerViewModel::SetEmployees(std::vector<KorvaneEmployeePtr> employees)
{
    m_employees = std::move(employees);
    m_resources.clear();
    for (const KorvaneEmployeePtr& employee : m_employees)
        m_resources.push_back({employee->Id, employee->FirstName + u' ' + employee->LastName});
}

Task<std::vector<KorvaneOrderItemPtr>> OrderSchedulerViewModel::GetOrderItems(LocalTime start, LocalTime end) const
{
    using Item = KorvaneOrderItem;
    // With nobody listed there is nothing to ask for, so no query is sent.
    if (m_employees.empty())
        co_return {};
    std::vector<int> employeeIds;
    for (const KorvaneEmployeePtr& employee : m_employees)
        employeeIds.push_back(employee->Id);
    // Finds every item that overlaps the range, not just those starting in it. For Monday 00:00 to
    // Wednesday 00:00, an item from Sunday 22:00 to Monday 02:00 is included, one starting
    // Wednesday 00:00 is not.
    auto items = co_await planning::WithOrders(co_await Table::Select<Item>(WhereIn(&Item::EmployeeId, employeeIds)
                                                                                .And(&Item::StartDateTime, "<", end)
                                                                                .And(&Item::EndDateTime, ">=", start)));
    // A CompanyId of 0 switches this check off.
    std::erase_if(items, [](const KorvaneOrderItemPtr& item) {
        return Generell::CompanyId != 0 && item->Order->CompanyId != Generell::CompanyId;
    });
    co_return items;
}

Task<> OrderSchedulerViewModel::AddOrderItems(LocalTime start, LocalTime end)
{
    std::vector<ScheduleAppointment> appointments;
    for (const KorvaneOrderItemPtr& item : co_await GetOrderItems(start, end)) {
        appointments.push_back({item->StartDateTime, item->EndDateTime, item->Order->OrderNumber,
                                item->Order->CustomerCity, QColor(Qt::yellow), item->EmployeeId});
    }
    // Replaced in one go after the read, so the earlier appointments stay available while it is
    // under way.
    m_appointments = std::move(appointments);
}

} // namespace korvane
