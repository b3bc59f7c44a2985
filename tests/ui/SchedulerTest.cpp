/*
 * Checks the scheduler in two parts: ScheduleLayout::Arrange, which computes rectangles from a
 * Schedule and a size without a window, and the Scheduler widget, which reports its visible range
 * as it changes. Most appointments are given in hours counted from one fixed Monday, so the
 * expected pixels can be worked out by hand.
 */
#include "ui/scheduler/Scheduler.h"

#include "support/Driving.h"
#include "ui/scheduler/ScheduleLayout.h"

namespace korvane {
namespace {

const LocalTime Monday(2026, 3, 2);

// Hours count from Monday 0:00 and may leave that day: 24 + 7 is Tuesday 7:00, -9 is Sunday 15:00.
ScheduleAppointment At(double fromHour, double toHour, int resource = 0)
{
    return {Monday.AddHours(fromHour), Monday.AddHours(toHour), "A-1001", "Rheine", Qt::green, resource};
}

TEST(ScheduleLayout, SetsOverlapsSideBySideAndCutsAtTheVisibleHours)
{
    // The date is a Thursday, yet the week shown starts on its Monday.
    const Schedule week{.date = Monday.AddDays(3),
                        .firstHour = 6,
                        .endHour = 18,
                        .appointments = {At(9, 11), At(8, 10), At(11, 12), At(17, 24 + 7), At(19, 20), At(-9, -8)}};
    const auto tiles = ScheduleLayout::Arrange(week, {700, 600}).tiles;

    std::vector<std::pair<size_t, QRect>> placed;
    for (const auto& tile : tiles)
        placed.emplace_back(tile.appointment, tile.rect);
    // A day is 700 / 7 = 100 wide and an hour 600 / 12 = 50 high, so 8:00 starts at (8 - 6) * 50 =
    // 100. Appointments 0 and 1 overlap and halve the column; 2 only touches the end of 0 and
    // keeps the full width. Number 3 runs overnight and gets a tile on each day, cut at 18:00 and
    // 6:00. The last two lie outside the visible hours or week and get none.
    EXPECT_EQ(placed, (decltype(placed){{1, {2, 100, 47, 99}},
                                        {0, {50, 150, 47, 99}},
                                        {2, {2, 250, 95, 49}},
                                        {3, {2, 550, 95, 49}},
                                        {3, {102, 0, 95, 49}}}));
}

TEST(ScheduleLayout, GivesEachResourceItsRowAndEachDayOfAMonthItsEntries)
{
    Schedule schedule{ScheduleType::TimeLine,           Monday, 2, 6, 18, {{7, "Anna"}, {8, "Bernd"}},
                      {At(17, 24 + 7, 8), At(8, 9, 99)}};
    const ScheduleLayout rows = ScheduleLayout::Arrange(schedule, {1200, 600});
    ASSERT_EQ(rows.tiles.size(), 1);
    // Two days of 12 hours share 1200 pixels, 50 an hour, so 17:00 lies at 11 * 50 = 550. The
    // hidden night takes no room: one hour on each day joins into a single tile 99 wide. The
    // appointment of resource 99 has no row and is left out.
    EXPECT_EQ(rows.tiles[0].rect, QRect(550, rows.gutter[1].rect.top() + 2, 99, 43));

    schedule.type = ScheduleType::Month;
    const ScheduleLayout month = ScheduleLayout::Arrange(schedule, {700, 600});
    // Six weeks of seven days. March 2026 begins on a Sunday, so the first cell is 23 February and
    // Monday the 2nd is cell 7. The overnight appointment appears in cells 7 and 8, and the month
    // also shows the one whose resource has no row.
    EXPECT_EQ(month.cells.size(), 42);
    ASSERT_EQ(month.tiles.size(), 3);
    EXPECT_TRUE(month.cells[7].rect.contains(month.tiles[1].rect));
    EXPECT_TRUE(month.cells[8].rect.contains(month.tiles[2].rect));
}

TEST(Scheduler, SaysWhenTheVisibleDatesChange)
{
    auto* scheduler = new Scheduler;
    const TestWindow window(scheduler);
    scheduler->MoveToDate(Monday.AddDays(-7));
    scheduler->SetResources({{7, "Anna Albers"}, {8, "Bernd Brink"}});
    scheduler->SetAppointments({At(8, 11, 7), At(10, 12, 7), At(14, 24 + 9, 8)});
    std::vector<std::pair<LocalTime, LocalTime>> ranges;
    // Connected after the first move, so only the steps below are recorded.
    QObject::connect(scheduler, &Scheduler::VisibleDatesChanged,
                     [&](LocalTime from, LocalTime to) { ranges.emplace_back(from, to); });

    Click("btnLater");
    scheduler->SetDayCount(2);
    scheduler->SetVisibleHours(6, 18);
    scheduler->SetScheduleType(ScheduleType::Day);
    SaveScreenshot(scheduler, "scheduler-day");
    scheduler->SetScheduleType(ScheduleType::TimeLine);
    SaveScreenshot(scheduler, "scheduler-timeline");
    Click("btnEarlier");

    // Six steps, three reports: the week moves on, the day view narrows it to two days, and the
    // last click goes back by two. The day count and the hours change no dates while a week is
    // shown, and the time line shows the same days as the day view.
    EXPECT_EQ(ranges, (decltype(ranges){
                          {Monday, Monday.AddDays(7)}, {Monday, Monday.AddDays(2)}, {Monday.AddDays(-2), Monday}}));
}

} // namespace
} // namespace korvane
