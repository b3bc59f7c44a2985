#pragma once

#include "planning/operations/OrderItems.h"

// Withdrawing released work from the employees' devices. Callers ask `ChangedByOther` first.
namespace korvane::planning {

/// Withdraws the item's whole order, or only the item and what hangs on it when the order is split, and has the form
/// revoked. With `planNew` the items stay and are planned again; otherwise they are deleted. Answers the items
/// concerned.
Task<OrderItemList> RequestStorno(KorvaneOrderItemPtr item, bool planNew);

/// Cancels the item and its child item for good.
Task<EmployeeIds> CancelOrder(KorvaneOrderItemPtr item);

/// Takes the item and its child item back into the planned state, and queues the cancellation mail.
Task<EmployeeIds> GetBackOrder(KorvaneOrderItemPtr item);

/// Either of the two, as a step of a larger change.
Task<EmployeeIds> WithdrawWithChild(Transaction* change, KorvaneOrderItemPtr item, bool planNew);

} // namespace korvane::planning
