/*
 * Builds one employee's grid of quarters and answers questions about it. The constructor lays out
 * the working days and then writes absences, bookings and the past over them, each layer replacing
 * the codes of the one before. The binary searches need the quarters sorted by start, which holds
 * because days are added in ascending order. The next free index and count are a snapshot:
 * blocking or reserving quarters does not refresh them, so they must be worked out again
 * afterwards.
 */
#include "planning/engine/TimeLine.h"

#include "core/Format.h"
#include "core/Text.h"
#include "store/tables/staff/KorvaneEmployee.h"

#include <algorithm>

namespace korvane {

QString Quarter::ToString() const
{
    return u"Order:%1 Start:%2"_s.arg(OrderId).arg(FormatTimeStamp(start));
}

TimeLine::TimeLine(Worker person, Period period, std::span<const Booking> bookings, std::span<const Period> absences,
                   LocalTime now)
    : worker(std::move(person))
{
    for (LocalTime day = period.start; day <= period.end; day = day.AddDays(1)) {
        if (!day.IsWeekend() && !worker.schedule.IsHoliday(day))
            AddDay({worker.schedule.On(day), day});
    }

    // Both ends are included, so an absence from 10:00 to 11:00 blocks the quarters starting from
    // 09:45 to 11:15.
    for (const Period& absence : absences) {
        for (Quarter& quarter : Editable({absence.start - Quarters(1), absence.end + Quarters(1)}))
            quarter.OrderId = QuarterCode::Absence;
    }
    // Written back to front: where two bookings overlap, the one nearer the front of the list is
    // written last and stays.
    for (auto booking = bookings.rbegin(); booking != bookings.rend(); ++booking) {
        for (Quarter& quarter : Editable(booking->period)) {
            quarter.OrderId = booking->orderId;
            quarter.OrderItemId = booking->orderItemId;
            quarter.OrderItemHomeRide = booking->drivingTimeToCustomer;
            quarter.Lat = booking->lat;
            quarter.Lng = booking->lng;
        }
    }
    // Replaces the code but not the item id or the coordinates that a booking left in the quarter.
    for (Quarter& quarter : std::span(quarters).first(IndexFrom(now))) {
        quarter.OrderId = QuarterCode::Past;
        quarter.IsPast = true;
    }
}

void TimeLine::AddDay(const TimeLineDay& day)
{
    timeLineDays.push_back(day);

    // One grid runs through all three windows, so regular quarters keep the offset of the frame.
    LocalTime time = day.BeginFrame;
    // `time` carries over between the three calls. With a frame from 07:10 and regular work from
    // 08:00, the morning gets 07:10 to 07:55 and the first regular quarter starts at 08:10.
    const auto addUntil = [&](LocalTime end, QuarterTypeEnum type, bool isMorning) {
        for (; time < end; time = time + Quarters(1))
            quarters.push_back({.start = time, .quarterType = type, .IsMorning = isMorning});
    };
    addUntil(day.BeginRegular, QuarterTypeEnum::Frame, true);
    addUntil(day.EndRegular, QuarterTypeEnum::Regular, false);
    addUntil(day.EndFrame, QuarterTypeEnum::Frame, false);
}

void TimeLine::CalculateNextSlot(LocalTime latestDate)
{
    // Compared with midnights below: a `latestDate` of 00:00 on the 10th gives 23:00 on the 9th
    // and shuts the 10th out, while 08:00 on the 10th lets that day in.
    const LocalTime limit = latestDate - std::chrono::hours(1);
    auto quarter = std::ranges::find_if(quarters, &Quarter::IsFreeRegular);
    FreeIndexCount = 0;
    if (quarter == quarters.end()) {
        NextFreeIndex = -1;
        return;
    }

    NextFreeIndex = static_cast<int>(quarter - quarters.begin());
    for (LocalTime previous = quarter->start.Date(); quarter != quarters.end(); ++quarter) {
        const LocalTime date = quarter->start.Date();
        // After a Friday the next quarter is Monday's, more than one day on, so a weekend ends the
        // run.
        if (date > previous.AddDays(1) || date > limit || !quarter->IsFree())
            break;
        previous = date;
        // Free frame quarters are passed over without counting and do not end the run.
        FreeIndexCount += quarter->IsRegular();
    }
}

void TimeLine::PrepareSnap(LocalTime start)
{
    // With `start` at index 10 and index 6 occupied, 7 to 10 stay free and the free quarters below
    // 6 are closed.
    const int from = IndexFrom(start);
    bool metBlocked = from == Size(); // no quarter to snap to: nothing is usable
    for (int i = std::min(from, Size() - 1); i >= 0; --i) {
        if (!quarters[i].IsFree())
            metBlocked = true;
        else if (metBlocked)
            quarters[i].OrderId = QuarterCode::BeforeStart;
    }
}

void TimeLine::PrepareFixedStart(LocalTime start)
{
    for (Quarter& quarter : std::span(quarters).first(IndexFrom(start)))
        quarter.OrderId = QuarterCode::BeforeStart;
    // The search for a slot accepts regular quarters only, so the leading morning ones are
    // converted. The loop stops at the first other quarter, which leaves later mornings as frame.
    for (auto quarter = quarters.begin(); quarter != quarters.end() && quarter->IsMorning; ++quarter)
        quarter->quarterType = QuarterTypeEnum::Regular;
}

void TimeLine::Reserve(Period period, int orderId, double lat, double lng)
{
    const QString trace = u", %1"_s.arg(orderId);
    for (Quarter& quarter : Editable(period)) {
        quarter.OrderId = orderId;
        quarter.Lat = lat;
        quarter.Lng = lng;
        quarter.Info += trace;
    }
}

int TimeLine::IndexFrom(LocalTime time) const
{
    return static_cast<int>(std::ranges::lower_bound(quarters, time, {}, &Quarter::start) - quarters.begin());
}

std::span<const Quarter> TimeLine::Within(Period period) const
{
    const auto first = quarters.begin() + IndexFrom(period.start);
    // Searching from `first` on turns a period that ends before it starts into an empty span.
    return {first, std::ranges::upper_bound(first, quarters.end(), period.end, {}, &Quarter::start)};
}

std::span<Quarter> TimeLine::Editable(Period period)
{
    return std::span(quarters).subspan(IndexFrom(period.start), Within(period).size());
}

bool TimeLine::IsFree(Period period) const
{
    // Also true for a period without quarters, such as a weekend.
    return std::ranges::all_of(Within(period), &Quarter::IsFree);
}

int TimeLine::ItemBefore(int orderId) const
{
    int itemId = 0;
    for (const Quarter& quarter : quarters) {
        // If the order is not on the timeline, the loop runs through and the last stored item is
        // answered.
        if (quarter.HoldsOrder() && quarter.OrderId == orderId)
            break;
        if (quarter.OrderId > 0)
            itemId = quarter.OrderItemId;
    }
    return itemId;
}

int TimeLine::AvailableMinutes() const
{
    const auto available = [](const Quarter& quarter) { return quarter.IsRegular() && quarter.OrderId >= 0; };
    return MinutesPerQuarter * static_cast<int>(std::ranges::count_if(quarters, available));
}

QString TimeLine::ToString() const
{
    return u"Next: %1  Count: %2  Name: %3 "_s.arg(NextFreeIndex)
        .arg(FreeIndexCount)
        .arg(employee ? employee->LastName : QString());
}

} // namespace korvane
