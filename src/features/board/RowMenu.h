#pragma once

#include "core/LocalTime.h"
#include "core/Task.h"
#include "store/files/NearestOrder.h"
#include "ui/Menus.h"

#include <functional>
#include <optional>
#include <vector>

class QPoint;

namespace korvane::board {

class GantGrid;
struct RowData;

/// What a right click on an employee's row can start at the clicked time.
enum class RowAction {
    Reservation,
    Absence,
    NewOrder,
    FillWithBestOrders,
    ChooseBestOrders,
    FillWithNearestOrders,
    FillWithNearestOrdersAsTeam,
    CreateRoute,
    FillAsTeam,
    ChooseAsTeam,
};

/// Which entries the row menu has and which of them are enabled; no widget is needed to ask.
struct RowMenuRules
{
    bool autoPlannerMode = false;
    bool allowNewOrders = false;
    /// Planning is restricted to the employees' zip areas.
    bool useZipArea = false;
    int employeeZipMainId = 0;
    /// The settings' day distribution replaces the nearest-order entries.
    bool distributionDialog = false;

    struct Line
    {
        RowAction action;
        QString name;
        QString text;
        bool enabled = true;
    };
    /// In menu order; an empty optional is a separator. Empty in auto-planner mode, where the row has no menu.
    std::vector<std::optional<Line>> Lines() const;

    MenuEntries Entries(const std::function<void(RowAction)>& run) const;
};

/// Where the free time that begins at `moment` ends: at the next bar that starts after it, or at `periodEnd`.
LocalTime GetEndDate(const RowData& row, LocalTime moment, LocalTime periodEnd);

/// Where an employee is free at a clicked time: from the end of the last item before it, at that item's customer or
/// at home, until the next bar or the end of the period.
struct RowGap
{
    LocalTime start;
    int minutes = 0;
    double lat = 0;
    double lng = 0;
    QString street;
    QString zip;
    QString city;
    bool startFromHome = true;
    /// A later item closes the gap.
    bool closedByLaterItem = false;
    /// The item before the gap, whose ride home goes once an order follows it; 0 at home.
    int previousItemId = 0;

    /// The search for orders near the start that fit the gap.
    NearestOrderRequest Request(int employeeId, bool useZipArea) const;
};
/// The gap at the tapped time: it begins at the first free working quarter after whatever the employee has before it,
/// and its minutes are the free run from there. None when the employee has no free time left.
Task<std::optional<RowGap>> FreeGap(const RowData& row, LocalTime tapped, LocalTime periodEnd);

} // namespace korvane::board
