#include "planning/engine/DueDatePass.h"

#include "core/Rounding.h"
#include "geo/GeoCoordinate.h"
#include "planning/engine/TimePlanner.h"

namespace korvane::planning {
namespace {

/// The minutes of two rides on every day from the due date to the end of the period; none when the due date is not
/// the start of a regular quarter without an order, or when those days leave too little time. Blocked quarters count
/// here: whether the order runs into one is only tested for the employee chosen.
std::optional<double> RideCost(const TimeLine& line, const Job& job, const RunRules& rules)
{
    const auto usable = [](const Quarter& quarter) { return quarter.IsRegular() && quarter.OrderId <= 0; };
    const auto fromDueDate = std::span(line.quarters).subspan(line.IndexFrom(*job.dueDate));
    if (fromDueDate.empty() || fromDueDate.front().start != *job.dueDate || !usable(fromDueDate.front()))
        return std::nullopt;

    int quarters = 0;
    int days = 0;
    LocalTime nextDay;
    for (const Quarter& quarter : fromDueDate) {
        if (!usable(quarter))
            continue;
        ++quarters;
        if (quarter.start >= nextDay) {
            ++days;
            nextDay = quarter.start.Date().AddDays(1);
        }
    }

    const double distance = GeoCoordinate::DistanceKM(line.worker.lat, line.worker.lng, job.lat, job.lng);
    const double rideMinutes = days * 2 * CalculateRideTime(distance, rules.AirSpeed);
    if (quarters - rideMinutes / MinutesPerQuarter <= RoundToEven(job.workMinutes / MinutesPerQuarter))
        return std::nullopt;
    return rideMinutes;
}

/// The slot takes over no ride home here: that would begin the order before its due date.
bool ReserveAtDueDate(TimeLine& line, Job& job, const RunRules& rules)
{
    line.NextFreeIndex = line.IndexFrom(*job.dueDate);
    line.FreeIndexCount = line.Size() - line.NextFreeIndex;
    if (!CalculateOrderRating(job, Slot(line), rules, HomeDistance(line.worker, job)) || !HasSoundParts(job.plan))
        return false;

    const int lastIndex = std::clamp(line.IndexFrom(job.plan.last), line.NextFreeIndex, line.Size() - 1);
    if (!line.IsFree({*job.dueDate, line.quarters[lastIndex].start}))
        return false;

    // A plan that had to wait for the next day begins with the night before it, which is no part of the order.
    std::vector<TimeParts>& parts = job.plan.parts;
    const auto isActive = [](const TimeParts& part) {
        return part.IsRide() || part.TimeType == TimeTypeEnum::WorkingTime;
    };
    parts.erase(parts.begin(), std::ranges::find_if(parts, isActive));

    line.Reserve({job.plan.first, job.plan.last}, job.id, job.lat, job.lng);
    return true;
}

/// Tries the cheapest of the timelines from `first` up to `last`, and no other.
bool Assign(Job& job, std::span<const TimeLinePtr> timeLines, int first, int last, const RunRules& rules)
{
    if (!job.dueDate || job.removedFromBoard || job.isHandled)
        return false;
    while (job.dueDate->IsWeekend())
        job.dueDate = job.dueDate->AddDays(1);

    std::optional<double> bestCost;
    int best = 0;
    for (int index = first; index <= last; ++index) {
        const std::optional<double> cost = RideCost(*timeLines[index], job, rules);
        if (cost && (!bestCost || *cost < *bestCost)) {
            bestCost = cost;
            best = index;
        }
    }
    if (!bestCost || !ReserveAtDueDate(*timeLines[best], job, rules))
        return false;

    job.placement = {.timeLine = best, .end = job.plan.last, .dueDateRideMinutes = bestCost};
    job.isHandled = true;
    return true;
}

} // namespace

std::vector<int> AssignDueDateOrders(std::span<Job> jobs, std::span<const TimeLinePtr> timeLines, const RunRules& rules)
{
    const int lineCount = static_cast<int>(timeLines.size());
    std::vector<int> placed;
    for (int line = 0; line < lineCount; ++line) {
        for (int index = 0; index < std::ssize(jobs); ++index) {
            Job& job = jobs[index];
            if (job.preferredEmployeeId == timeLines[line]->worker.id && Assign(job, timeLines, line, line, rules))
                placed.push_back(index);
        }
    }
    for (int index = 0; index < std::ssize(jobs); ++index) {
        if (Assign(jobs[index], timeLines, 0, lineCount - 1, rules))
            placed.push_back(index);
    }
    return placed;
}

} // namespace korvane::planning
