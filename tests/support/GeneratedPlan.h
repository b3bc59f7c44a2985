/*
 * Builds employees and orders from one seeded random generator, then turns the employees into
 * fresh time lines on request. The constructor makes the staff first, then the orders, then links
 * some orders to children. All draws share the generator, so adding, removing or reordering one
 * changes the values drawn after it for the same seed.
 */
#pragma once

#include "planning/engine/AssignmentRun.h"

#include <random>

namespace korvane {

/// A planning problem of any size, the same for the same seed: a region of about 100 km with towns in it, and a mix of
/// qualifications, due dates, long orders, children, absences, stored items and a holiday. For tests and benchmarks.
struct GeneratedPlan
{
    static constexpr LocalTime Start{2030, 1, 7};

    GeneratedPlan(int orderCount, int employeeCount, int dayCount, unsigned seed = 1)
        : days(dayCount), listedCount(orderCount), m_random(seed)
    {
        // Staff come before jobs, because MakeJob takes the size of the staff as a limit for the
        // preferred employee; with orders, there must be at least one employee.
        for (int id = 1; id <= employeeCount; ++id)
            staff.push_back(MakeEmployee(id));
        for (int id = 1; id <= orderCount; ++id)
            jobs.push_back(MakeJob(id));
        // Every fiftieth order gets its successor as a child. With 120 orders, jobs[0] points to
        // index 120, where a copy of jobs[1] is appended; indexes 50 and 100 follow, which makes
        // 123 jobs. The flag is set before copying, so both the listed order and its copy carry
        // it. listedCount stays 120 and thus marks where the copies begin.
        for (int index = 0; index + 1 < orderCount; index += 50) {
            jobs[index + 1].isChild = true;
            jobs[index].child = static_cast<int>(jobs.size());
            jobs.push_back(jobs[index + 1]);
        }
    }

    std::vector<TimeLinePtr> TimeLines() const
    {
        // The first day counts, so 5 days run from 7 to 11 January.
        const TimeLine::Period period{Start, Start.AddDays(days - 1)};
        std::vector<TimeLinePtr> lines;
        for (const Employee& employee : staff)
            lines.push_back(
                std::make_shared<TimeLine>(employee.worker, period, employee.bookings, employee.absences, Start));
        return lines;
    }

    struct Employee
    {
        Worker worker;
        std::vector<TimeLine::Booking> bookings;
        std::vector<TimeLine::Period> absences;
    };

    int days;
    int listedCount;
    std::vector<Employee> staff;
    std::vector<Job> jobs;
    RunRules rules{.AirSpeed = 50, .DistanceNear = 3000};

private:
    // The limit must be above 0. The plain remainder keeps results alike everywhere: the standard
    // fixes the output of mt19937, but not that of its distributions.
    int Below(int limit) { return static_cast<int>(m_random() % limit); }
    bool OneIn(int count) { return Below(count) == 0; }
    // The first draw picks one of ten rows 0.1 degrees apart, the second scatters by less than
    // 0.05, so towns stay separate clusters.
    double Lat() { return 51 + Below(10) * 0.1 + Below(1000) * 0.00005; }
    double Lng() { return 7 + Below(10) * 0.15 + Below(1000) * 0.00008; }
    LocalTime SomeQuarter() { return Start.AddDays(Below(days)).AddHours(8) + Quarters(Below(32)); }

    Employee MakeEmployee(int id)
    {
        Employee employee{{.id = id,
                           .lat = Lat(),
                           .lng = Lng(),
                           .hasOneAttendant = OneIn(5),
                           .drivingMinutesLimitHomeRide = Below(3) * 45.0,
                           .qualifications = {1 + Below(3), 1 + Below(3)}}};
        // Minutes since midnight: a begin of 420 gives 07:00 to 15:30, with 06:00 and 17:00 as the
        // outer pair.
        const int begin = 7 * 60 + Below(3) * 30;
        employee.worker.schedule.week.fill({begin, begin + 510, begin - 60, begin + 600});
        if (OneIn(2))
            employee.worker.schedule.holidays = {Start.AddDays(3)};
        // Absences and bookings are drawn independently and may overlap. The count is at most 2,
        // so id * 10 + count stays unique: employee 12 gets 122 and 121.
        for (int count = Below(3); count > 0; --count) {
            const LocalTime absent = SomeQuarter();
            employee.absences.push_back({absent, absent.AddHours(1 + Below(8))});
            const LocalTime booked = SomeQuarter();
            employee.bookings.push_back(
                {{booked, booked.AddMinutes(119)}, 100'000 + id, id * 10 + count, 15, Lat(), Lng()});
        }
        return employee;
    }

    Job MakeJob(int id)
    {
        // Braces evaluate their draws from left to right, which keeps the sequence fixed. 900
        // minutes exceed any single working day made above; the other orders take 30 to 180
        // minutes in steps of 15.
        Job job{.id = id,
                .lat = Lat(),
                .lng = Lng(),
                .workMinutes = OneIn(40) ? 900.0 : 30.0 + Below(11) * 15,
                .necessaryEmployeeCount = OneIn(20) ? 2 : 1,
                .qualificationId = OneIn(3) ? 1 + Below(3) : 0,
                .preferredEmployeeId = OneIn(20) ? 1 + Below(static_cast<int>(staff.size())) : 0,
                .earliestDate = OneIn(5) ? SomeQuarter() : Start,
                .latestDate = Start.AddDays(Below(40)),
                .weights = {3, 1, 2, 4, 2}};
        if (OneIn(30))
            job.dueDate = SomeQuarter();
        return job;
    }

    std::mt19937 m_random;
};

} // namespace korvane
