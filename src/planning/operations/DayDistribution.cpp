/*
 * Assigns orders to employees, lays them out as day tours and stores the tours as order items.
 * Positions are completed first, then AutoDistribute picks the employees, SortOrders sets day
 * numbers and minutes, and PutOrdersOnTimeline turns these into dates and rows. The steps hand
 * over their results in the order records themselves, so they depend on being run in this
 * sequence. IsHandled is a working mark used by both AutoDistribute and SortOrders, and each
 * resets it before use. Day numbers count an employee's free working days from 1, not calendar
 * days.
 */
#include "planning/operations/DayDistribution.h"

#include "geo/GeoCoordinate.h"
#include "geo/Geocoder.h"
#include "planning/operations/OrderItems.h"
#include "planning/operations/PlanningHelper.h"
#include "planning/operations/Transaction.h"
#include "store/Generell.h"
#include "store/OrderStateId.h"
#include "store/WriteError.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/orders/KorvaneOrderDistribute.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "store/tables/planning/KorvaneCalendarEntry.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace korvane::planning {
namespace {

using Order = KorvaneOrders;

constexpr double DefaultHoursPerDay = 8.0;
constexpr double DefaultMaxHoursPerDay = 9.0;
/// A first stop that ends before this fills its day.
constexpr double ShortestChainStart = 60.0;
/// Working days begin at 08:00.
constexpr double DayBeginMinutes = 8 * 60;

double Kilometres(double lat1, double lng1, double lat2, double lng2)
{
    // At one and the same place the rounding of the cosine law can leave no number at all.
    const double km = DistanceCalculator::GetDistanceBetweenTwoPoints(lat1, lng1, lat2, lng2);
    return std::isnan(km) ? 0.0 : km;
}

// One zero coordinate is enough to count as unplaced: (0, 8.5) is treated like (0, 0).
bool IsPlaced(double lat, double lng)
{
    return lat != 0.0 && lng != 0.0;
}

/// The town's position, or nothing when it is unknown or could not be asked.
Task<std::optional<Position>> LocateTown(QString zip, QString city)
{
    const FoundPosition found = co_await Geocoder::GetPosition(zip + ", " + city);
    // A hit without usable coordinates counts as not found, so that no caller stores it as a
    // position.
    if (!found.IsFound() || !IsPlaced(found.lat, found.lng))
        co_return std::nullopt;
    co_return Position{found.lat, found.lng};
}

// Both values are in hours, whereas the layout reckons in minutes and multiplies by 60.
struct Limits
{
    // What a chain of stops may fill, and what each full day takes off a long first stop.
    double hoursPerDay;
    double spillHours; ///< What a first stop may fill before it goes on the next day.
};

// The spill limit is never below the daily hours. With 10 hours a day and no maximum it is max(10,
// 9) = 10. LayOutDay relies on this: it takes off a day's hours only from a rest above the spill
// limit, so the rest stays positive.
Limits LimitsOf(const KorvaneEmployee& employee)
{
    const double hours = employee.HoursPerDay > 0 ? employee.HoursPerDay : DefaultHoursPerDay;
    const double maxHours = employee.MaxHoursPerDay > 0 ? employee.MaxHoursPerDay : DefaultMaxHoursPerDay;
    return {hours, std::max(hours, maxHours)};
}

/// The unhandled orders, longest first, equal ones in the entry's order.
std::vector<KorvaneOrdersPtr> OpenByLength(const EmployeeOrder& entry)
{
    // Holds the same order records as the entry, so marking one as handled drops it from the next
    // call's list.
    std::vector<KorvaneOrdersPtr> open;
    std::ranges::copy_if(entry.Orders, std::back_inserter(open), [](const auto& order) { return !order->IsHandled; });
    std::ranges::stable_sort(open, std::greater{}, [](const auto& order) { return order->TimeNeeded; });
    return open;
}

struct Stop
{
    // Null when no open order fits into the rest of the day.
    KorvaneOrdersPtr order;
    double travel = 0;
};

// Picks the order with the highest (work + travel) / work among those that fit into `remaining`
// minutes. With 180 minutes left and 15 minutes of travel each, 60 minutes of work give 1.25 and
// 120 minutes give 1.125, so the shorter order wins.
Stop NextStop(const EmployeeOrder& entry, double remaining, double lat, double lng)
{
    Stop chosen;
    double bestRatio = 0.0;
    for (const KorvaneOrdersPtr& candidate : OpenByLength(entry)) {
        // Saves working out the ride for an order whose work alone is too long.
        if (candidate->TimeNeeded > remaining)
            continue;
        const double travel =
            TravelMinutes(lat, lng, candidate->CustomerLat, candidate->CustomerLng, DistributionAirSpeed);
        if (candidate->TimeNeeded + travel > remaining)
            continue;
        // Deliberately the largest share of travel: an order with no work at all wins over every other.
        const double ratio = (candidate->TimeNeeded + travel) / candidate->TimeNeeded;
        // Strictly greater, so at equal ratios the longer order stays, as candidates come longest
        // first.
        if (ratio > bestRatio) {
            bestRatio = ratio;
            chosen = {candidate, travel};
        }
    }
    return chosen;
}

/// Lays out one day's chain of stops; `day` moves on past the days that a long first stop fills.
void LayOutDay(EmployeeOrder& entry, int& day, Limits limits)
{
    const auto open = OpenByLength(entry);
    if (open.empty())
        return;
    // The longest open order opens the day, however long it is; only the stops after it have to
    // fit.
    KorvaneOrdersPtr first = open.front();
    first->DayNumber = day;
    double rest = first->TimeNeeded;
    // With 8 hours a day and a spill limit of 9, an order of 1200 minutes leaves 720, then 240: it
    // begins on day 1 and ends on day 3 at minute 240. One of 540 minutes stays within its first
    // day.
    while (rest > limits.spillHours * 60) {
        rest -= limits.hoursPerDay * 60;
        ++day;
    }
    // No ride to the first stop is counted; the employee's own position plays no part in the tour.
    first->DayStartMinutes = 0;
    // Despite its name the field holds the minute of the last day at which the stop ends, counted
    // from the start of work.
    first->EndDayRemainingMinutes = rest;
    first->EndDayNumber = day;
    first->IsHandled = true;

    double end = rest;
    double lat = first->CustomerLat;
    double lng = first->CustomerLng;
    // As `end` only grows, this can stop the chain only right after the first stop: a rest of 45
    // minutes closes the day with nothing added.
    while (end >= ShortestChainStart) {
        // Negative after a first stop that used the spill hours, for example 480 - 540 = -60;
        // nothing fits then and the day ends.
        const Stop stop = NextStop(entry, limits.hoursPerDay * 60 - end, lat, lng);
        if (!stop.order)
            return;
        Order& order = *stop.order;
        order.DayNumber = day;
        order.RatingDrivingTime = stop.travel;
        // A stop ending at minute 120, a ride of 30 and 90 minutes of work give a start at 150 and
        // an end at 240.
        order.DayStartMinutes = end + stop.travel;
        end += stop.travel + order.TimeNeeded;
        order.EndDayRemainingMinutes = end;
        order.EndDayNumber = day;
        order.IsHandled = true;
        lat = order.CustomerLat;
        lng = order.CustomerLng;
    }
}

// Both ends count with their whole day: a span from the evening of the 3rd to 00:00 on the 5th
// blocks the 3rd, 4th and 5th. An end before the start is replaced by the start, so such a span
// blocks its first day.
bool TouchesDay(const std::pair<LocalTime, LocalTime>& span, LocalTime day)
{
    return span.first.Date() <= day && day <= std::max(span.first, span.second).Date();
}

/// Why the order as it is stored now must not be written; empty when it may.
QString Objection(const KorvaneOrdersPtr& stored)
{
    if (!stored)
        return "gelöscht";
    return WhyNotDistributed(*stored);
}

// `distributed` is the record worked on in memory with its customer's data, `stored` the row as
// read just before writing. A WriteError thrown here leaves the transaction and ends up as this
// order's line in notWritten.
Task<> StoreDistributed(Transaction* change, KorvaneOrdersPtr distributed, KorvaneOrdersPtr stored,
                        KorvaneOrderItemPtr item)
{
    co_await change->Insert(item);
    // The orders were read before the first was written; somebody may have planned this one since.
    if (!co_await change->SaveIfStill(stored, {&Order::OrderState, int(OrderStateId::Planned)}, stored->OrderState))
        throw WriteError("inzwischen von einem anderen Benutzer geändert");
    // Part of no stored plan, so that taking one back leaves the order alone whatever the ids.
    co_await change->SaveValues(stored, {{&Order::OrderState, int(OrderStateId::Planned)},
                                         {&Order::SimulationId, NoSimulation},
                                         {&Order::CustomerName, distributed->CustomerName},
                                         {&Order::CustomerAddress1, distributed->CustomerAddress1},
                                         {&Order::CustomerZip, distributed->CustomerZip},
                                         {&Order::CustomerCity, distributed->CustomerCity},
                                         {&Order::CustomerLat, distributed->CustomerLat},
                                         {&Order::CustomerLng, distributed->CustomerLng},
                                         {&Order::ServiceRegionId, distributed->ServiceRegionId},
                                         {&Order::PreferredEmployeeId, distributed->PreferredEmployeeId}});
}

} // namespace

// Judges only the record it is given. PutOrdersOnTimeline therefore asks again with the newly read
// row, as an order may have changed while the tours were worked out.
QString WhyNotDistributed(const KorvaneOrders& order)
{
    static const std::set<int> plannable{OrderStateId::New, OrderStateId::StornoAndPlanNew,
                                         OrderStateId::RejectRequested};
    if (!plannable.contains(order.OrderState))
        return "nicht mehr einplanbar";
    // 0 means that nobody holds the order; the signed-in user's own hold is no obstacle.
    if (order.Locked4SimulationBy != 0 && order.Locked4SimulationBy != Generell::UserId)
        return "in der automatischen Planung eines anderen Benutzers";
    return {};
}

Task<> GetCustomers4Orders(std::vector<KorvaneOrdersPtr> orders)
{
    std::vector<int> ids;
    for (const KorvaneOrdersPtr& order : orders)
        ids.push_back(order->CustomerId);
    const auto customers = co_await Table::GetByIds<KorvaneCustomer>(ids);
    for (const KorvaneOrdersPtr& order : orders) {
        const KorvaneCustomerPtr customer = customers.value(order->CustomerId);
        // Such an order keeps all its own data, including region and preferred employee.
        if (!customer)
            continue;
        if (!IsPlaced(customer->Lat, customer->Lng)) {
            // Only customers without a position cost a lookup. If the town is not found nothing is
            // stored, and the next run asks again.
            if (const auto found = co_await LocateTown(customer->Zip, customer->City)) {
                co_await customer->SaveValues(
                    {{&KorvaneCustomer::Lat, found->lat}, {&KorvaneCustomer::Lng, found->lng}});
            }
        }
        // These are taken over even without a position, because AutoDistribute chooses the
        // employee by region and preference.
        order->CustomerName = customer->Name;
        order->ServiceRegionId = customer->ServiceRegionId;
        order->PreferredEmployeeId = customer->PreferredEmployeeId;
        // Without a position of the customer's, the order's own address and position are the better guess.
        if (IsPlaced(customer->Lat, customer->Lng)) {
            // Address and position are replaced together, so that the order never has the address
            // of one place and the position of another.
            order->CustomerAddress1 = customer->Address1;
            order->CustomerZip = customer->Zip;
            order->CustomerCity = customer->City;
            order->CustomerLat = customer->Lat;
            order->CustomerLng = customer->Lng;
        }
    }
}

Task<> CheckEmployeePositions(std::vector<KorvaneEmployeePtr> employees)
{
    for (const KorvaneEmployeePtr& employee : employees) {
        if (IsPlaced(employee->Lat, employee->Lng))
            continue;
        if (const auto found = co_await LocateTown(employee->Zip, employee->City))
            co_await employee->SaveValues({{&KorvaneEmployee::Lat, found->lat}, {&KorvaneEmployee::Lng, found->lng}});
    }
}

// Region 0 means no region, so such employees are passed over even for an order whose region is 0
// as well.
int GetNearestEmployeeId(const KorvaneOrders& order, const std::vector<KorvaneEmployeePtr>& employees)
{
    int nearest = 0;
    double shortest = 0;
    for (const KorvaneEmployeePtr& employee : employees) {
        if (employee->ServiceRegionId == 0 || employee->ServiceRegionId != order.ServiceRegionId)
            continue;
        const double km = Kilometres(employee->Lat, employee->Lng, order.CustomerLat, order.CustomerLng);
        // A `nearest` of 0 stands for nobody yet and lets the first match in whatever its
        // distance. The strict comparison keeps the earlier employee at equal distances.
        if (nearest == 0 || km < shortest) {
            nearest = employee->Id;
            shortest = km;
        }
    }
    return nearest;
}

// Works in two passes: preferred employees first, whatever their region, then the nearest employee
// for the rest. An order that finds nobody keeps IsHandled at false.
std::vector<EmployeeOrder> AutoDistribute(const std::vector<KorvaneEmployeePtr>& employees,
                                          const std::vector<KorvaneOrdersPtr>& orders)
{
    std::vector<EmployeeOrder> entries;
    // The list is complete before entryOf hands out pointers into it; adding entries later could
    // leave them dangling.
    for (const KorvaneEmployeePtr& employee : employees)
        entries.push_back({employee->Id, employee, {}});
    const auto entryOf = [&](int employeeId) -> EmployeeOrder* {
        const auto found = std::ranges::find(entries, employeeId, &EmployeeOrder::EmployeeId);
        return found == entries.end() ? nullptr : &*found;
    };

    for (const KorvaneOrdersPtr& order : orders)
        order->IsHandled = false;
    for (const KorvaneOrdersPtr& order : orders) {
        // A preferred employee who is not listed gives null, and the order goes on to the second
        // pass.
        if (EmployeeOrder* entry = order->PreferredEmployeeId != 0 ? entryOf(order->PreferredEmployeeId) : nullptr) {
            entry->Orders.push_back(order);
            order->IsHandled = true;
        }
    }

    // Region by region, in the order in which the regions first occur.
    std::vector<std::pair<int, std::vector<KorvaneOrdersPtr>>> regions;
    for (const KorvaneOrdersPtr& order : orders) {
        if (order->IsHandled)
            continue;
        // Orders of regions 7, 3, 7 make two groups: region 7 with the first and third order, then
        // region 3 with the second.
        auto region = std::ranges::find(regions, order->ServiceRegionId, &decltype(regions)::value_type::first);
        if (region == regions.end())
            region = regions.insert(regions.end(), {order->ServiceRegionId, {}});
        region->second.push_back(order);
    }
    for (const auto& [regionId, regionOrders] : regions) {
        for (const KorvaneOrdersPtr& order : regionOrders) {
            // The answer 0 for nobody matches no entry, so the order is skipped.
            if (EmployeeOrder* entry = entryOf(GetNearestEmployeeId(*order, employees))) {
                entry->Orders.push_back(order);
                order->IsHandled = true;
            }
        }
    }
    return entries;
}

// 20 km at a speed of 50 take 24 minutes, or 1.6 quarters, and become 30. A distance of zero still
// costs 15.
double TravelMinutes(double fromLat, double fromLng, double toLat, double toLng, double airSpeed)
{
    const double minutes = Kilometres(fromLat, fromLng, toLat, toLng) / airSpeed * 60.0;
    // A ride of whole quarters stays as it is, though the distance may have come out a hair longer.
    const double quarters = std::ceil(minutes / 15.0 - 1e-9);
    return std::max(1.0, quarters) * 15.0;
}

void SortOrders(std::vector<EmployeeOrder>& entries)
{
    for (EmployeeOrder& entry : entries) {
        // AutoDistribute has left these marks set; without the reset the loop below would find
        // nothing to lay out.
        for (const KorvaneOrdersPtr& order : entry.Orders)
            order->IsHandled = false;
        const Limits limits = LimitsOf(*entry.Employee);
        // LayOutDay moves `day` to the last day that a long order fills, and the increment goes on
        // to the one after. The loop ends because each round handles at least the longest open
        // order.
        for (int day = 1; std::ranges::any_of(entry.Orders, [](const auto& order) { return !order->IsHandled; }); ++day)
            LayOutDay(entry, day, limits);
    }
}

// Both ends are included, so a maxDays of 180 looks at 181 dates. Holidays are compared for
// equality and must come without a time of day.
std::vector<LocalTime> FreeWorkingDays(LocalTime start, int maxDays, const BusyDays& busy)
{
    std::vector<LocalTime> days;
    for (int i = 0; i <= maxDays; ++i) {
        const LocalTime day = start.Date().AddDays(i);
        if (day.IsWeekend() || std::ranges::find(busy.holidays, day) != busy.holidays.end())
            continue;
        if (std::ranges::any_of(busy.spans, [&](const auto& span) { return TouchesDay(span, day); }))
            continue;
        days.push_back(day);
    }
    return days;
}

Task<std::vector<LocalTime>> CreateEmployeeTimeLine(KorvaneEmployeePtr employee, LocalTime start, int maxDays)
{
    int calendarId = employee->LegalHolidayCalendarId;
    if (employee->CompanyId != 0) {
        // The employee's own calendar stays in force if the company record has no Id.
        if (const auto company = co_await Table::Get<KorvaneCompany>(employee->CompanyId); company->Id != 0)
            calendarId = company->LegalHolidayCalendarId;
    }
    const LocalTime first = start.Date();
    // The bound is exclusive, hence the extra day: the last date that FreeWorkingDays looks at has
    // its holidays read too.
    const LocalTime last = first.AddDays(maxDays + 1);
    using Entry = KorvaneCalendarEntry;
    using Item = KorvaneOrderItem;
    using Absence = KorvaneAbsence;
    auto holidays = Table::Select<Entry>(Where(&Entry::CalendarId, calendarId)
                                             .And(&Entry::CalendarDate, ">=", first)
                                             .And(&Entry::CalendarDate, "<", last));
    // All of the employee's items and absences: one without an end blocks its first day, which a condition on the
    // end would lose.
    auto items = Table::Select<Item>(Where(&Item::EmployeeId, employee->Id));
    auto absences = Table::Select<Absence>(Where(&Absence::EmployeeId, employee->Id));
    BusyDays busy;
    for (const auto& entry : co_await holidays)
        busy.holidays.push_back(entry->CalendarDate.Date());
    for (const auto& item : co_await items)
        busy.spans.emplace_back(item->StartDateTime, item->EndDateTime);
    for (const auto& absence : co_await absences)
        busy.spans.emplace_back(absence->StartDateTime, absence->EndDateTime);
    co_return FreeWorkingDays(first, maxDays, busy);
}

Task<DistributionWritten> PutOrdersOnTimeline(std::vector<EmployeeOrder> entries, LocalTime start)
{
    DistributionWritten written;
    const auto marker = std::make_shared<KorvaneOrderDistribute>();
    marker->State = 1;
    // The row comes first because every item carries its Id. If it is refused, the exception
    // leaves before any order is touched; once written, it stays even if no order follows.
    co_await marker->Insert();
    written.distributeId = marker->Id;

    std::vector<int> ids;
    for (const EmployeeOrder& entry : entries)
        std::ranges::transform(entry.Orders, std::back_inserter(ids), [](const auto& order) { return order->Id; });
    // One read for all orders, so a row may be out of date when its turn comes; SaveIfStill in
    // StoreDistributed catches a changed state.
    const auto stored = co_await Table::GetByIds<KorvaneOrders>(ids);

    for (EmployeeOrder& entry : entries) {
        // Every employee of the region has an entry; reading the free days of one who got no order is wasted.
        if (entry.Orders.empty())
            continue;
        const std::vector<LocalTime> days = co_await CreateEmployeeTimeLine(entry.Employee, start);
        std::ranges::stable_sort(entry.Orders, {}, [](const auto& order) { return order->DayNumber; });
        for (const KorvaneOrdersPtr& order : entry.Orders) {
            const auto notWritten = [&](const QString& reason) {
                written.notWritten << QString("%1: %2").arg(order->OrderNumberOrId(), reason);
            };
            // Day number 1 is days[0]. The subtraction is done and clamped as int, since a -1
            // turned into size_t would become a huge index. Day numbers 2 to 4 with Monday,
            // Tuesday, Thursday and Friday free run from Tuesday to Friday.
            const size_t startIndex = std::max(order->DayNumber - 1, 0);
            const size_t endIndex = std::max<size_t>(std::max(order->EndDayNumber - 1, 0), startIndex);
            // Checking the end is enough, as it never lies before the start.
            if (endIndex >= days.size()) {
                notWritten(QString("keine freien Arbeitstage für %1").arg(entry.Employee->FullName()));
                continue;
            }
            if (const QString objection = Objection(stored.value(order->Id)); !objection.isEmpty()) {
                notWritten(objection);
                continue;
            }
            const auto item = std::make_shared<KorvaneOrderItem>();
            item->EmployeeId = entry.EmployeeId;
            item->OrderId = order->Id;
            // A start minute of 150 gives 480 + 150 = 630, that is 10:30.
            item->StartDateTime = days[startIndex].AddMinutes(DayBeginMinutes + order->DayStartMinutes);
            item->EndDateTime = days[endIndex].AddMinutes(DayBeginMinutes + order->EndDayRemainingMinutes);
            item->DistributedId = marker->Id;
            try {
                const KorvaneOrdersPtr row = stored.value(order->Id);
                co_await Atomically([=](Transaction* change) { return StoreDistributed(change, order, row, item); });
                // Set only after the transaction has gone through, so a refused order keeps its
                // old state in memory.
                order->OrderState = OrderStateId::Planned;
                ++written.written;
            } catch (const WriteError& error) {
                // A refused write costs only this order and the loop goes on; an exception of
                // another type ends the whole run.
                notWritten(MessageOf(error));
            }
        }
    }
    co_return written;
}

} // namespace korvane::planning
