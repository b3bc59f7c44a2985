#pragma once

#include "core/Rounding.h"
#include "planning/calendar/WorkSchedule.h"
#include "store/TimeParts.h"

#include <QString>

#include <chrono>
#include <cmath>

namespace korvane {

inline constexpr int QuartersPerDay = MinutesPerDay / MinutesPerQuarter;

/// The length of so many quarters. Counts have a fraction where a working day begins off the quarter hour.
inline std::chrono::minutes Quarters(double count)
{
    return std::chrono::minutes(RoundToEven(count * MinutesPerQuarter));
}

enum class QuarterTypeEnum { Regular, Frame };

/// What `Quarter::OrderId` holds when it is not the id of an order.
namespace QuarterCode {
inline constexpr int Free = 0;
/// Also the id of the first order: `Quarter::IsPast` tells them apart.
inline constexpr int Past = 1;
inline constexpr int BeforeStart = -1;
inline constexpr int Absence = -2;
inline constexpr int Skipped = -3;
inline constexpr int RunTooShort = -6;
inline constexpr int NothingFits = -7;
} // namespace QuarterCode

/// Fifteen minutes of an employee's timeline.
struct Quarter
{
    LocalTime start;
    QuarterTypeEnum quarterType = QuarterTypeEnum::Regular;
    /// The occupying order, or a `QuarterCode`.
    int OrderId = QuarterCode::Free;
    /// The stored item that occupies the quarter; 0 for an order reserved in this run.
    int OrderItemId = 0;
    /// A frame quarter in front of the regular window.
    bool IsMorning = false;
    bool IsPast = false;
    double OrderItemHomeRide = 0;
    /// Where the occupying order is.
    double Lat = 0;
    double Lng = 0;
    /// The ids of all orders that reserved the quarter.
    QString Info;

    bool IsFree() const { return OrderId == QuarterCode::Free; }
    bool IsRegular() const { return quarterType == QuarterTypeEnum::Regular; }
    bool IsFreeRegular() const { return IsFree() && IsRegular(); }
    bool HoldsOrder() const { return OrderId > 0 && !IsPast; }
    QString ToString() const;
};

} // namespace korvane
