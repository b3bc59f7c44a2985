#pragma once

#include "geo/GeoCoordinate.h"
#include "planning/engine/Job.h"
#include "planning/engine/Slot.h"
#include "planning/engine/TimeLineChooser.h"

#include <unordered_map>

namespace korvane {

/// One run of automatic planning on plain data: due dates first, then pass after pass the best job for the timeline
/// that is free earliest. It knows neither records nor the server and may run on any thread.
class AssignmentRun
{
public:
    /// The first `listedCount` jobs are to be planned; the rest are only reached as children.
    AssignmentRun(std::vector<Job> jobs, int listedCount, std::vector<TimeLinePtr> timeLines, const RunRules& rules);

    void AssignDueDateOrders();
    /// One pass: places a job or closes a free run. False when the run is over.
    bool AssignNextOrder();
    /// The whole run in one go.
    void AssignAllOrders();
    /// Rates every job for the first free timeline and reserves nothing. Answers those that fit.
    std::vector<int> Suggest();

    const std::vector<Job>& Jobs() const { return m_jobs; }
    /// Indexes into `Jobs()`: the placed ones in the order of placing, the open ones in list order.
    const std::vector<int>& Placed() const { return m_placed; }
    const std::vector<int>& Open() const { return m_open; }
    /// How often a job was held against a timeline or a neighbourhood.
    long long RatingCount() const { return m_ratingCount; }

private:
    bool ChooseTimeLine(bool stay);
    Slot OpenSlot() const;
    std::vector<int> JobsAround(const DistanceCalculator::Point& centre) const;
    bool HasNearOrder(int last) const;

    bool RateOrder(int index, const Slot& slot);
    /// The candidates that fit, in their order.
    std::vector<int> RateOrders(const std::vector<int>& candidates, const Slot& slot);
    std::optional<int> PickBest(const std::vector<int>& candidates, const Slot& slot);

    void Place(int index);
    void PlaceChild(Job& parent);
    void CloseFreeRun();
    void RecordPlaced(int index);

    std::vector<Job> m_jobs;
    /// The jobs' positions, by the same index.
    std::vector<DistanceCalculator::Point> m_points;
    int m_listedCount;
    std::vector<TimeLinePtr> m_timeLines;
    RunRules m_rules;
    TimeLineChooser m_chooser;

    std::vector<int> m_open;
    std::vector<int> m_placed;
    std::unordered_map<int, int> m_placedById;
    std::optional<int> m_timeLine;
    std::optional<int> m_lastPicked;

    /// Per timeline and job; negative until measured.
    std::vector<double> m_homeDistances;
    /// Per job, from its latest rating; none when it did not fit.
    std::vector<std::optional<double>> m_ratings;
    long long m_ratingCount = 0;
};

} // namespace korvane
