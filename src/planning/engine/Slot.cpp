/*
 * Describes the next free gap of a timeline for whoever plans an order into it: where it starts,
 * what blocks it, where the employee was before, and what each day from there on offers. The
 * constructor works all of it out and needs a timeline with a valid `NextFreeIndex`.
 */
#include "planning/engine/Slot.h"

#include <algorithm>

namespace korvane {

Slot::Slot(const TimeLine& line) : timeLine(line), start(line.quarters[line.NextFreeIndex].start)
{
    // Has to be set before `CollectDays` reads it. It stays empty when the gap reaches the
    // timeline's end.
    if (const int behind = line.NextFreeIndex + line.FreeIndexCount; behind < line.Size())
        blockedFrom = line.quarters[behind].start;
    FindPrevious();
    CollectDays();
}

void Slot::FindPrevious()
{
    const LocalTime midnight = start.Date();
    for (int i = timeLine.NextFreeIndex; i > 0 && timeLine.quarters[i].start >= midnight; --i) {
        const Quarter& quarter = timeLine.quarters[i];
        if (quarter.Lat == 0 || quarter.Lng == 0)
            continue;
        // Id 1 on a past quarter is the code and not an order, but its position still counts.
        const bool namesNoOrder = quarter.IsPast && quarter.OrderId == QuarterCode::Past;
        previous = {namesNoOrder ? 0 : quarter.OrderId, quarter.Lat, quarter.Lng};
        m_previousIndex = i;
        return;
    }
}

void Slot::CollectDays()
{
    const LocalTime lastDate = timeLine.quarters.back().start.Date();
    for (LocalTime date = start.Date(); date <= lastDate; date = date.AddDays(1)) {
        Day& day = days.emplace_back(Day{.date = date});
        const bool isFirst = days.size() == 1;
        for (const Quarter& quarter : timeLine.Within({date, date + std::chrono::minutes(MinutesPerDay - 1)})) {
            if (!quarter.IsRegular())
                continue;
            if (!day.isWorkingDay) {
                day.isWorkingDay = true;
                day.firstRegular = quarter.start;
            }
            // The first day counts only the gap itself: free from 10:00 to 12:00 and again from
            // 14:00 gives 8 quarters.
            const bool inRun = quarter.start >= start && (!blockedFrom || quarter.start < *blockedFrom);
            day.freeQuarters += quarter.IsFree() && (inRun || !isFirst);
        }
        if (day.isWorkingDay) {
            // Dividing as `double` keeps the fraction: 07:30 gives 30, 07:40 about 30.67.
            day.morning = day.firstRegular.MinuteOfDay() / double(MinutesPerQuarter);
            day.evening = TimeLineDay(timeLine.worker.schedule.On(date), date).EveningQuartersOfDay();
        }
    }
}

const Quarter* Slot::AdjoiningOrder() const
{
    if (!previous || m_previousIndex == timeLine.NextFreeIndex)
        return nullptr;
    const Quarter& quarter = timeLine.quarters[m_previousIndex];
    const auto between =
        std::span(timeLine.quarters).subspan(m_previousIndex + 1, timeLine.NextFreeIndex - m_previousIndex - 1);
    return quarter.HoldsOrder() && std::ranges::all_of(between, &Quarter::IsFree) ? &quarter : nullptr;
}

} // namespace korvane
