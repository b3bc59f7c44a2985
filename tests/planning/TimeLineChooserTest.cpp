/*
 * Plays TimeLineChooser against a plain search over a second, equal set of time lines and demands
 * the same choice and the same line state at every pass. Both sets come from one generated input,
 * and each choice is followed by the same booking in both. The chooser resumes from what it knows,
 * so it has to be told through Changed which line was booked before it is asked again.
 */
#include "planning/engine/TimeLineChooser.h"
#include "planning/LongWay.h"
#include "support/GeneratedPlan.h"
#include "support/Testing.h"

namespace korvane {
namespace {

using longway::Lines;

// Turns the lines into plain values, because the two sets hold different line objects and
// comparing their pointers would never match.
std::vector<std::tuple<int, int, std::vector<int>>> StateOf(const Lines& lines)
{
    std::vector<std::tuple<int, int, std::vector<int>>> state;
    for (const TimeLinePtr& line : lines) {
        std::vector<int> codes;
        for (const Quarter& quarter : line->quarters)
            codes.push_back(quarter.OrderId);
        state.emplace_back(line->NextFreeIndex, line->FreeIndexCount, std::move(codes));
    }
    return state;
}

} // namespace

TEST(TimeLineChooser, ResumingItsSearchChoosesAsASearchFromTheStartWould)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        const GeneratedPlan input(10, 8, 10, seed);
        const Lines resumed = input.TimeLines();
        const Lines searched = input.TimeLines();
        // Even seeds run the single mode, which the plain search matches with a limit of 1, odd
        // seeds the other mode with a limit of 6.
        const bool single = seed % 2 == 0;
        TimeLineChooser chooser(resumed, {.IsSingleCalculateMode = single});
        std::mt19937 random(seed);

        std::optional<int> chosen;
        for (int pass = 0; pass < 2000; ++pass) {
            // About every third pass prefers the line chosen last. In the first pass there is none
            // yet, so the preference is empty either way.
            const std::optional<int> preferred = random() % 3 == 0 ? chosen : std::nullopt;
            chosen = chooser.GetNextTimeLine(preferred);
            ASSERT_EQ(chosen, longway::SearchAll(searched, preferred, single ? 1 : 6))
                << "seed " << seed << ", pass " << pass;
            ASSERT_EQ(StateOf(resumed), StateOf(searched)) << "seed " << seed << ", pass " << pass;
            if (!chosen)
                break;

            // Take a piece of the free run, as a placement does, or close the rest of its day.
            const int length = 1 + static_cast<int>(random() % 40);
            for (const Lines* lines : {&resumed, &searched}) {
                TimeLine& line = *(*lines)[*chosen];
                const int first = line.NextFreeIndex;
                const int end = std::min(first + length, line.Size());
                for (int index = first; index < end; ++index) {
                    if (length > 30 && line.quarters[index].start.Date() != line.quarters[first].start.Date())
                        break;
                    line.quarters[index].OrderId = length > 30 ? QuarterCode::NothingFits : 1000 + pass;
                }
            }
            chooser.Changed(*chosen);
        }
        // Every pass fills at least the first free quarter, so the lines must run out before the
        // 2000 passes do.
        EXPECT_FALSE(chosen) << "seed " << seed;
    }
}

} // namespace korvane
