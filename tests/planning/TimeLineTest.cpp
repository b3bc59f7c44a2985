/*
 * Checks how day windows, bookings, absences and the current time shape the quarters of a time
 * line, and how free runs and gross end times follow from a schedule. Day 0 is a Monday, so days 5
 * and 6 are the weekend. Lines are compared as short texts of like quarters, which keeps a whole
 * day readable in one string.
 */
#include "planning/engine/TimeLine.h"
#include "planning/calendar/GantHelper.h"
#include "support/Testing.h"

namespace korvane {
namespace {

constexpr LocalTime Monday(2030, 1, 7);
// Minutes of the day: regular time from 08:00 to 16:00 inside a frame from 07:00 to 18:00.
constexpr DayWindows Usual{8 * 60, 16 * 60, 7 * 60, 18 * 60};

LocalTime At(int day, int hour, int minute = 0)
{
    return Monday.AddDays(day).AddMinutes(hour * 60 + minute);
}

Worker WorkerWith(DayWindows windows)
{
    Worker worker;
    worker.schedule.week.fill(windows);
    return worker;
}

/// Runs of like quarters: "07:00 4f" are four free frame quarters, "10:00 4r=7" four regular ones with the code 7.
std::string Runs(const TimeLine& line)
{
    QStringList runs;
    for (auto first = line.quarters.begin(); first != line.quarters.end();) {
        // A run ends where type or code changes, not at a gap in time, so the free quarters of two
        // days could join if nothing lies between them.
        const auto end = std::find_if(first, line.quarters.end(), [&](const Quarter& quarter) {
            return quarter.quarterType != first->quarterType || quarter.OrderId != first->OrderId;
        });
        runs << u"%1 %2%3%4"_s.arg(first->start.ToString(u"HH:mm"), QString::number(end - first),
                                   first->IsRegular() ? u"r" : u"f",
                                   first->IsFree() ? QString() : u"=%1"_s.arg(first->OrderId));
        first = end;
    }
    return runs.join(", ").toStdString();
}

} // namespace

TEST(TimeLine, WindowsMakeTheQuarters)
{
    // Quarters are counted in steps of 15 minutes from the start of the frame, and each takes its
    // type from its own start. A frame from 07:50 gives one frame quarter and then regular ones
    // from 08:05. Without regular hours the whole frame counts as regular.
    const std::pair<DayWindows, std::string> cases[] = {
        {Usual, "07:00 4f, 08:00 32r, 16:00 8f"},
        {{480, 960, 490, 1080}, "08:10 32r, 16:10 8f"},
        {{480, 960, 470, 1080}, "07:50 1f, 08:05 32r, 16:05 8f"},
        {{0, 0, 420, 1080}, "07:00 44r"},
        {{480, 960, 0, 900}, "00:00 32f, 08:00 28r"},
        {{480, 960, 420, 0}, "07:00 4f"},
        {{}, ""},
    };
    for (const auto& [windows, runs] : cases)
        EXPECT_EQ(Runs(TimeLine(WorkerWith(windows), {Monday, Monday}, {}, {}, {})), runs);
}

TEST(TimeLine, ThePastWinsOverItemsAndItemsOverAbsences)
{
    // The bookings overlap from 10:30 and the first one keeps the shared quarters. The second runs
    // through its end, so the quarter at 12:00 is taken as well.
    const TimeLine::Booking bookings[] = {{{At(0, 10), At(0, 10, 59)}, 7}, {{At(0, 10, 30), At(0, 12)}, 8}};
    const TimeLine::Period absences[] = {{At(0, 9), At(0, 10)}, {At(0, 14), At(0, 15)}};
    const TimeLine line(WorkerWith(Usual), {Monday, Monday}, bookings, absences, At(0, 9, 1));

    // The quarter at 09:00 began before 09:01 and counts as past. The absence from 14:00 to 15:00
    // closes 13:45 to 15:30, one quarter before it and two from its end on.
    EXPECT_EQ(Runs(line), "07:00 4f=1, 08:00 5r=1, 09:15 3r=-2, 10:00 4r=7, 11:00 5r=8, 12:15 6r, 13:45 7r=-2, "
                          "15:30 2r, 16:00 8f");
    // The 22 are the 32 regular quarters less the 3 and 7 closed by absences; past and booked ones
    // are still counted.
    EXPECT_EQ(line.AvailableMinutes(), 22 * 15);
}

TEST(TimeLine, AFreeRunEndsAtAWeekendOrHolidayOrTheLatestDate)
{
    Worker worker = WorkerWith(Usual);
    worker.schedule.holidays = {At(8, 0)};
    // The run starts at index 4, behind the four frame quarters before 08:00, and counts regular
    // quarters only, 32 a day. From Thursday it takes two days up to the weekend, from the second
    // Monday one day up to the holiday. A latest date at 10:00 on Tuesday still lets that whole
    // day count.
    const auto count = [&](int firstDay, LocalTime latest) {
        TimeLine line(worker, {At(firstDay, 0), At(9, 0)}, {}, {}, {});
        line.CalculateNextSlot(latest);
        EXPECT_EQ(line.NextFreeIndex, 4);
        return line.FreeIndexCount;
    };
    EXPECT_EQ(count(3, At(20, 0)), 64);
    EXPECT_EQ(count(7, At(20, 0)), 32);
    EXPECT_EQ(count(0, At(1, 0)), 32);
    EXPECT_EQ(count(0, At(1, 10)), 64);

    TimeLine weekend(worker, {At(5, 0), At(6, 0)}, {}, {}, {});
    weekend.CalculateNextSlot(At(20, 0));
    weekend.PrepareSnap(At(5, 10));
    EXPECT_EQ(weekend.NextFreeIndex, -1);
}

TEST(WorkSchedule, ReadsTimesOfDayOnly)
{
    // Seconds are dropped, and text that is no time of day gives 0, the same value as midnight.
    const std::pair<QString, int> cases[] = {{"07:30", 450}, {" 7:05:30", 425}, {"24:00", 0}, {"8", 0}, {"", 0}};
    for (const auto& [text, minutes] : cases)
        EXPECT_EQ(WorkSchedule::ParseTime(text), minutes) << text.toStdString();
}

TEST(GrossTime, SkipsNightsAndFreeDays)
{
    WorkSchedule schedule{{Usual, Usual, Usual, Usual, Usual}, {At(9, 0)}};
    // Ends name the last minute used, so 60 minutes from 08:00 end at 08:59. Work that can finish
    // within the frame may run past 16:00; otherwise only regular time counts: 240 minutes from
    // 15:00 use one hour that day and three from 08:00 on the next.
    const std::tuple<int, LocalTime, LocalTime> cases[] = {
        {60, At(0, 8), At(0, 8, 59)},        {120, At(0, 15), At(0, 16, 59)},    {240, At(0, 15), At(1, 10, 59)},
        {60, At(0, 6), At(0, 7, 59)},        {60, At(0, 16, 30), At(0, 17, 29)}, {60, At(0, 19), At(1, 8, 59)},
        {240, At(4, 15, 30), At(7, 11, 29)}, {60, At(5, 10), At(7, 8, 59)},      {60, At(9, 10), At(10, 8, 59)},
        {720, At(8, 8), At(10, 11, 59)},     {0, At(0, 8), At(0, 7, 59)},
    };
    for (const auto& [minutes, start, end] : cases)
        EXPECT_EQ(GantHelper::GrossEnd(minutes, schedule, start), end) << minutes << " from " << start;

    // With only a beginning set, the day runs to midnight: two hours from 22:00, then the third on
    // the next evening.
    schedule.week.fill({.Begin = 22 * 60});
    EXPECT_EQ(GantHelper::GrossEnd(180, schedule, At(0, 8)), At(1, 22, 59));
    EXPECT_EQ(GantHelper::CalculateBrutto(90, {}, At(0, 8)), 89);
}

} // namespace korvane
