/*
 * Checks how the planning engine puts orders into the employees' calendars of quarter hours, for
 * the most part against plans worked out by hand. A test fills the fixture's staff, jobs and
 * rules; Plan then builds new time lines and a new run from them, assigns the orders and returns
 * one line of text for each placed order. A test can thus change a field and plan again without
 * leftovers. The generated plans at the end are checked by rules instead, by replaying them on new
 * time lines and by comparing two runs.
 */
#include "planning/engine/AssignmentRun.h"
#include "planning/engine/TimePlanner.h"
#include "support/GeneratedPlan.h"
#include "support/Testing.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// This date really is a Monday, which the weekend rules depend on: At(5, 10) is a Saturday and
// At(7, 0) the Monday after.
constexpr LocalTime Monday(2030, 1, 7);
constexpr double HomeLat = 51;
constexpr double HomeLng = 7;

LocalTime At(int day, int hour, int minute = 0)
{
    return Monday.AddDays(day).AddMinutes(hour * 60 + minute);
}

/// Everything lies due north of home, and 12.5 km are one quarter's ride.
double North(double kilometres)
{
    // Only the latitude changes, so distances can be subtracted: from 25 to 37.5 km it is 12.5 km,
    // one quarter's ride.
    return HomeLat + kilometres / 111.25;
}

/// "order on employee: when, parts"
std::vector<std::string> Describe(const AssignmentRun& run, const std::vector<int>& indexes)
{
    std::vector<std::string> lines;
    // The indexes must come from Placed or Suggest, as placement is read without asking whether it
    // is set.
    for (const int index : indexes) {
        const Job& job = run.Jobs()[index];
        const LocalTime end = job.placement->end;
        // The time line counts from 0, so the printed number is the place in staff plus one. That
        // equals the worker's id unless a test reorders the staff. The date of the end appears
        // only when it differs from that of the start.
        lines.push_back(u"%1 on %2: %3-%4 %5"_s.arg(job.id)
                            .arg(job.placement->timeLine + 1)
                            .arg(job.plan.first.ToString(u"dd. HH:mm"),
                                 end.ToString(end.Date() == job.plan.first.Date() ? u"HH:mm" : u"dd. HH:mm"),
                                 ToTimePartsInfo(job.plan.parts))
                            .toStdString());
    }
    return lines;
}

/// Plans worked out by hand. Employees work 08:00 to 16:00 in a frame of 07:00 to 18:00; the shortest ride wins.
class Assignment : public testing::Test
{
protected:
    // AddEmployee and AddJob return references into these vectors, which tests keep while adding
    // more. The reserved room prevents a move that would leave them dangling, so a test may add up
    // to ten of each.
    Assignment()
    {
        jobs.reserve(10);
        staff.reserve(10);
        AddEmployee();
    }

    GeneratedPlan::Employee& AddEmployee(double kilometres = 0)
    {
        Worker worker{.id = static_cast<int>(staff.size()) + 1,
                      .lat = North(kilometres),
                      .lng = HomeLng,
                      .drivingMinutesLimitHomeRide = 60};
        // Minutes since midnight: start and end of work, then start and end of the frame, the same
        // for each weekday.
        worker.schedule.week.fill({8 * 60, 16 * 60, 7 * 60, 18 * 60});
        return staff.emplace_back(GeneratedPlan::Employee{worker});
    }

    Job& AddJob(int id, double kilometres, double minutes)
    {
        // Only the ride home has a weight here, so the expected plans can be worked out from
        // distances.
        return jobs.emplace_back(Job{.id = id,
                                     .lat = North(kilometres),
                                     .lng = HomeLng,
                                     .workMinutes = minutes,
                                     .weights = {.driveTimeToHome = 1}});
    }

    void Book(LocalTime start, LocalTime end, double kilometres)
    {
        // Stored bookings go to the first employee. Their position matters as well, since the next
        // ride can start from there.
        staff[0].bookings.push_back({{start, end}, 99, 500, 0, North(kilometres), HomeLng});
    }

    AssignmentRun& Prepare()
    {
        // The time lines are rebuilt from staff because a run writes its reservations into them.
        // They stay in the fixture so that tests can look at the quarters afterwards.
        lines.clear();
        for (const auto& employee : staff)
            lines.push_back(
                std::make_shared<TimeLine>(employee.worker, period, employee.bookings, employee.absences, now));
        return run.emplace(jobs, static_cast<int>(jobs.size()), lines, rules);
    }

    std::vector<std::string> Plan()
    {
        Prepare().AssignAllOrders();
        // The lines come in the order of assignment, which need not be the order of time.
        return Describe(*run, run->Placed());
    }

    std::vector<GeneratedPlan::Employee> staff;
    std::vector<Job> jobs;
    TimeLine::Period period{Monday, At(11, 0)};
    LocalTime now;
    RunRules rules;
    std::vector<TimeLinePtr> lines;
    std::optional<AssignmentRun> run;
};

} // namespace

TEST(RideTime, IsWholeQuartersWithHalvesToEven)
{
    // At 12.5 km a quarter, 0 km still cost the minimum of one, 31.25 km are 2.5 quarters and
    // become 2, and 43.75 km are 3.5 and become 4. The second argument replaces the usual speed:
    // at 100, 100 km take an hour.
    for (const auto& [kilometres, minutes] : {std::pair(0.0, 15), {10, 15}, {30, 30}, {31.25, 30}, {43.75, 60}})
        EXPECT_EQ(planning::CalculateRideTime(kilometres, 0), minutes) << kilometres;
    EXPECT_EQ(planning::CalculateRideTime(100, 100), 60);
}

TEST_F(Assignment, TheNextOrderTakesOverTheRideHomeUnlessSomethingLiesBetween)
{
    AddJob(3, 37.5, 60);
    AddJob(2, 25, 120);
    // Order 2 takes 2 + 8 quarters and ends at 10:29. Order 3 starts from there, 12.5 km on, and
    // rides home from 37.5 km for both.
    EXPECT_THAT(Plan(), ElementsAre("2 on 1: 07. 08:00-10:29 TimeTo:2@WorkingTime:8",
                                    "3 on 1: 07. 10:30-12:29 TimeTo:1@WorkingTime:4@TimeToHome:3"));
    // This quarter first held the ride home of order 2 and then went to order 3, so both are
    // listed.
    EXPECT_EQ(lines[0]->Within({At(0, 10, 30), At(0, 10, 30)}).front().Info, ", 2, 3");

    // From 10:30 only six quarters are left before the absence and order 3 needs eight, so order 2
    // keeps its ride home.
    staff[0].absences = {{At(0, 12), At(0, 13)}};
    EXPECT_THAT(Plan(), ElementsAre("2 on 1: 07. 08:00-10:59 TimeTo:2@WorkingTime:8@TimeToHome:2",
                                    "3 on 1: 07. 13:30-15:29 TimeTo:1@WorkingTime:4@TimeToHome:3"));
}

TEST_F(Assignment, FollowsTheStoredItemOfThatDay)
{
    Book(At(0, 8), At(0, 9, 59), 50);
    Book(At(2, 8), At(2, 9, 59), 50);
    AddJob(2, 37.5, 60);
    // Starting at the booking, 50 km out, the ride is one quarter; from home it would be three.
    // The booking two days later must not play a part.
    EXPECT_THAT(Plan(), ElementsAre("2 on 1: 07. 10:00-11:59 TimeTo:1@WorkingTime:4@TimeToHome:3"));
}

TEST_F(Assignment, ThePastIsNotTheOrderWithId1)
{
    AddEmployee();
    // The workers change places but the time lines keep theirs, so the numbers in the plan below
    // are those of the lines and not the workers' ids.
    std::swap(staff[0].worker, staff[1].worker);
    staff[1].bookings = {{{At(0, 8), At(0, 8, 59)}, 99, 500, 0, North(50), HomeLng}};
    now = At(0, 9);
    // The quarters before 09:00 are closed because they are past, not because of an order. Having
    // an order with the id 1 shows whether the run confuses the two.
    AddJob(1, 25, 60);
    AddJob(2, 37.5, 60);
    EXPECT_THAT(Plan(), ElementsAre("1 on 1: 07. 09:00-10:59 TimeTo:2@WorkingTime:4@TimeToHome:2",
                                    "2 on 2: 07. 09:00-10:59 TimeTo:1@WorkingTime:4@TimeToHome:3"));
}

TEST_F(Assignment, AnEmployeeStaysWithOrdersNearTheLastOne)
{
    AddEmployee();
    AddJob(1, 12.5, 60);
    AddJob(2, 16, 60);
    AddJob(3, 13.5, 60);
    // Order 3 lies 1 km beyond order 1 and stays with employee 1, order 2 lies 3.5 km beyond and
    // goes to the other.
    EXPECT_THAT(Plan(), ElementsAre("1 on 1: 07. 08:00-09:14 TimeTo:1@WorkingTime:4",
                                    "2 on 2: 07. 08:00-09:29 TimeTo:1@WorkingTime:4@TimeToHome:1",
                                    "3 on 1: 07. 09:15-10:44 TimeTo:1@WorkingTime:4@TimeToHome:1"));

    rules.DistanceNear = 2000;
    // The times are the same as before; only the sequence of assignment differs, as order 3 now
    // comes directly after order 1.
    EXPECT_THAT(Plan(), ElementsAre("1 on 1: 07. 08:00-09:14 TimeTo:1@WorkingTime:4",
                                    "3 on 1: 07. 09:15-10:44 TimeTo:1@WorkingTime:4@TimeToHome:1",
                                    "2 on 2: 07. 08:00-09:29 TimeTo:1@WorkingTime:4@TimeToHome:1"));

    jobs[2].isChild = true;
    // A child is not chosen on its own, so order 3 drops out and employee 1 goes on with order 2.
    EXPECT_THAT(Plan(), ElementsAre("1 on 1: 07. 08:00-09:14 TimeTo:1@WorkingTime:4",
                                    "2 on 1: 07. 09:15-10:44 TimeTo:1@WorkingTime:4@TimeToHome:1"));
}

TEST_F(Assignment, DistanceAloneCanDecide)
{
    AddJob(1, 14, 60);
    AddJob(2, 12, 60);
    // 14 and 12 km are both one quarter's ride, so the first order in the list wins; compared by
    // distance, the 12 km win.
    EXPECT_THAT(Plan().front(), testing::StartsWith("1 on"));
    rules.RatingUseOnlyDistance = true;
    EXPECT_THAT(Plan().front(), testing::StartsWith("2 on"));
}

TEST_F(Assignment, AChildFollowsItsParentOnTheSameEmployee)
{
    AddEmployee();
    // The child is given as an index into jobs, not as an id: 1 means the second job, order 2. The
    // placement's parentOrderId, in contrast, holds an id.
    AddJob(1, 25, 60).child = 1;
    AddJob(2, 12.5, 30).isChild = true;
    EXPECT_THAT(Plan(), ElementsAre("1 on 1: 07. 08:00-09:29 TimeTo:2@WorkingTime:4",
                                    "2 on 1: 07. 09:30-10:29 TimeTo:1@WorkingTime:2@TimeToHome:1"));
    EXPECT_EQ(run->Jobs()[1].placement->parentOrderId, 1);
    EXPECT_THAT(run->Open(), IsEmpty());
}

TEST_F(Assignment, OrdersOverSeveralDays)
{
    Job& job = AddJob(1, 100, 720);
    // A working day has 32 quarters: 8 of riding and 24 of work fill the first, the same in
    // reverse the second. The night is split at midnight into two parts of 32 but counts as one
    // stay. The ride of 120 minutes exceeds the limit of 60, so the employee does not go home in
    // between.
    EXPECT_THAT(Plan(), ElementsAre("1 on 1: 07. 08:00-08. 15:59 TimeTo:8@WorkingTime:24@OverNightStay:32@"
                                    "OverNightStay:32@WorkingTime:24@TimeToHome:8"));
    EXPECT_EQ(run->Jobs()[0].plan.overNightStays, 1);

    job.lat = North(25);
    job.workMinutes = 600;
    // A ride of 30 minutes is within the limit, so each day has both rides and the 40 quarters of
    // work split into 28 and 12.
    EXPECT_THAT(Plan(), ElementsAre("1 on 1: 07. 08:00-08. 11:59 TimeTo:2@WorkingTime:28@TimeToHome:2@NormalNight:32@"
                                    "NormalNight:32@TimeTo:2@WorkingTime:12@TimeToHome:2"));

    staff[0].worker.drivingMinutesLimitHomeRide = 0;
    // With a limit of 0 the rides around the night vanish and their time goes to work: 30 and 10
    // quarters.
    EXPECT_THAT(Plan(), ElementsAre("1 on 1: 07. 08:00-08. 10:59 TimeTo:2@WorkingTime:30@TimeToHome:0@NormalNight:32@"
                                    "NormalNight:32@TimeTo:0@WorkingTime:10@TimeToHome:2"));

    period.start = At(4, 0);
    staff[0].worker.schedule.holidays = {At(7, 0)};
    staff[0].worker.schedule.week[1].FrameEnd = 0; // a Tuesday of frame quarters only
    // Friday to Wednesday, with the weekend, the holiday and the changed Tuesday as whole days of
    // 96 quarters. Before such a break the employee rides home although the limit is still 0.
    EXPECT_THAT(Plan(), ElementsAre("1 on 1: 11. 08:00-16. 11:59 TimeTo:2@WorkingTime:28@TimeToHome:2@NormalNight:32@"
                                    "WeekEnd:96@WeekEnd:96@FreeTime:96@FreeTime:96@"
                                    "NormalNight:32@TimeTo:2@WorkingTime:12@TimeToHome:2"));

    period.end = period.start;
    EXPECT_THAT(Plan(), IsEmpty());
}

TEST_F(Assignment, OptionsChangeTheRides)
{
    AddJob(1, 25, 150);
    // The job is 25 km away, 2 quarters each way. Starting 75 km out leaves 50 km, 4 quarters, and
    // does not change the ride home. Given minutes are cut to whole quarters: 59 become 3 and 80
    // become 5. A real driving time of -1 counts as not given.
    const std::pair<RunRules, std::string> cases[] = {
        {{.SupressDrivingTime = true}, "TimeTo:0@WorkingTime:10@TimeToHome:0"},
        {{{.SupressHomeRide = true}}, "TimeTo:2@WorkingTime:10@TimeToHome:0"},
        {{{.AlternativeLat = North(75), .AlternativeLng = HomeLng}}, "TimeTo:4@WorkingTime:10@TimeToHome:2"},
        {{{.CalculatedRealDrivingTime = 59}}, "TimeTo:3@WorkingTime:10@TimeToHome:3"},
        {{{.CalculatedRealDrivingTime = -1, .CalculatedHomeRideOnLastDay = 80}},
         "TimeTo:2@WorkingTime:10@TimeToHome:5"},
    };
    for (const auto& [options, parts] : cases) {
        rules = options;
        EXPECT_THAT(Plan(), ElementsAre(testing::EndsWith(parts)));
    }

    rules = {};
    // With an attendant the 150 minutes take 5 quarters instead of 10, and a worker whose latitude
    // is 0 gets no rides.
    staff[0].worker.hasOneAttendant = true;
    staff[0].worker.lat = 0;
    EXPECT_THAT(Plan(), ElementsAre(testing::EndsWith("TimeTo:0@WorkingTime:5@TimeToHome:0")));
}

TEST_F(Assignment, DueDates)
{
    Book(At(0, 8), At(0, 9, 59), 12.5);
    staff[0].absences = {{At(1, 12), At(1, 13)}};
    Job& job = AddJob(2, 25, 60);
    // The second date is a Saturday and moves to Monday at the same hour. On the third, a
    // Wednesday at 15:00, four quarters are left, just enough for the two rides but not for the
    // work, so the order moves to the next morning. Ends are shown as the start of the last
    // quarter: eight quarters from 10:00 end at 11:45.
    const std::pair<LocalTime, std::vector<std::string>> cases[] = {
        {At(0, 14), {"2 on 1: 07. 14:00-15:30 TimeTo:1@WorkingTime:4@TimeToHome:2"}},
        {At(5, 10), {"2 on 1: 14. 10:00-11:45 TimeTo:2@WorkingTime:4@TimeToHome:2"}},
        {At(2, 15), {"2 on 1: 10. 08:00-09:45 TimeTo:2@WorkingTime:4@TimeToHome:2"}},
        {At(0, 10, 5), {}},  // no quarter starts then
        {At(0, 9), {}},      // taken
        {At(1, 11), {}},     // runs into the absence
        {At(2, 15, 30), {}}, // the rides alone are longer than the rest of the day
    };
    for (const auto& [dueDate, plan] : cases) {
        job.dueDate = dueDate;
        EXPECT_EQ(Plan(), plan) << dueDate;
    }
    EXPECT_EQ(run->Jobs()[0].reason, ExcludeReason::HasDueDate);

    // The ride fills the rest of the day, and the employee wakes up at the customer's.
    rules.MustStayOvernight = true;
    // The job still has the last due date, 15:30. The two quarters until 16:00 take the ride, so
    // the next day starts with work and has no TimeTo.
    EXPECT_THAT(Plan(), ElementsAre("2 on 1: 10. 08:00-09:15 WorkingTime:4@TimeToHome:2"));
}

TEST_F(Assignment, ADueDateGoesToThePreferredEmployeeElseToTheNearest)
{
    AddEmployee(45);
    for (const int id : {1, 2, 3})
        AddJob(id, 50, 60).dueDate = At(id, 10);
    jobs[1].preferredEmployeeId = 1;
    jobs[2].preferredEmployeeId = 1;
    // Employee 1 is away on the day of order 3, which then goes to employee 2, 5 km from the
    // customer. With a due date the preference is a wish, while the next test shows it excluding
    // an order without one.
    staff[0].absences = {{At(3, 0), At(4, 0)}};
    EXPECT_THAT(Plan(), ElementsAre("2 on 1: 09. 10:00-12:45 TimeTo:4@WorkingTime:4@TimeToHome:4",
                                    "1 on 2: 08. 10:00-11:15 TimeTo:1@WorkingTime:4@TimeToHome:1",
                                    "3 on 2: 10. 10:00-11:15 TimeTo:1@WorkingTime:4@TimeToHome:1"));
}

TEST_F(Assignment, TheFirstRuleThatAppliesGivesTheReason)
{
    rules.UseZipArea = true;
    staff[0].worker.zipMainId = 4;
    Job& job = AddJob(1, 25, 60'000);
    job.necessaryEmployeeCount = 2;
    job.hasNoCoordinates = job.removedFromBoard = true;
    job.qualificationId = job.preferredEmployeeId = 5;
    job.earliestDate = At(30, 0);

    using enum ExcludeReason;
    // The job breaks all the rules at once. Each step checks the reason reported and then mends
    // just that one, so the next reason must be the next rule in the list; swapping two rules in
    // the engine fails here.
    const std::pair<ExcludeReason, std::function<void()>> mends[] = {
        {NeverRated, [&] { job.necessaryEmployeeCount = 3; }},
        {NoCoordinates, [&] { job.hasNoCoordinates = false; }},
        {NoZipMatch, [&] { job.zipAreas = {4}; }},
        {RemovedFromBoard, [&] { job.removedFromBoard = false; }},
        {MissingQualification, [&] { staff[0].worker.qualifications = {5}; }},
        {NotPreferredEmployee, [&] { job.preferredEmployeeId = 1; }},
        {NotEnoughQuarters, [&] { job.workMinutes = 60; }},
        {TooEarly, [&] { job.earliestDate = At(2, 15); }},
    };
    for (const auto& [reason, mend] : mends) {
        EXPECT_THAT(Plan(), IsEmpty());
        EXPECT_EQ(run->Jobs()[0].reason, reason);
        mend();
    }
    // Only the day of earliestDate counts: 15:00 on the 9th still allows a start at 08:00.
    EXPECT_THAT(Plan(), ElementsAre(testing::StartsWith("1 on 1: 09. 08:00")));
}

TEST_F(Assignment, TheRunEndsAfterTwoChoicesOfShortRuns)
{
    AddJob(1, 12.5, 30);
    Book(At(0, 9, 30), At(0, 17, 59), 0); // leaves six quarters
    Book(At(1, 9, 45), At(1, 17, 59), 0); // leaves seven
    // The order needs four quarters, yet Monday's run of six is passed over as too short and
    // Tuesday's seven are taken.
    EXPECT_THAT(Plan(), ElementsAre(testing::StartsWith("1 on 1: 08. 08:00")));
    EXPECT_EQ(lines[0]->quarters[4].OrderId, QuarterCode::RunTooShort);

    staff[0].bookings[1].period.start = At(1, 9, 30);
    // Now both choices are runs of six quarters, and the run ends without reaching the free
    // Wednesday.
    EXPECT_THAT(Plan(), IsEmpty());
}

TEST_F(Assignment, SuggestionsReserveNothing)
{
    AddJob(1, 25, 60);
    AddJob(2, 12.5, 60).qualificationId = 5;
    AddJob(3, 12.5, 30);
    const std::vector<int> suggested = Prepare().Suggest();
    // Both suggestions start at 08:00 on the same employee, as each order is looked at as if it
    // were the only one. Order 2 is missing because nobody has the qualification 5.
    EXPECT_THAT(Describe(*run, suggested), ElementsAre("1 on 1: 07. 08:00-09:59 TimeTo:2@WorkingTime:4@TimeToHome:2",
                                                       "3 on 1: 07. 08:00-08:59 TimeTo:1@WorkingTime:2@TimeToHome:1"));
    EXPECT_TRUE(lines[0]->IsFree(period));
}

TEST(GeneratedPlans, BookNobodyTwiceAndLoseNoOrder)
{
    for (unsigned seed = 1; seed <= 12; ++seed) {
        const GeneratedPlan input(150, 6, 12, seed);
        AssignmentRun run(input.jobs, input.listedCount, input.TimeLines(), input.rules);
        run.AssignAllOrders();
        // Keeps the checks below from passing on plans that are nearly empty.
        ASSERT_GT(run.Placed().size(), 50u);

        std::multiset<int> ids;
        for (const int index : run.Open())
            ids.insert(run.Jobs()[index].id);
        // New time lines without the run's reservations. Each placed order must find its time free
        // and then reserves it, so two orders on the same quarters fail at the second.
        const std::vector<TimeLinePtr> replay = input.TimeLines();
        for (const int index : run.Placed()) {
            const Job& job = run.Jobs()[index];
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", order " << job.id);
            ids.insert(job.id);
            TimeLine& line = *replay[job.placement->timeLine];
            EXPECT_TRUE(line.IsFree({job.plan.first, job.placement->end}));
            line.Reserve({job.plan.first, job.placement->end}, job.id, 0, 0);

            LocalTime time = job.plan.first;
            double work = 0;
            for (const TimeParts& part : job.plan.parts) {
                EXPECT_GE(part.QuarterCount, 0);
                if (part.TimeType == TimeTypeEnum::WorkingTime) {
                    EXPECT_FALSE(time.IsWeekend() || line.worker.schedule.IsHoliday(time));
                    work += part.QuarterCount;
                }
                // Walking through the parts adds up their lengths; they must end exactly one
                // quarter after the start of the last one, so no part is missing or too long.
                time = time + Quarters(part.QuarterCount);
            }
            EXPECT_EQ(time, job.plan.last + Quarters(1));
            // With an attendant a quarter covers 30 minutes of work instead of 15, rounded as in
            // the ride times with halves to even.
            EXPECT_EQ(work, RoundToEven(job.workMinutes / (line.worker.hasOneAttendant ? 30 : 15)));
        }
        // Open and placed orders together must make up all 150; the set then shows that none is in
        // both or in one of them twice.
        EXPECT_EQ(ids.size(), 150u);
        EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 150u);
    }
}

TEST(GeneratedPlans, DoNotDependOnTheNumberOfThreads)
{
    const auto plan = [](int threads) {
        // No seed is passed, so both calls plan the same input. The comparison includes the
        // sequence of assignment, not just the times.
        GeneratedPlan input(3500, 4, 3);
        input.rules.Threads = threads;
        AssignmentRun run(input.jobs, input.listedCount, input.TimeLines(), input.rules);
        run.AssignAllOrders();
        return Describe(run, run.Placed());
    };
    EXPECT_EQ(plan(1), plan(8));
}

} // namespace korvane
