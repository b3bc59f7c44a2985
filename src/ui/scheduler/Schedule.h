#pragma once

#include "core/LocalTime.h"

#include <QColor>

#include <vector>

namespace korvane {

enum class ScheduleType { Day, Week, Month, TimeLine };

struct ScheduleAppointment
{
    LocalTime StartTime;
    LocalTime EndTime;
    QString Subject; ///< May have several lines.
    QString Location;
    QColor AppointmentBackground;
    int ResourceId = 0;
};

/// Somebody who has appointments. Each gets a column in the day and week views, and a row in the timeline.
struct ScheduleResource
{
    int Id = 0;
    QString DisplayName;
};

/// What a scheduler shows.
struct Schedule
{
    ScheduleType type = ScheduleType::Week;
    LocalTime date = LocalTime::Today();
    int dayCount = 1; ///< Of the day view and the timeline.
    int firstHour = 0;
    int endHour = 24;
    std::vector<ScheduleResource> resources;
    std::vector<ScheduleAppointment> appointments;
    /// When set, every appointment is drawn by a view of its own that fills the whole tile on this background, in
    /// place of the appointment's colour.
    QColor appointmentView;

    LocalTime FirstDay() const;
    int VisibleDays() const;
    /// The midnight after the last visible day.
    LocalTime EndDay() const { return FirstDay().AddDays(VisibleDays()); }
    /// The date that lies some screens ahead, or back; for the month view, the 1st of that month, or today.
    LocalTime Paged(int screens) const;
    QString PeriodText() const;
};

} // namespace korvane
