#pragma once

#include "ui/Layout.h"
#include "ui/scheduler/Schedule.h"

#include <QWidget>

class QLabel;

namespace korvane {

class ScheduleCanvas;

/// A read-only calendar of appointments with day, week, month and timeline views, under a bar to page through them.
class Scheduler : public QWidget
{
    Q_OBJECT

public:
    explicit Scheduler(const QString& name = "schedule");

    const Schedule& Shown() const { return m_schedule; }
    void SetScheduleType(ScheduleType type);
    void MoveToDate(LocalTime date);
    /// How many days the day view and the timeline show side by side.
    void SetDayCount(int days);
    void SetVisibleHours(int firstHour, int endHour);
    /// Once there are resources, all views but the month leave out the appointments of others.
    void SetResources(std::vector<ScheduleResource> resources);
    void SetAppointments(std::vector<ScheduleAppointment> appointments);
    /// Draws each appointment by a view on this background, which covers the appointment's own colour.
    void SetAppointmentView(QColor background);
    /// Appends to the right part of the bar.
    void AddAction(QWidget* action);

signals:
    /// `to` is the midnight after the last visible day.
    void VisibleDatesChanged(korvane::LocalTime from, korvane::LocalTime to);

private:
    void ShowPeriod();

    Schedule m_schedule;
    std::pair<LocalTime, LocalTime> m_announced;
    QLabel* m_period;
    QBoxLayout* m_bar;
    ScheduleCanvas* m_canvas;
};

} // namespace korvane
