#pragma once

#include "core/Task.h"
#include "planning/engine/TimeLine.h"

#include <QHash>

// What planning reads from the server, for any number of employees in a handful of requests.
namespace korvane::planning {

/// The schedules by employee id. Also fills each employee's `WorkingTime`.
Task<QHash<int, WorkSchedule>> LoadWorkSchedules(std::vector<KorvaneEmployeePtr> employees);
Task<WorkSchedule> LoadWorkSchedule(KorvaneEmployeePtr employee);

/// Fills each employee's `Qualifications`.
Task<> LoadQualifications(std::vector<KorvaneEmployeePtr> employees);

/// By employee id.
using Absences = QHash<int, std::vector<TimeLine::Period>>;
using Bookings = QHash<int, std::vector<TimeLine::Booking>>;

Task<Absences> LoadAbsences(std::vector<int> employeeIds, TimeLine::Period period);
/// With `supressHomeRide` a booking ends where the work ends.
Task<Bookings> LoadBookings(std::vector<int> employeeIds, TimeLine::Period period, int disregardedOrderItemId,
                            bool supressHomeRide);

/// The `GeoVerified` of an order whose address has been checked and could not be found.
inline constexpr int AddressNotFound = 2;

/// Geocodes the order's address. A position within its postcode is stored, and nothing else of the order.
Task<> LocateOrder(KorvaneOrdersPtr order);

/// The zip areas with their ranges.
Task<std::vector<KorvaneZipMainPtr>> LoadZipAreas();

} // namespace korvane::planning
