#pragma once

#include "planning/operations/Transaction.h"

#include <QString>

// Orders and reservations made directly on an employee's row.
namespace korvane::planning {

struct NewOrderOnRow
{
    KorvaneEmployeePtr employee;
    int customerId = 0;
    int orderTypeId = 0;
    /// 0 normal, 1 reservation.
    int subState = 0;
    LocalTime start;
    int timeNeeded = 0;
    QString shortDescription;
    QString description;
    /// Goes into the item, not the order.
    QString note;
};

/// Inserts the order as planned with a fixed date at the start, and its item for the employee, which lasts the
/// order's minutes on the employee's calendar. Throws when the customer has gone or a write is refused; then
/// nothing is left.
Task<PlanResult> CreateOrderOnRow(NewOrderOnRow order, PromptsPtr prompts);

/// A reserved period of the employee: whole days, from `day` to the day after, "unbekannt" and yellow.
Task<KorvaneEmployeeReservationPtr> AddReservation(int employeeId, LocalTime day);
Task<> DeleteReservation(KorvaneEmployeeReservationPtr reservation);

} // namespace korvane::planning
