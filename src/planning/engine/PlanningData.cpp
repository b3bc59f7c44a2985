/*
 * Reads the schedules, qualifications, absences, bookings and zip areas that planning needs, and
 * geocodes single orders. The loaders ask for the rows of all employees together and sort them by
 * id in memory, so the number of requests does not grow with the number of employees. Some results
 * are returned as a hash by employee id, others are written into the records passed in.
 * `LocateOrder` is the one that stores something.
 */
#include "planning/engine/PlanningData.h"

#include "geo/Geocoder.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "store/tables/planning/KorvaneCalendarEntry.h"
#include "store/tables/planning/KorvaneZipDetail.h"
#include "store/tables/planning/KorvaneZipMain.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneQualification2Employee.h"
#include "store/tables/staff/KorvaneWorkingTime.h"

namespace korvane::planning {
namespace {

/// The different values of an id column, without 0.
template <class R, class Column>
std::vector<int> IdsIn(const Records<R>& records, Column column)
{
    // The set removes duplicates. 0 means that a record refers to nothing, so it is not worth
    // asking for.
    std::set<int> ids;
    for (const auto& record : records)
        ids.insert(std::invoke(column, *record));
    ids.erase(0);
    return {ids.begin(), ids.end()};
}

/// The rows of these employees that can touch a day of the period.
template <class R>
Task<Records<R>> SelectWithin(const std::vector<int>& employeeIds, TimeLine::Period period)
{
    // Both limits are inclusive and wider than the period: if it ends on the 10th at 18:00, rows
    // that start up to midnight at the end of that day are still read. What is selected may
    // therefore lie behind `period.end`.
    return Table::Select<R>(WhereIn(&R::EmployeeId, employeeIds)
                                .And(&R::EndDateTime, ">=", period.start)
                                .And(&R::StartDateTime, "<=", period.end.Date().AddDays(1)));
}

} // namespace

Task<QHash<int, WorkSchedule>> LoadWorkSchedules(std::vector<KorvaneEmployeePtr> employees)
{
    const auto weeks = co_await Table::GetByIds<KorvaneWorkingTime>(IdsIn(employees, &KorvaneEmployee::WorkingTimeId));

    QHash<int, std::set<LocalTime>> holidays;
    // Without any calendar the request is left out.
    if (const auto calendars = IdsIn(employees, &KorvaneEmployee::LegalHolidayCalendarId); !calendars.empty()) {
        using R = KorvaneCalendarEntry;
        for (const auto& entry : co_await Table::Select<R>(WhereIn(&R::CalendarId, calendars)))
            holidays[entry->CalendarId].insert(entry->CalendarDate.Date());
    }

    QHash<int, WorkSchedule> schedules;
    for (const KorvaneEmployeePtr& employee : employees) {
        employee->WorkingTime = weeks.value(employee->WorkingTimeId);
        // Creates the entry even for an employee without a working time, who then has a default
        // schedule with holidays.
        WorkSchedule& schedule = schedules[employee->Id];
        if (employee->WorkingTime)
            schedule = WorkSchedule::From(*employee->WorkingTime);
        // Has to come after `From`, whose result replaces the whole schedule.
        schedule.holidays = holidays.value(employee->LegalHolidayCalendarId);
    }
    co_return schedules;
}

Task<WorkSchedule> LoadWorkSchedule(KorvaneEmployeePtr employee)
{
    // Takes the way through the list version, so `WorkingTime` is filled here too.
    co_return (co_await LoadWorkSchedules({employee})).value(employee->Id);
}

Task<> LoadQualifications(std::vector<KorvaneEmployeePtr> employees)
{
    using R = KorvaneQualification2Employee;
    QHash<int, std::vector<int>> qualifications;
    for (const auto& row : co_await Table::Select<R>(WhereIn(&R::EmployeeId, IdsIn(employees, &Table::Id))))
        qualifications[row->EmployeeId].push_back(row->QualificationId);
    // Goes over the employees and not the rows, so that one without rows loses any old
    // qualifications.
    for (const KorvaneEmployeePtr& employee : employees)
        employee->Qualifications = qualifications.value(employee->Id);
}

Task<Absences> LoadAbsences(std::vector<int> employeeIds, TimeLine::Period period)
{
    // Employees without an absence have no entry, so readers should use `value`.
    Absences absences;
    for (const auto& absence : co_await SelectWithin<KorvaneAbsence>(employeeIds, period))
        absences[absence->EmployeeId].push_back({absence->StartDateTime, absence->EndDateTime});
    co_return absences;
}

Task<Bookings> LoadBookings(std::vector<int> employeeIds, TimeLine::Period period, int disregardedOrderItemId,
                            bool supressHomeRide)
{
    // The items have to be there first, because they name the orders whose coordinates are needed.
    const auto items = co_await SelectWithin<KorvaneOrderItem>(employeeIds, period);
    const auto orders = co_await Table::GetByIds<KorvaneOrders>(IdsIn(items, &KorvaneOrderItem::OrderId));

    Bookings bookings;
    for (const KorvaneOrderItemPtr& item : items) {
        // Items without an order do not become bookings. Leaving out the disregarded item lets an
        // order be planned anew over its own old place.
        if (item->Id == disregardedOrderItemId || item->OrderId == 0)
            continue;
        const KorvaneOrdersPtr order = orders.value(item->OrderId);
        // If the order was not found, the time is still booked, with 0 for the coordinates.
        // `supressHomeRide` shortens the booking to the end at the customer.
        bookings[item->EmployeeId].push_back({
            .period = {item->StartDateTime, supressHomeRide ? item->CustomerEndDateTime() : item->EndDateTime},
            .orderId = item->OrderId,
            .orderItemId = item->Id,
            .drivingTimeToCustomer = item->DrivingTimeToCustomer,
            .lat = order ? order->CustomerLat : 0,
            .lng = order ? order->CustomerLng : 0,
        });
    }
    co_return bookings;
}

Task<> LocateOrder(KorvaneOrdersPtr order)
{
    const FoundPosition found = co_await Geocoder::GetPosition(order->CustomerAddress1, order->CustomerZip,
                                                               order->CustomerCity, order->CustomerCountry);
    // A 0 in either coordinate counts as not found, as it does elsewhere in planning.
    if (!found.IsFound() || found.lat == 0 || found.lng == 0)
        co_return;
    // The search has matched the postcode already, which has to do where nobody can be asked for a second opinion.
    const ZipCheck check = co_await Geocoder::GetReversePosition(order->CustomerZip, found.lat, found.lng);
    // Any other answer leaves the order without new coordinates. `GeoVerified` is not touched
    // either way.
    if (check == ZipCheck::Matches || check == ZipCheck::CouldNotAsk)
        co_await order->SaveValues(
            {{&KorvaneOrders::CustomerLat, found.lat}, {&KorvaneOrders::CustomerLng, found.lng}});
}

Task<std::vector<KorvaneZipMainPtr>> LoadZipAreas()
{
    const auto areas = co_await Table::Select<KorvaneZipMain>();
    QHash<int, Records<KorvaneZipDetail>> ranges;
    // The ranges are read in one request and handed to their areas by id; an area without any gets
    // an empty list.
    for (const auto& range : co_await Table::Select<KorvaneZipDetail>())
        ranges[range->ZipMainId].push_back(range);
    for (const KorvaneZipMainPtr& area : areas)
        area->korvaneZipDetails = ranges.value(area->Id);
    co_return areas;
}

} // namespace korvane::planning
