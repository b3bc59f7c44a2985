#pragma once

#include "core/LocalTime.h"
#include "store/RecordPtrs.h"

#include <vector>

namespace korvane {

/// A planned order as the maps show it. The planning board makes one for each of its order bars.
struct OrderInfo
{
    QString CustomerName;
    QString OrderNumber;
    QString EmployeeName;
    int EmployeeId = 0;
    int OrderId = 0;
    int OrderItemId = 0;
    int Hours = 0;
    LocalTime StartDate;
    LocalTime EndDate;
    bool isTemporary = false;
    KorvaneOrdersPtr order;
    /// With its order's number and position joined in.
    KorvaneOrderItemPtr orderItem;
};

} // namespace korvane
