#pragma once

#include "planning/operations/OrderItems.h"

// Items that several employees work on together.
namespace korvane::planning {

/// An employee holds at most one sub item of an item.
Task<bool> SplitIsAllowed(KorvaneOrderItemPtr item, KorvaneEmployeePtr employee);

/// Shares the minutes evenly between the main item and its synchronous sub items, which also take its end and time
/// plan.
Task<> BalanceOrderItems(Transaction* change, KorvaneOrderItemPtr mainItem);

/// Gives the synchronous sub items on other rows the times of their main item.
Task<> MoveSharesAlong(Transaction* change, KorvaneOrderItemPtr mainItem);

/// Inserts a synchronous sub item for the employee, as a copy of the main item.
Task<> AddShare(Transaction* change, KorvaneOrderItemPtr mainItem, int employeeId);

} // namespace korvane::planning
