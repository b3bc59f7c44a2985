#pragma once

#include <QString>

#include <span>
#include <vector>

namespace korvane {

inline constexpr int MinutesPerQuarter = 15;

enum class TimeTypeEnum {
    TimeTo,        ///< The ride to the customer.
    WorkingTime,   ///< Work at the customer.
    CommuteTime,   ///< Any other ride.
    TimeToHome,    ///< The ride home.
    NormalNight,   ///< A night at home between two working days.
    OverNightStay, ///< A night away from home.
    FreeTime,      ///< A weekday without working time.
    WeekEnd,       ///< A Saturday or Sunday without working time.
};

/// One segment of a visit's time plan.
struct TimeParts
{
    TimeTypeEnum TimeType = TimeTypeEnum::TimeTo;
    double QuarterCount = 0;
    double RelativQuarterCount = 0;

    bool IsRide() const
    {
        using enum TimeTypeEnum;
        return TimeType == TimeTo || TimeType == CommuteTime || TimeType == TimeToHome;
    }

    /// "1:30  WorkingTime"
    QString ToString() const;

    bool operator==(const TimeParts&) const = default;
};

/// The enumerator's name, as it is stored.
QString TimeTypeName(TimeTypeEnum type);

/// The stored form of a time plan: "TimeTo:2@WorkingTime:8@TimeToHome:2".
QString ToTimePartsInfo(std::span<const TimeParts> parts);
/// Reads the stored form, leaving out pieces that are not a known name and a number.
std::vector<TimeParts> ParseTimePartsInfo(const QString& info);

/// 135 minutes are "2:15".
QString HoursAndMinutes(int minutes);

} // namespace korvane
