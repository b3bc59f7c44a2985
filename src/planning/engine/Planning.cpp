/*
 * Runs a planning from stored records to placed orders. `CreateTimeLines` loads what the employees
 * have and builds one timeline for each, `CkeckGeoPositions` looks for missing coordinates, and
 * `AssignAllOrders` turns the orders into jobs, lets an `AssignmentRun` place them in the
 * background and writes the outcome back. `CalculateSingleOrder` goes through the same steps for
 * one order and one employee. Jobs and records are tied together by index alone, so neither list
 * may be reordered in between.
 */
#include "planning/engine/Planning.h"

#include "planning/engine/AssignmentRun.h"
#include "planning/engine/JobRecords.h"
#include "planning/engine/PlanningData.h"
#include "store/Generell.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneZipMain.h"
#include "store/tables/planning/KorvaneZipMainHelper.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/system/KorvaneSettings.h"

namespace korvane {
namespace {

using OrderList = std::vector<KorvaneOrdersPtr>;

constexpr size_t OrdersPerProgressStep = 10;

/// How far a single calculation looks ahead: a month, or a day for every four minutes of work. The upper bound only
/// keeps a mistyped duration from filling the memory.
double SingleOrderDays(double workMinutes)
{
    // 60 minutes of work give 31 days, 480 minutes give 120, and from 14600 minutes on it stays at
    // 3650.
    const double days = workMinutes / 4;
    return days <= 30 ? 31 : std::min(days, 3650.0);
}

// Copies `Qualifications`, so `LoadQualifications` has to be done before.
Worker ToWorker(const KorvaneEmployee& employee, WorkSchedule schedule)
{
    return {.id = employee.Id,
            .lat = employee.Lat,
            .lng = employee.Lng,
            .hasOneAttendant = employee.HasOneAttendant,
            .zipMainId = employee.ZipMainId,
            .drivingMinutesLimitHomeRide = employee.DrivingMinutesLimitHomeRide,
            .qualifications = employee.Qualifications,
            .schedule = std::move(schedule)};
}

/// The orders that these name as their child, as they are stored.
Task<OrderList> LoadChildren(OrderList parents)
{
    // A set, so that a child named by several parents is loaded once.
    QSet<QString> numbers;
    for (const KorvaneOrdersPtr& parent : parents) {
        if (!parent->ChildOrderNumber.isEmpty())
            numbers.insert(parent->ChildOrderNumber);
    }
    if (numbers.isEmpty())
        co_return {};
    co_return co_await Table::Select<KorvaneOrders>(WhereIn(&KorvaneOrders::OrderNumber, numbers));
}

/// One job for each record. The records behind the first `listedCount` are the children.
std::vector<Job> ToJobs(const OrderList& records, int listedCount)
{
    std::vector<Job> jobs;
    jobs.reserve(records.size());
    // Child numbers are compared without regard to case, and the first of two equal ones wins.
    // With 3 listed orders and 2 children, the children have the indexes 3 and 4, and that index
    // is what a parent's `child` holds. Without loaded children the map stays empty and no job
    // gets a child.
    std::map<QString, int> children;
    for (int index = 0; index < std::ssize(records); ++index) {
        jobs.push_back(planning::ToJob(*records[index]));
        if (index >= listedCount)
            children.emplace(records[index]->OrderNumber.toCaseFolded(), index);
    }
    for (int index = 0; index < listedCount; ++index) {
        if (const auto child = children.find(records[index]->ChildOrderNumber.toCaseFolded()); child != children.end())
            jobs[index].child = child->second;
    }
    return jobs;
}

void MatchZipAreas(std::span<Job> jobs, const QStringList& zips, const std::vector<KorvaneZipMainPtr>& areas)
{
    // Orders often share a zip, so each different one is matched against the areas once.
    // `zips[index]` belongs to `jobs[index]`.
    std::map<QString, std::vector<int>> areasByZip;
    for (qsizetype index = 0; index < zips.size(); ++index) {
        const auto [known, isNew] = areasByZip.try_emplace(zips[index]);
        if (isNew) {
            for (const KorvaneZipMainPtr& area : areas) {
                if (KorvaneZipMainHelper::Matches(areas, area->Id, zips[index]))
                    known->second.push_back(area->Id);
            }
        }
        jobs[index].zipAreas = known->second;
    }
}

Task<std::vector<Job>> WithZipAreas(std::vector<Job> jobs, OrderList records)
{
    QStringList zips;
    for (const KorvaneOrdersPtr& order : records)
        zips << order->CustomerZip;
    const auto areas = co_await planning::LoadZipAreas();
    // The lambda borrows variables of this coroutine, which live on because the work is awaited
    // before it returns.
    co_await RunInBackground([&] { MatchZipAreas(jobs, zips, areas); });
    co_return std::move(jobs);
}

/// Runs on until there is progress to report. False when the run is over.
bool AssignSome(AssignmentRun& run)
{
    // Aims at the next lower multiple of ten: 37 open orders give step 3 and run until 30 or fewer
    // are open. The 1 is subtracted so that 30 goes on to 20 instead of stopping where it is.
    const size_t step = (run.Open().size() - 1) / OrdersPerProgressStep;
    while (run.AssignNextOrder()) {
        if (run.Open().size() <= step * OrdersPerProgressStep)
            return true;
    }
    return false;
}

OrderList Pick(const OrderList& records, const std::vector<int>& indexes)
{
    OrderList picked;
    for (const int index : indexes)
        picked.push_back(records[index]);
    return picked;
}

} // namespace

Planning::Planning(PlanningOptions options) : m_rules{options}
{
    // These two come from the settings; the company's values follow in `AssignAllOrders`.
    const KorvaneSettingsPtr settings = Generell::PlanningSettings();
    m_rules.SupressDrivingTime = settings->SupressDrivingTime;
    m_rules.RatingUseOnlyDistance = settings->RatingUseOnlyDistance;
}

Task<> Planning::CreateTimeLines(LocalTime start, LocalTime end, int disregardedOrderItemId, bool supressHomeRide)
{
    const TimeLine::Period period{start, end};
    std::vector<int> ids;
    for (const KorvaneEmployeePtr& employee : employees)
        ids.push_back(employee->Id);

    const auto schedules = co_await planning::LoadWorkSchedules(employees);
    co_await planning::LoadQualifications(employees);
    const auto absences = co_await planning::LoadAbsences(ids, period);
    const auto bookings = co_await planning::LoadBookings(ids, period, disregardedOrderItemId, supressHomeRide);

    // The old timelines are dropped only after everything is loaded. An employee without absences
    // or bookings gets empty lists from `value`.
    timeLines.clear();
    for (const KorvaneEmployeePtr& employee : employees) {
        const int id = employee->Id;
        timeLines.push_back(std::make_shared<TimeLine>(ToWorker(*employee, schedules.value(id)), period,
                                                       bookings.value(id), absences.value(id), now));
        timeLines.back()->employee = employee;
        ReportProgress(static_cast<int>(timeLines.size()));
    }
}

Task<> Planning::AssignAllOrders(bool suggestionsOnly)
{
    const KorvaneCompanyPtr company = co_await Table::Get<KorvaneCompany>(Generell::CompanyId);
    m_rules.AirSpeed = company->AirSpeed;
    m_rules.DistanceNear = company->NearDistance;
    resultOrders.clear();
    SuggestionList.clear();

    // The listed orders come first and the children behind them; `listedCount` marks the border.
    // Suggestions and single calculations work without children.
    OrderList records = orders;
    const int listedCount = static_cast<int>(orders.size());
    if (!suggestionsOnly && !m_rules.IsSingleCalculateMode)
        std::ranges::copy(co_await LoadChildren(orders), std::back_inserter(records));

    std::vector<Job> jobs = ToJobs(records, listedCount);
    // Otherwise `MayBePlanned` would refuse the job with `HasDueDate`.
    if (m_rules.IsSingleCalculateMode)
        jobs.front().dueDate.reset();
    if (m_rules.UseZipArea)
        jobs = co_await WithZipAreas(std::move(jobs), records);

    AssignmentRun run(std::move(jobs), listedCount, timeLines, m_rules);
    if (suggestionsOnly) {
        SuggestionList = Pick(records, co_await RunInBackground([&] { return run.Suggest(); }));
    } else {
        // Orders with a due date are assigned before the others are rated for the places that
        // remain.
        co_await RunInBackground([&] { run.AssignDueDateOrders(); });
        // Each round is a background step of its own, and progress is reported between the steps,
        // not from within them.
        while (co_await RunInBackground([&] { return AssignSome(run); }))
            ReportProgress(static_cast<int>(run.Open().size()));
    }

    // Children are written back too. `run.Jobs()` has to be in the order of `records` for this.
    for (size_t index = 0; index < records.size(); ++index) {
        const Job& job = run.Jobs()[index];
        planning::WriteBack(job, timeLines, *records[index]);
        if (job.childWasTried)
            records[index]->ChildOrderId = records[*job.child]->Id;
    }
    resultOrders = Pick(records, run.Placed());
    orders = Pick(records, run.Open());
}

Task<OrderList> Planning::CalculateSingleOrder(KorvaneOrdersPtr order, KorvaneEmployeePtr employee, LocalTime start,
                                               bool snap, int disregardedOrderItemId)
{
    // The mode has to be set before `AssignAllOrders` and is not reset, so this object stays in
    // it. The lists set by the caller are replaced as well.
    m_rules.IsSingleCalculateMode = true;
    employees = {employee};
    orders = {order};

    const LocalTime end = start.AddHours(24 * SingleOrderDays(order->WorkingDurationNeeded()));
    co_await CreateTimeLines(start.Date(), end, disregardedOrderItemId, true);
    // One employee means exactly one timeline. It has to be prepared after it is built and before
    // the order is assigned.
    TimeLine& timeLine = *timeLines.front();
    if (snap)
        timeLine.PrepareSnap(start);
    else
        timeLine.PrepareFixedStart(start);

    co_await CkeckGeoPositions();
    co_await AssignAllOrders();
    PreviousOrderItemId = resultOrders.empty() ? 0 : timeLine.ItemBefore(order->Id);
    co_return resultOrders;
}

Task<> Planning::CkeckGeoPositions()
{
    size_t remaining = orders.size();
    for (const KorvaneOrdersPtr& order : orders) {
        // A latitude of 0 stands for missing coordinates. Addresses known not to be found are not
        // asked for again.
        if (order->CustomerLat == 0 && order->GeoVerified != planning::AddressNotFound) {
            ReportProgress(static_cast<int>(remaining));
            co_await planning::LocateOrder(order);
        }
        // Counts skipped orders too: if only the third of five needs a request, 3 is reported.
        --remaining;
    }
}

void Planning::ReportProgress(int value) const
{
    // Calling an empty `std::function` would throw.
    if (SetProgressValue)
        SetProgressValue(value);
}

} // namespace korvane
