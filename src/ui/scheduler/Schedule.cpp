#include "ui/scheduler/Schedule.h"

#include "core/Format.h"

namespace korvane {

LocalTime Schedule::FirstDay() const
{
    if (type == ScheduleType::Month)
        return date.StartOfMonth().StartOfWeek();
    return type == ScheduleType::Week ? date.StartOfWeek() : date.Date();
}

int Schedule::VisibleDays() const
{
    if (type == ScheduleType::Month) {
        const LocalTime lastOfMonth = date.StartOfMonth().AddMonths(1).AddDays(-1);
        return FirstDay().DaysTo(lastOfMonth.StartOfWeek()) + 7;
    }
    return type == ScheduleType::Week ? 7 : dayCount;
}

LocalTime Schedule::Paged(int screens) const
{
    if (type != ScheduleType::Month)
        return date.AddDays(screens * VisibleDays());
    // The month paged to is shown from its 1st, or from today in the current month, so that the week and the day
    // views show its beginning rather than the day of the month that the calendar was opened on.
    const LocalTime month = date.StartOfMonth().AddMonths(screens);
    const LocalTime today = LocalTime::Today();
    return today.StartOfMonth() == month ? today : month;
}

QString Schedule::PeriodText() const
{
    if (type == ScheduleType::Month)
        return date.ToString(u"MMMM yyyy");
    if (VisibleDays() == 1)
        return date.ToString(u"dddd, d. MMMM yyyy");
    const QString days = FormatDate(FirstDay()) + " – " + FormatDate(EndDay().AddDays(-1));
    return type == ScheduleType::Week ? QString("KW %1 · %2").arg(date.ToQDate().weekNumber()).arg(days) : days;
}

} // namespace korvane
