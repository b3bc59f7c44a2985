/*
 * Picks the timeline to fill next by comparing where the free runs begin. Each timeline has a
 * cursor, so an unchanged one is not searched again; whoever takes quarters must report it through
 * Changed, or the old index stays in use.
 */
#include "planning/engine/TimeLineChooser.h"

#include <algorithm>

namespace korvane {

TimeLineChooser::TimeLineChooser(std::vector<TimeLinePtr> timeLines, const RunRules& rules)
    : m_timeLines(std::move(timeLines)),
      m_cursors(m_timeLines.size()),
      m_minQuarters(rules.IsSingleCalculateMode ? 1 : 6),
      m_needsZipArea(rules.UseZipArea)
{}

std::optional<int> TimeLineChooser::GetNextTimeLine(std::optional<int> preferred)
{
    std::optional<int> earliest;
    for (int index = 0; index < std::ssize(m_timeLines); ++index) {
        if (!TakesPart(index))
            continue;
        // Done even when `preferred` will win, since examining also closes short runs.
        Examine(index);
        if (HasRoom(index) && (!earliest || m_timeLines[index]->NextFreeIndex < m_timeLines[*earliest]->NextFreeIndex))
            earliest = index;
    }
    return preferred && HasRoom(*preferred) ? preferred : earliest;
}

void TimeLineChooser::Examine(int index)
{
    Cursor& cursor = m_cursors[index];
    if (cursor.isCurrent)
        return;

    TimeLine& line = *m_timeLines[index];
    const auto end = line.quarters.end();
    const auto first = std::ranges::find_if(line.quarters.begin() + cursor.firstFree, end, &Quarter::IsFreeRegular);
    cursor.firstFree = static_cast<int>(first - line.quarters.begin());
    line.NextFreeIndex = -1;
    line.FreeIndexCount = -1;
    if (first == end)
        return;

    const LocalTime tomorrow = first->start.Date().AddDays(1);
    const auto endOfRun = std::find_if_not(
        first, end, [&](const Quarter& quarter) { return quarter.start < tomorrow && quarter.IsFreeRegular(); });
    // A run of exactly the minimum is closed too: with 6, it takes 7 quarters. The cursor stays
    // outdated, so the next call moves on to the following run; until then the timeline has no
    // room.
    if (endOfRun - first <= m_minQuarters) {
        std::for_each(first, endOfRun, [](Quarter& quarter) { quarter.OrderId = QuarterCode::RunTooShort; });
        return;
    }

    line.NextFreeIndex = cursor.firstFree;
    // Unlike the run above, this count includes frame quarters and continues across days.
    line.FreeIndexCount = static_cast<int>(std::ranges::find_if_not(first, end, &Quarter::IsFree) - first);
    cursor.isCurrent = true;
}

bool TimeLineChooser::TakesPart(int index) const
{
    return !m_needsZipArea || m_timeLines[index]->worker.zipMainId != 0;
}

bool TimeLineChooser::HasRoom(int index) const
{
    return m_timeLines[index]->NextFreeIndex != -1;
}

} // namespace korvane
