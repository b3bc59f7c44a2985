#include "planning/engine/TimeLineChooser.h"
#include "support/GeneratedPlan.h"
#include "support/Testing.h"

namespace korvane {
namespace {

using Lines = std::vector<TimeLinePtr>;

/// The choice made the long way: every timeline searched from its first quarter, every time.
std::optional<int> SearchAll(const Lines& lines, std::optional<int> preferred, int minQuarters)
{
    std::optional<int> earliest;
    for (int index = 0; index < std::ssize(lines); ++index) {
        TimeLine& line = *lines[index];
        line.NextFreeIndex = line.FreeIndexCount = -1;
        const auto first = std::ranges::find_if(line.quarters, &Quarter::IsFreeRegular);
        if (first == line.quarters.end())
            continue;
        auto behind = first;
        while (behind != line.quarters.end() && behind->start.Date() == first->start.Date() && behind->IsFreeRegular())
            ++behind;
        if (behind - first <= minQuarters) {
            for (auto quarter = first; quarter != behind; ++quarter)
                quarter->OrderId = QuarterCode::RunTooShort;
            continue;
        }
        line.NextFreeIndex = static_cast<int>(first - line.quarters.begin());
        line.FreeIndexCount =
            static_cast<int>(std::ranges::find_if_not(first, line.quarters.end(), &Quarter::IsFree) - first);
        if (!earliest || line.NextFreeIndex < lines[*earliest]->NextFreeIndex)
            earliest = index;
    }
    if (preferred && lines[*preferred]->NextFreeIndex != -1 && lines[*preferred]->FreeIndexCount > minQuarters)
        return preferred;
    return earliest;
}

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
        const bool single = seed % 2 == 0;
        TimeLineChooser chooser(resumed, {.IsSingleCalculateMode = single});
        std::mt19937 random(seed);

        std::optional<int> chosen;
        for (int pass = 0; pass < 2000; ++pass) {
            const std::optional<int> preferred = random() % 3 == 0 ? chosen : std::nullopt;
            chosen = chooser.GetNextTimeLine(preferred);
            ASSERT_EQ(chosen, SearchAll(searched, preferred, single ? 1 : 6)) << "seed " << seed << ", pass " << pass;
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
        EXPECT_FALSE(chosen) << "seed " << seed;
    }
}

} // namespace korvane
