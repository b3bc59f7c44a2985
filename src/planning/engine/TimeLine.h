#pragma once

#include "planning/engine/Quarter.h"
#include "planning/engine/TimeLineDay.h"

#include <memory>
#include <span>
#include <vector>

namespace korvane {

/// An employee as a run sees it; worker threads never touch the record.
struct Worker
{
    int id = 0;
    double lat = 0;
    double lng = 0;
    bool hasOneAttendant = false;
    int zipMainId = 0;
    /// A longer ride means an overnight stay; 0 for no limit.
    double drivingMinutesLimitHomeRide = 0;
    std::vector<int> qualifications;
    WorkSchedule schedule;
};

/// The quarter hours of one employee over a planning period, each free, occupied or blocked.
class TimeLine
{
public:
    /// A span of time with both ends included.
    struct Period
    {
        LocalTime start;
        LocalTime end;
    };
    /// A stored order item.
    struct Booking
    {
        Period period;
        int orderId = 0;
        int orderItemId = 0;
        double drivingTimeToCustomer = 0;
        double lat = 0;
        double lng = 0;
    };

    /// Lays out the working days of the period, whose start is a midnight. Weekends and holidays get no quarters.
    /// Bookings win over absences and earlier ones over later ones; what starts before `now` counts as occupied.
    TimeLine(Worker worker, Period period, std::span<const Booking> bookings, std::span<const Period> absences,
             LocalTime now);

    /// Finds the first free regular quarter, and counts the regular ones that follow it on consecutive days.
    void CalculateNextSlot(LocalTime latestDate);

    /// Lets an order land right behind whatever precedes `start`, but nowhere before that.
    void PrepareSnap(LocalTime start);
    /// Lets an order land no earlier than `start`, which may lie in the morning frame of the first day.
    void PrepareFixedStart(LocalTime start);
    void Reserve(Period period, int orderId, double lat, double lng);

    /// The index of the first quarter that starts at or after `time`; the number of quarters when there is none.
    int IndexFrom(LocalTime time) const;
    int Size() const { return static_cast<int>(quarters.size()); }
    /// The quarters that start within the period.
    std::span<const Quarter> Within(Period period) const;
    bool IsFree(Period period) const;
    /// The stored item that the order's first quarter follows, on whatever day; 0 for none.
    int ItemBefore(int orderId) const;

    int AvailableMinutes() const;
    QString ToString() const;

    Worker worker;
    KorvaneEmployeePtr employee;
    std::vector<TimeLineDay> timeLineDays;
    std::vector<Quarter> quarters;
    /// Where the next order is placed; -1 when nothing is free.
    int NextFreeIndex = 0;
    int FreeIndexCount = 0;

private:
    void AddDay(const TimeLineDay& day);
    std::span<Quarter> Editable(Period period);
};

using TimeLinePtr = std::shared_ptr<TimeLine>;

} // namespace korvane
