#pragma once

#include "core/Task.h"
#include "store/RecordPtrs.h"
#include "ui/scheduler/Schedule.h"

namespace korvane {

/// Turns the listed employees into the scheduler's resources and their planned items into appointments.
class OrderSchedulerViewModel
{
public:
    void SetEmployees(std::vector<KorvaneEmployeePtr> employees);

    /// Reads the items of the listed employees that touch the range; `end` is the midnight after the last day.
    Task<> AddOrderItems(LocalTime start, LocalTime end);
    /// The items of that range with their orders; items whose order is gone or of another company are left out.
    Task<std::vector<KorvaneOrderItemPtr>> GetOrderItems(LocalTime start, LocalTime end) const;

    const std::vector<ScheduleResource>& Resources() const { return m_resources; }
    const std::vector<ScheduleAppointment>& Appointments() const { return m_appointments; }

private:
    std::vector<KorvaneEmployeePtr> m_employees;
    std::vector<ScheduleResource> m_resources;
    std::vector<ScheduleAppointment> m_appointments;
};

} // namespace korvane
