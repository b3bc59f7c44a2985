#pragma once

#include "core/LocalTime.h"
#include "core/Task.h"
#include "store/RecordPtrs.h"

#include <QStringList>

#include <functional>
#include <vector>

// Stores the result of an automatic-planning run as a stored plan.
namespace korvane::planning {

struct PlanSaved
{
    /// 0 when nothing was stored.
    int simulationId = 0;
    /// The orders that now have their item, and those whose write was refused; the latter have none.
    std::vector<KorvaneOrdersPtr> saved;
    std::vector<KorvaneOrdersPtr> refused;
    /// One line for each refused order.
    QStringList refusals;
};

/// Inserts the plan row, and for each placed order up to `lastDay` one item marked with it; the order becomes planned,
/// part of the plan and free. An order is judged by its first planned day with `byFirstDay`, else by its last.
/// Items of an order and of its following order are linked. `progress` is told how many of the orders that get an item
/// have been answered, saved or refused, and how many there are.
/// Where no order is left to be written, it stores no plan either, and answers the plan id 0.
/// Throws when the plan row is refused, and then has written nothing.
/// The plan row says that it is being saved until the last order and link are written, so that a save cut short by
/// the client's end is found again by `MendInterruptedSaves`.
Task<PlanSaved> SavePlan(std::vector<KorvaneOrdersPtr> resultOrders, LocalTime lastDay, bool byFirstDay,
                         std::function<void(int done, int total)> progress = {});

struct SavesMended
{
    /// The plans that a save left unfinished.
    int plans = 0;
    /// Their orders that now belong to the plan whole, and those whose item was taken away again.
    int completed = 0;
    int undone = 0;
    /// The plans that a client of the same user elsewhere is still saving, and that are left to it.
    int stillSaving = 0;
};

/// Finishes the plans that a save of the signed-in user left behind when the client ended in the middle of it. Saves
/// still running, in this client or in one of the same user elsewhere, are left alone: such a save writes its plan row
/// every second, so where there is a plan to finish this waits a few seconds to see whether it moves. An order that was
/// already planned becomes part of the plan; one that was not loses the item that the save had given it, and is
/// plannable again. Links of following orders are made, and the plan is opened, or deleted once no order is left in it.
/// Call it before the user's orders are freed.
Task<SavesMended> MendInterruptedSaves();

} // namespace korvane::planning
