#pragma once

namespace korvane {

/// What the caller of a planning run or of a single calculation may choose.
struct PlanningOptions
{
    /// Only employees with a zip area, and only orders inside it.
    bool UseZipArea = false;
    /// No ride home at the end of an order.
    bool SupressHomeRide = false;
    /// An order over several days always stays overnight.
    bool MustStayOvernight = false;
    /// Where the employee starts instead of at home; 0 for home.
    double AlternativeLat = 0;
    double AlternativeLng = 0;
    /// Minutes from the route service; above 0 they replace the straight-line ride from the start point.
    double CalculatedRealDrivingTime = 0;
    /// Minutes of the last ride home; 0 to have them estimated.
    double CalculatedHomeRideOnLastDay = 0;
};

/// Everything that steers a run: the caller's options, and what the settings and the company say.
struct RunRules : PlanningOptions
{
    bool SupressDrivingTime = false;
    bool RatingUseOnlyDistance = false;
    /// Straight-line km/h; 0 for the default.
    double AirSpeed = 0;
    /// Metres within which an employee goes on from the last order; 0 switches that off.
    int DistanceNear = 0;
    bool IsSingleCalculateMode = false;
    /// Threads that rate at the same time; 0 for as many as the machine has. The plan does not depend on it.
    int Threads = 0;
};

} // namespace korvane
