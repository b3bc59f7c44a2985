/*
 * Builds a weekly schedule from the working times stored as text, turning each into a minute of
 * the day.
 */
#include "planning/calendar/WorkSchedule.h"

#include "store/tables/staff/KorvaneWorkingTime.h"

#include <QRegularExpression>

namespace korvane {

WorkSchedule WorkSchedule::From(const KorvaneWorkingTime& w)
{
    const auto day = [](const QString& begin, const QString& end, const QString& frameBegin, const QString& frameEnd) {
        return DayWindows{ParseTime(begin), ParseTime(end), ParseTime(frameBegin), ParseTime(frameEnd)};
    };
    WorkSchedule schedule;
    schedule.week = {
        day(w.Begin01, w.End01, w.FrameBegin01, w.FrameEnd01), day(w.Begin02, w.End02, w.FrameBegin02, w.FrameEnd02),
        day(w.Begin03, w.End03, w.FrameBegin03, w.FrameEnd03), day(w.Begin04, w.End04, w.FrameBegin04, w.FrameEnd04),
        day(w.Begin05, w.End05, w.FrameBegin05, w.FrameEnd05), day(w.Begin06, w.End06, w.FrameBegin06, w.FrameEnd06),
        day(w.Begin07, w.End07, w.FrameBegin07, w.FrameEnd07),
    };
    return schedule;
}

int WorkSchedule::ParseTime(const QString& text)
{
    // A leading number of days and the seconds are accepted but ignored: "1.08:30:00" gives 8 * 60
    // + 30 = 510.
    static const QRegularExpression time(
        QStringLiteral(R"(^\s*(?:\d+\.)?([01]?\d|2[0-3]):([0-5]?\d)(?::[0-5]?\d)?\s*$)"));
    const QRegularExpressionMatch match = time.match(text);
    // Text that is no time gives 0, the same as midnight. The gross time calculation reads 0 for
    // both begin and end as a day off, and a frame of 0 as none.
    return match.hasMatch() ? match.capturedView(1).toInt() * 60 + match.capturedView(2).toInt() : 0;
}

} // namespace korvane
