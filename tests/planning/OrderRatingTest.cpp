/*
 * Checks the quick planner against a slower, literal counterpart from the longway namespace on
 * generated plans. The first test compares one rating pass over a single time line, order by
 * order, with what LiteralRating gives for the same line and rules. The second lets AssignmentRun
 * place orders until it stops and compares the whole sequence with that of LiteralRun. Both draw
 * their input from fixed seeds, so a failure can be repeated from the seed it names.
 */
#include "core/Format.h"
#include "planning/LongWay.h"
#include "support/GeneratedPlan.h"
#include "support/Testing.h"

namespace korvane {

using longway::LiteralPlan;
using longway::LiteralRating;

TEST(OrderRating, TheQuickRatingOfAPassGivesThePlansOfTheLongWay)
{
    // Counts the orders for which both sides found a plan. The check at the end keeps the test
    // from passing when hardly anything fitted and so hardly anything was compared.
    int fitting = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        GeneratedPlan input(80, 1, 12, seed);
        // The draws depend on their order: an additional chance() between the existing ones shifts
        // all that follow, and with them the cases that a seed stands for.
        std::mt19937 random(seed);
        const auto chance = [&](int count) { return random() % count == 0; };
        RunRules& rules = input.rules;
        rules.SupressDrivingTime = chance(8);
        rules.SupressHomeRide = chance(5);
        rules.MustStayOvernight = chance(5);
        rules.CalculatedHomeRideOnLastDay = chance(6) ? 50 : 0;
        rules.CalculatedRealDrivingTime = chance(6) ? 41 : 0;
        if (chance(4))
            rules.AlternativeLat = 51.4;
        if (chance(4))
            rules.AlternativeLng = 7.9;
        if (chance(6))
            input.staff[0].worker.lat = 0;

        // Some of the first days lie in the past, and some quarters are taken already.
        const GeneratedPlan::Employee& employee = input.staff[0];
        // Lies 0 to 4319 minutes after Start, thus anywhere in the first three days and not just
        // on a quarter.
        const LocalTime now = GeneratedPlan::Start.AddMinutes(random() % (3 * 24 * 60));
        const auto line = std::make_shared<TimeLine>(
            employee.worker, TimeLine::Period{GeneratedPlan::Start, GeneratedPlan::Start.AddDays(11)},
            employee.bookings, employee.absences, now);
        for (int block = 0; block < 3; ++block) {
            const int first = static_cast<int>(random() % line->quarters.size());
            // A block that begins near the end of the line is cut off there; blocks may also
            // overlap, so fewer than 18 quarters can be taken.
            for (int i = first; i < std::min<int>(first + 6, line->Size()); ++i)
                line->quarters[i].OrderId = QuarterCode::Skipped;
        }

        AssignmentRun run(input.jobs, input.listedCount, {line}, rules);
        const std::vector<int> suggested = run.Suggest();
        // Suggest has run on such a line as well; only the comparison is left out.
        if (line->NextFreeIndex == -1)
            continue;
        for (int index = 0; index < input.listedCount; ++index) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", order " << index + 1);
            Job job = input.jobs[index];
            std::optional<LiteralPlan> expected;
            // LiteralRating is asked only for jobs that MayBePlanned lets through. For the others
            // expected stays empty, and then the order must be missing from the suggestions too.
            if (planning::MayBePlanned(job, *line, rules))
                expected = LiteralRating(*line, job, rules).Rate();

            const bool isSuggested = std::ranges::find(suggested, index) != suggested.end();
            // Ends the test at the first disagreement, since the plans below can only be compared
            // when both sides have one.
            ASSERT_EQ(isSuggested, expected.has_value());
            if (!expected)
                continue;
            ++fitting;
            const TimePlan& plan = run.Jobs()[index].plan;
            EXPECT_EQ(ToTimePartsInfo(plan.parts), ToTimePartsInfo(expected->parts));
            EXPECT_EQ(plan.first, expected->first);
            EXPECT_EQ(plan.last, expected->last);
            EXPECT_DOUBLE_EQ(plan.distance, expected->distance);
            EXPECT_EQ(plan.rideMinutes, expected->rideMinutes);
        }
    }
    EXPECT_GT(fitting, 1000);
}

TEST(OrderRating, AQuickRunPlacesAsARunTheLongWay)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        // Each seed has its own mix of rules: seed 1 has only DistanceNear at 3000, while seed 4
        // joins the rating by distance alone with an alternative latitude.
        GeneratedPlan input(120, 5, 8, seed);
        RunRules& rules = input.rules;
        rules.DistanceNear = seed % 3 == 0 ? 0 : 3000;
        rules.RatingUseOnlyDistance = seed % 4 == 0;
        rules.SupressHomeRide = seed == 2;
        rules.MustStayOvernight = seed == 5;
        rules.AlternativeLat = seed == 4 ? 51.4 : 0;
        rules.CalculatedHomeRideOnLastDay = seed == 6 ? 50 : 0;

        AssignmentRun run(input.jobs, input.listedCount, input.TimeLines(), input.rules);
        while (run.AssignNextOrder()) {
        }
        std::vector<std::string> quick;
        // Follows the order of placing, so two runs that place the same orders in another sequence
        // differ. The text has to match the form that LiteralRun gives its own entries.
        for (const int index : run.Placed()) {
            const Job& job = run.Jobs()[index];
            quick.push_back(u"%1 on %2: %3-%4 %5"_s.arg(job.id)
                                .arg(job.placement->timeLine + 1)
                                .arg(FormatTimeStamp(job.plan.first), FormatTimeStamp(job.plan.last),
                                     ToTimePartsInfo(job.plan.parts))
                                .toStdString());
        }

        longway::LiteralRun literal(input.jobs, input.listedCount, input.TimeLines(), input.rules);
        literal.Run();
        EXPECT_GT(quick.size(), 25u);
        EXPECT_EQ(quick, literal.Placed()) << "seed " << seed;
    }
}

} // namespace korvane
