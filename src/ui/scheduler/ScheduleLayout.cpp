#include "ui/scheduler/ScheduleLayout.h"

#include <algorithm>
#include <map>

namespace korvane {
namespace {

constexpr int HeaderLine = 28;
constexpr int HourGutter = 56;
constexpr int ResourceGutter = 170;
constexpr int LeastHourHeight = 42;
constexpr int LeastHourWidth = 48;
constexpr int LeastColumnWidth = 90;
constexpr int LeastResourceWidth = 130;
constexpr int TimeLineLane = 44;
constexpr int MonthLane = 21;
constexpr int DayNumberHeight = 26;
constexpr int LeastTile = 18;

/// The stretch of pixels that an appointment takes along the time axis, and its lane among those it overlaps.
struct Span
{
    size_t appointment;
    int from;
    int to;
    int lane = 0;
    int lanes = 1;
};

/// The visible hours of consecutive days, laid end to end.
struct TimeAxis
{
    int Hours() const { return schedule.endHour - schedule.firstHour; }
    int DayLength() const { return Hours() * hourLength; }

    int PixelOf(LocalTime time) const
    {
        const int minute = std::clamp(time.MinuteOfDay() - schedule.firstHour * 60, 0, Hours() * 60);
        const int day = std::clamp(firstDay.DaysTo(time), -1, days);
        return std::clamp(day * DayLength() + minute * hourLength / 60, 0, days * DayLength());
    }

    const Schedule& schedule;
    LocalTime firstDay;
    int days;
    int hourLength;
};

bool Touches(const ScheduleAppointment& appointment, LocalTime from, LocalTime to)
{
    return appointment.StartTime < to && (appointment.EndTime > from || appointment.StartTime >= from);
}

/// The appointments of the visible days, earliest first, by resource. Without resources they all belong to 0.
std::map<int, std::vector<size_t>> VisibleAppointments(const Schedule& schedule, bool byResource)
{
    const LocalTime from = schedule.FirstDay();
    const LocalTime to = schedule.EndDay();
    std::map<int, std::vector<size_t>> visible;
    for (size_t index = 0; index < schedule.appointments.size(); ++index) {
        if (Touches(schedule.appointments[index], from, to))
            visible[byResource ? schedule.appointments[index].ResourceId : 0].push_back(index);
    }
    for (auto& [resource, indexes] : visible)
        std::ranges::stable_sort(indexes, {}, [&](size_t index) { return schedule.appointments[index].StartTime; });
    return visible;
}

std::vector<ScheduleResource> ResourcesOrOne(const Schedule& schedule)
{
    return schedule.resources.empty() ? std::vector<ScheduleResource>(1) : schedule.resources;
}

void AssignLanes(std::vector<Span>& spans)
{
    std::vector<int> laneEnds;
    auto clusterStart = spans.begin();
    for (auto span = spans.begin(); span != spans.end(); ++span) {
        const auto isFree = [&](int end) { return end <= span->from; };
        if (std::ranges::all_of(laneEnds, isFree)) {
            laneEnds.clear();
            clusterStart = span;
        }
        span->lane = int(std::ranges::find_if(laneEnds, isFree) - laneEnds.begin());
        laneEnds.resize(std::max<size_t>(laneEnds.size(), span->lane + 1));
        laneEnds[span->lane] = span->to;
        std::for_each(clusterStart, span + 1, [&](Span& member) { member.lanes = int(laneEnds.size()); });
    }
}

std::vector<Span> SpansOn(const TimeAxis& axis, const std::vector<size_t>& appointments)
{
    std::vector<Span> spans;
    for (const size_t index : appointments) {
        const ScheduleAppointment& appointment = axis.schedule.appointments[index];
        const int from = axis.PixelOf(appointment.StartTime);
        const int to = axis.PixelOf(std::max(appointment.EndTime, appointment.StartTime.AddMinutes(5)));
        if (to > from)
            spans.push_back({index, from, std::max(to, from + LeastTile)});
    }
    AssignLanes(spans);
    return spans;
}

ScheduleLayout::Cell DayCell(const QRect& rect, LocalTime day, const QString& text = {})
{
    return {rect, text, day == LocalTime::Today(), day.IsWeekend()};
}

QString HourText(int hour)
{
    return QString::asprintf("%02d:00", hour);
}

ScheduleLayout ArrangeDays(const Schedule& schedule, QSize room)
{
    const bool hasResources = !schedule.resources.empty();
    const std::vector<ScheduleResource> resources = ResourcesOrOne(schedule);
    auto visible = VisibleAppointments(schedule, hasResources);
    const int hours = schedule.endHour - schedule.firstHour;
    const int hourHeight = std::max(LeastHourHeight, room.height() / hours);
    const int columns = schedule.VisibleDays() * int(resources.size());
    const int width = std::max(hasResources ? LeastResourceWidth : LeastColumnWidth, room.width() / columns);

    ScheduleLayout layout{.size = {columns * width, hours * hourHeight}};
    for (int hour = 0; hour < hours; ++hour) {
        const int y = hour * hourHeight;
        layout.gutter.push_back({{0, y, HourGutter, HeaderLine}, HourText(schedule.firstHour + hour)});
        layout.hourLines.emplace_back(0, y - 1, layout.size.width(), y - 1);
    }
    int x = 0;
    for (LocalTime day = schedule.FirstDay(); day < schedule.EndDay(); day = day.AddDays(1)) {
        const QRect title(x, 0, width * int(resources.size()), HeaderLine);
        layout.header.push_back(DayCell(title, day, day.ToString(u"ddd dd.MM.")));
        for (const ScheduleResource& resource : resources) {
            if (hasResources)
                layout.header.push_back({{x, HeaderLine, width, HeaderLine}, resource.DisplayName});
            layout.cells.push_back(DayCell({x, 0, width, layout.size.height()}, day));
            for (const Span& span : SpansOn({schedule, day, 1, hourHeight}, visible[resource.Id])) {
                const int lane = (width - 4) / span.lanes;
                layout.tiles.push_back(
                    {{x + 2 + span.lane * lane, span.from, lane - 1, span.to - span.from - 1}, span.appointment});
            }
            x += width;
        }
    }
    return layout;
}

ScheduleLayout ArrangeTimeLine(const Schedule& schedule, QSize room)
{
    const int hours = schedule.endHour - schedule.firstHour;
    const int hourWidth = std::max(LeastHourWidth, room.width() / (hours * schedule.dayCount));
    const TimeAxis axis{schedule, schedule.FirstDay(), schedule.dayCount, hourWidth};
    auto visible = VisibleAppointments(schedule, !schedule.resources.empty());

    ScheduleLayout layout;
    int y = 0;
    for (const ScheduleResource& resource : ResourcesOrOne(schedule)) {
        int height = TimeLineLane + 4;
        for (const Span& span : SpansOn(axis, visible[resource.Id])) {
            height = std::max(height, span.lanes * TimeLineLane + 4);
            const int top = y + 2 + span.lane * TimeLineLane;
            layout.tiles.push_back({{span.from, top, span.to - span.from - 1, TimeLineLane - 1}, span.appointment});
        }
        layout.gutter.push_back({{0, y, ResourceGutter, height}, resource.DisplayName});
        for (int day = 0; day < axis.days; ++day)
            layout.cells.push_back(
                DayCell({day * axis.DayLength(), y, axis.DayLength(), height}, axis.firstDay.AddDays(day)));
        y += height;
    }
    for (int hour = 0; hour < hours * axis.days; ++hour) {
        const int x = hour * hourWidth;
        const LocalTime day = axis.firstDay.AddDays(hour / hours);
        if (hour % hours == 0)
            layout.header.push_back(DayCell({x, 0, axis.DayLength(), HeaderLine}, day, day.ToString(u"dddd, dd.MM.")));
        else
            layout.hourLines.emplace_back(x - 1, 0, x - 1, y);
        layout.header.push_back({{x, HeaderLine, hourWidth, HeaderLine}, HourText(schedule.firstHour + hour % hours)});
    }
    layout.size = {axis.days * axis.DayLength(), y};
    return layout;
}

/// A week grows with its fullest day, so that nothing is hidden.
ScheduleLayout ArrangeMonth(const Schedule& schedule, QSize room)
{
    const std::vector<size_t> visible = VisibleAppointments(schedule, false)[0];
    const int width = std::max(LeastColumnWidth, room.width() / 7);

    ScheduleLayout layout;
    for (int column = 0; column < 7; ++column)
        layout.header.push_back(
            {{column * width, 0, width, HeaderLine}, schedule.FirstDay().AddDays(column).ToString(u"dddd")});
    int y = 0;
    for (LocalTime monday = schedule.FirstDay(); monday < schedule.EndDay(); monday = monday.AddDays(7)) {
        int height = std::max(DayNumberHeight + MonthLane, room.height() * 7 / schedule.VisibleDays());
        for (int column = 0; column < 7; ++column) {
            int top = DayNumberHeight;
            for (const size_t index : visible) {
                if (!Touches(schedule.appointments[index], monday.AddDays(column), monday.AddDays(column + 1)))
                    continue;
                layout.tiles.push_back({{column * width + 2, y + top, width - 5, MonthLane - 2}, index});
                top += MonthLane;
            }
            height = std::max(height, top + 3);
        }
        for (int column = 0; column < 7; ++column) {
            const LocalTime day = monday.AddDays(column);
            layout.cells.push_back(
                DayCell({column * width, y, width, height}, day, day.ToString(day.Day() == 1 ? u"d. MMM" : u"d")));
            layout.cells.back().isMuted |= day.Month() != schedule.date.Month();
        }
        y += height;
    }
    layout.size = {7 * width, y};
    return layout;
}

} // namespace

QMargins ScheduleLayout::Frame(const Schedule& schedule)
{
    if (schedule.type == ScheduleType::Month)
        return {0, HeaderLine, 0, 0};
    if (schedule.type == ScheduleType::TimeLine)
        return {schedule.resources.empty() ? 0 : ResourceGutter, 2 * HeaderLine, 0, 0};
    return {HourGutter, (schedule.resources.empty() ? 1 : 2) * HeaderLine, 0, 0};
}

ScheduleLayout ScheduleLayout::Arrange(const Schedule& schedule, QSize room)
{
    if (schedule.type == ScheduleType::Month)
        return ArrangeMonth(schedule, room);
    return schedule.type == ScheduleType::TimeLine ? ArrangeTimeLine(schedule, room) : ArrangeDays(schedule, room);
}

} // namespace korvane
