#pragma once

#include "core/LocalTime.h"
#include "core/Task.h"
#include "store/RecordPtrs.h"

#include <QString>

#include <vector>

namespace korvane::board {

/// Where one employee could take an order: each row keeps its own copy of the order and its own start.
struct ResultOrder
{
    int OrderId = 0;
    KorvaneEmployeePtr Employee;
    KorvaneOrdersPtr Order;
    QString FullName;
    LocalTime StartDateTime;
    double TotalDrivingTime = 0;

    QString ShortDate() const { return StartDateTime.ToString(u"dd.MM.yy HH:mm"); }
};

/// Lets the engine place the order for each employee in the first gap from tomorrow on. Writes nothing; the rows
/// are ordered by driving time, and employees without a gap have none.
Task<std::vector<ResultOrder>> SuggestEmployees(KorvaneOrdersPtr order, std::vector<KorvaneEmployeePtr> employees);

} // namespace korvane::board
