#include "ui/scheduler/Scheduler.h"

#include "ui/Buttons.h"
#include "ui/Labels.h"
#include "ui/scheduler/ScheduleCanvas.h"

namespace korvane {

Scheduler::Scheduler(const QString& name)
    : m_period(ui::Named("period", ui::Heading())), m_canvas(new ScheduleCanvas(m_schedule))
{
    using namespace ui;
    setObjectName(name);
    const auto page = [this](int screens) { return [=, this] { MoveToDate(m_schedule.Paged(screens)); }; };
    m_bar = Row{OnClick(Button("btnToday", "Heute"), this, [this] { MoveToDate(LocalTime::Today()); }),
                OnClick(IconButton("btnEarlier", "chevron_left", "Zurück"), this, page(-1)),
                OnClick(IconButton("btnLater", "chevron_right", "Weiter"), this, page(1)), m_period, Stretch()}
                .Margins(theme::Gap)
                .ToLayout();
    Column{m_bar, Divider(), Grow(m_canvas)}.Spacing(0).AttachTo(this);
    ShowPeriod();
}

void Scheduler::SetScheduleType(ScheduleType type)
{
    m_schedule.type = type;
    m_canvas->ScrollToMorning();
    ShowPeriod();
}

void Scheduler::MoveToDate(LocalTime date)
{
    m_schedule.date = date.Date();
    ShowPeriod();
}

void Scheduler::SetDayCount(int days)
{
    m_schedule.dayCount = std::max(1, days);
    ShowPeriod();
}

void Scheduler::SetVisibleHours(int firstHour, int endHour)
{
    m_schedule.firstHour = std::clamp(firstHour, 0, 23);
    m_schedule.endHour = std::clamp(endHour, m_schedule.firstHour + 1, 24);
    m_canvas->ScrollToMorning();
}

void Scheduler::SetResources(std::vector<ScheduleResource> resources)
{
    m_schedule.resources = std::move(resources);
    m_canvas->Arrange();
}

void Scheduler::SetAppointments(std::vector<ScheduleAppointment> appointments)
{
    m_schedule.appointments = std::move(appointments);
    m_canvas->Arrange();
}

void Scheduler::SetAppointmentView(QColor background)
{
    m_schedule.appointmentView = background;
    m_canvas->viewport()->update();
}

void Scheduler::AddAction(QWidget* action)
{
    m_bar->addWidget(action);
}

void Scheduler::ShowPeriod()
{
    m_period->setText(m_schedule.PeriodText());
    m_canvas->Arrange();
    const std::pair dates(m_schedule.FirstDay(), m_schedule.EndDay());
    if (std::exchange(m_announced, dates) != dates)
        emit VisibleDatesChanged(dates.first, dates.second);
}

} // namespace korvane
