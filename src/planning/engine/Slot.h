#pragma once

#include "planning/engine/TimeLine.h"

#include <optional>

namespace korvane {

/// A timeline from its next free quarter on: all that a rating needs and that is the same for every order. It is
/// worked out once per pass, so that rating an order never walks the quarters.
struct Slot
{
    struct Day
    {
        LocalTime date;
        /// Without regular quarters nobody works on the day.
        bool isWorkingDay = false;
        LocalTime firstRegular;
        int freeQuarters = 0;
        /// The quarters from midnight to the first regular one, and from the regular end to midnight.
        double morning = 0;
        double evening = 0;
    };
    /// The last place at which the employee is on the first day.
    struct Previous
    {
        int code = 0;
        double lat = 0;
        double lng = 0;
    };

    /// The timeline's `NextFreeIndex` names a quarter.
    explicit Slot(const TimeLine& line);

    /// The order in front whose ride home the next one may replace: nothing blocked lies between the two.
    const Quarter* AdjoiningOrder() const;

    const TimeLine& timeLine;
    /// Where a plan begins.
    LocalTime start;
    /// The start of the first quarter that is not free, when there is one.
    std::optional<LocalTime> blockedFrom;
    /// Every calendar day from the first free quarter's to the timeline's last.
    std::vector<Day> days;
    std::optional<Previous> previous;
    /// Set when `start` lies this many quarters back, in the ride home of an order of this run.
    std::optional<double> takenOverQuarters;

private:
    void FindPrevious();
    void CollectDays();

    int m_previousIndex = 0;
};

} // namespace korvane
