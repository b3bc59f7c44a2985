#pragma once

#include "planning/engine/PlanningOptions.h"
#include "planning/engine/TimeLine.h"

#include <optional>

namespace korvane {

/// Decides whose timeline is filled next. Every choice also closes the free runs that it finds too short, one per
/// timeline, so the number of choices made is part of the plan.
class TimeLineChooser
{
public:
    TimeLineChooser(std::vector<TimeLinePtr> timeLines, const RunRules& rules);

    /// `preferred` while it has room, else the timeline whose free run has the lowest index.
    std::optional<int> GetNextTimeLine(std::optional<int> preferred = {});
    /// Brings the free run of this one timeline up to date.
    void Examine(int index);
    /// To be called when quarters of the timeline were taken.
    void Changed(int index) { m_cursors[index].isCurrent = false; }

private:
    /// Quarters never become free again, so a search resumes where the last one ended.
    struct Cursor
    {
        int firstFree = 0;
        bool isCurrent = false;
    };

    bool TakesPart(int index) const;
    bool HasRoom(int index) const;

    std::vector<TimeLinePtr> m_timeLines;
    std::vector<Cursor> m_cursors;
    int m_minQuarters;
    bool m_needsZipArea;
};

} // namespace korvane
