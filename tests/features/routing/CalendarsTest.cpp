/*
 * Drives the employee calendar and the two holiday dialogs through their buttons and fields, and
 * compares what they show or hand back with fixed dates. Both calendar tests fix the current time
 * before the dialog opens, since its periods are measured from today. Records are stored before
 * the calendar is shown; the result of a holiday dialog stays pending until its last click and is
 * awaited then.
 */
#include "RoutingTest.h"
#include "features/routing/EmployeeCalendarDialogSF.h"
#include "features/routing/HolidayDialogs.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrderState.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "ui/scheduler/Scheduler.h"

namespace korvane {
namespace {

using CalendarsTest = RoutingTest;

TEST_F(CalendarsTest, AnEmployeesCalendarShowsItemsByStateAndAbsences)
{
    using Item = KorvaneOrderItem;
    LocalTime::FixNow(Thursday);
    // Stores an item of three hours, the given number of days from Thursday at 08:00. A state
    // other than 0 also suppresses the ride home, which shortens the appointment checked below.
    const auto addItem = [&](int orderId, int state, int day) {
        return Add<Item>({{&Item::EmployeeId, employee->Id},
                          {&Item::OrderId, orderId},
                          {&Item::OrderItemState, state},
                          {&Item::SupressHomeRide, state != 0},
                          {&Item::DrivingTimeFromCustomer, 30.0},
                          {&Item::TimePartsInfo, "WorkingTime:10@TimeToHome:2"},
                          {&Item::StartDateTime, Thursday.AddDays(day)},
                          {&Item::EndDateTime, Thursday.AddDays(day).AddHours(3)}});
    };
    addItem(AddOrder("A", 1)->Id, 0, -1);
    addItem(AddOrder("B", 2)->Id, 6, 0);
    // No order 999 is added here, yet its item counts among the four appointments: three items and
    // one absence.
    addItem(999, 0, 1);
    Add<KorvaneAbsence>({{&KorvaneAbsence::EmployeeId, employee->Id},
                         {&KorvaneAbsence::ReasonId, 3},
                         {&KorvaneAbsence::Note, "Schulung"},
                         {&KorvaneAbsence::StartDateTime, Thursday.AddDays(-3)},
                         {&KorvaneAbsence::EndDateTime, Thursday.AddDays(-2).AddHours(8)}});

    TestWindow window;
    (new EmployeeCalendarDialogSF(*employee))->ShowWindow();
    const Schedule& shown = Find<Scheduler>("schedule")->Shown();
    ASSERT_TRUE(Eventually([&] { return shown.appointments.size() == 4; }));
    EXPECT_EQ(shown.appointments[0].Subject, "Kunde A\n48143 Münster");
    EXPECT_EQ(shown.appointments[0].AppointmentBackground, Table::GetOrderStateById(1)->StateBrush());
    EXPECT_EQ(shown.appointments[0].EndTime.Hour(), 11);
    EXPECT_EQ(shown.appointments[1].AppointmentBackground, Table::GetOrderStateById(6)->StateBrush());
    // Three hours are 180 minutes; without the ride home the 30 minutes of DrivingTimeFromCustomer
    // fall away, which leaves 150. The first item keeps its ride and ends at 11:00.
    EXPECT_EQ(shown.appointments[1].EndTime, Thursday.AddMinutes(150));
    // The absence begins before the items but comes after them in the list.
    EXPECT_EQ(shown.appointments[3].Subject, "Sonstige Abwesenheit\nSchulung");
    SaveScreenshot(&window, "calendar-week");
    Click("btnMonth");
    EXPECT_EQ(TextOf("period"), "März 2026");
    SaveScreenshot(&window, "calendar-month");
}

// A month paged to opens the week and day views at its beginning, and today's month at today.
TEST_F(CalendarsTest, TheWeekAfterPagingTheMonthIsTheFirstOfThatMonth)
{
    LocalTime::FixNow(LocalTime(2026, 3, 17, 10));
    TestWindow window;
    (new EmployeeCalendarDialogSF(*employee))->ShowWindow();
    Click("btnMonth");
    Click("btnLater");
    EXPECT_EQ(TextOf("period"), "April 2026");
    Click("btnWeek");
    // April 1, 2026 is a Wednesday, so its week begins on Monday, March 30.
    EXPECT_EQ(TextOf("period"), "KW 14 · 30.03.2026 – 05.04.2026");
    SaveScreenshot(&window, "calendar-week-paged");
    Click("btnMonth");
    Click("btnEarlier");
    Click("btnEarlier");
    Click("btnDay");
    EXPECT_EQ(TextOf("period"), "Sonntag, 1. Februar 2026");
    Click("btnMonth");
    Click("btnLater");
    Click("btnWeek");
    // March holds the fixed today, the 17th, so its week is shown and not that of March 1.
    EXPECT_EQ(TextOf("period"), "KW 12 · 16.03.2026 – 22.03.2026");
}

TEST(HolidayDialogs, YieldTheHolidaysOfAStateAndAnEditedDay)
{
    TestWindow window;
    const auto holidays = (new GetExtraHolidaysDialog)->ShowAsync();
    // OK without a state brings a message and leaves the dialog open, so the second OK fulfils the
    // same pending result.
    Click("btnOK");
    WaitForDialog("Bitte wählen Sie ein Bundesland.");
    SaveScreenshot(&window, "holidays");
    Type("datePicker", "2028");
    Choose("comboState", "Bayern");
    Click("btnOK");
    const std::vector<Holiday> days = Await(holidays).value();
    EXPECT_EQ(days.at(1).HolidayDate, LocalTime(2028, 1, 6));
    EXPECT_EQ(days.back().HolidayDate, LocalTime(2028, 12, 26));

    const auto edited = (new ExtraHolidayDialog({LocalTime(2028, 2, 28, 23, 30), "Montag"}))->ShowAsync();
    Type("textBoxName", "Rosenmontag");
    Click("btnOK");
    const Holiday holiday = Await(edited).value();
    // The time 23:30 is dropped without moving the day.
    EXPECT_EQ(holiday.HolidayDate, LocalTime(2028, 2, 28));
    EXPECT_EQ(holiday.HolidayName, "Rosenmontag");
}

} // namespace
} // namespace korvane
