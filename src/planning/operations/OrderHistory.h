#pragma once

#include "core/Task.h"

#include <QString>

namespace korvane::planning {

/// One line of an order's history.
struct HistoryEntry
{
    int orderId = 0;
    int employeeId = 0;
    /// A base event, such as "PLANNED".
    QString state;
    QString note;
    QString fileName;

    static HistoryEntry Planned(int orderId, int employeeId);
    static HistoryEntry Moved(int orderId);
    static HistoryEntry SplitPlanned(int orderId, int employeeId);
    static HistoryEntry Unplanned(int orderId, int employeeId);
};

/// A failure is reported but not thrown: what the line records has happened, and the operation goes on.
Task<> WriteHistory(HistoryEntry entry);

} // namespace korvane::planning
