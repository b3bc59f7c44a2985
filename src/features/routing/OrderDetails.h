#pragma once

#include "controls/editor/PropertyGrid.h"
#include "core/Handler.h"
#include "store/RecordPtrs.h"

namespace korvane {

/// An order's customer and order data, for a side panel of the board or of a map.
class OrderDetails : public PropertyGrid
{
public:
    explicit OrderDetails(const KorvaneOrders& order);

    /// Starts the section on who does the order and when; further lines may follow.
    void AddPlanning(const QString& employeeName, LocalTime start);
    /// A line under the caption of a key.
    void AddLine(const QString& key, const AnyValue& value);

    /// Reads a planned order and its employee, and shows them in a side panel.
    static Handler ShowOrderInfos(QWidget* owner, int orderId, int employeeId, LocalTime start);
};

} // namespace korvane
