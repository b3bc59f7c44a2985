#pragma once

#include "core/LocalTime.h"
#include "core/Task.h"
#include "store/RecordPtrs.h"

#include <QString>

#include <vector>

// The day distribution: orders go to the nearest employee of their service region and are laid out as day tours,
// which are then stored as order items on the employees' free working days. It is greedy and runs on the client.
namespace korvane::planning {

/// One employee's orders, in the order in which they were assigned.
struct EmployeeOrder
{
    int EmployeeId = 0;
    KorvaneEmployeePtr Employee;
    std::vector<KorvaneOrdersPtr> Orders;
};

/// Tours are timed at this straight-line speed.
inline constexpr double DistributionAirSpeed = 50.0;

/// Why the order, as it was read, must not be distributed: it is in no state from which it is planned, or in another
/// user's automatic planning. Empty when it may be.
QString WhyNotDistributed(const KorvaneOrders& order);

/// Gives each order the current address of its customer, and geocodes customers and employees without a position.
/// A found position is stored, and nothing else; an order whose customer has no position keeps its own address and
/// position.
Task<> GetCustomers4Orders(std::vector<KorvaneOrdersPtr> orders);
Task<> CheckEmployeePositions(std::vector<KorvaneEmployeePtr> employees);

/// One entry per employee. An order goes to its preferred employee if listed, else to the nearest employee of its
/// region; an order that neither finds is in no entry.
std::vector<EmployeeOrder> AutoDistribute(const std::vector<KorvaneEmployeePtr>& employees,
                                          const std::vector<KorvaneOrdersPtr>& orders);
/// The nearest employee of the order's service region, 0 for none; ties go to the earlier one.
int GetNearestEmployeeId(const KorvaneOrders& order, const std::vector<KorvaneEmployeePtr>& employees);

/// Sets the working day and minutes of each order: a day begins with its longest order; the orders added to it are
/// those of the largest ratio of travel and work that still fit.
void SortOrders(std::vector<EmployeeOrder>& entries);
/// Minutes from one position to another at the speed, up to the next quarter hour and at least one.
double TravelMinutes(double fromLat, double fromLng, double toLat, double toLng, double airSpeed);

/// Busy spans of an employee from which the free working days follow; each blocks every day it touches.
struct BusyDays
{
    std::vector<LocalTime> holidays;
    std::vector<std::pair<LocalTime, LocalTime>> spans;
};
/// The working days from `start` up to `start` + `maxDays`, without weekends, holidays and busy days.
std::vector<LocalTime> FreeWorkingDays(LocalTime start, int maxDays, const BusyDays& busy);
/// The same for a stored employee: the company's holiday calendar wins over the employee's own.
Task<std::vector<LocalTime>> CreateEmployeeTimeLine(KorvaneEmployeePtr employee, LocalTime start, int maxDays = 180);

/// What storing a distribution did.
struct DistributionWritten
{
    int distributeId = 0;
    int written = 0;
    /// One line per order that was not written, with the reason.
    QStringList notWritten;
};

/// Stores each order of the entries as one item from `start` on, marked with a new distribution row, and the order as
/// planned with its customer's data. Only orders that are still plannable and not held by another user are written.
/// Throws when the distribution row is refused.
Task<DistributionWritten> PutOrdersOnTimeline(std::vector<EmployeeOrder> entries, LocalTime start);

} // namespace korvane::planning
