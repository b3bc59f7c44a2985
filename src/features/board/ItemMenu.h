#pragma once

#include "ui/Menus.h"

#include <functional>
#include <optional>
#include <vector>

namespace korvane::board {

/// What the menu of a bar can start.
enum class ItemAction {
    MarkAllOrders,
    DeMarkAllOrders,
    DeleteAllMarkedOrders,
    DeletePlanningOrder,
    UndoDeletePlanningOrder,
    SendAllOrder,
    SendOrder,
    ShareOrder,
    ShowOrderParts,
    ShareWith,
    ShowOrderProperties,
    ShowOrderPosition,
    ShowChat,
    SetFixedDate,
    RemoveFixedDate,
};

/// Which entries the menu of a bar has and which are enabled; no widget is needed to ask.
struct ItemMenuRules
{
    bool simulation = false;
    /// An absence bar, or one without an item, has no menu.
    bool hasItem = false;
    int orderState = 0;
    int itemState = 0;
    bool isSubItem = false;
    bool isSplit = false;
    int distributedId = 0;
    bool isChildOrder = false;
    bool removedFromPlanning = false;
    bool planningWithoutAutomatic = false;
    /// The order's fixed date is set: its year is 2017 or later.
    bool hasDueDate = false;

    struct Line
    {
        ItemAction action;
        QString name;
        QString text;
        bool enabled = true;
        bool visible = true;
    };
    /// In menu order; an empty optional is a separator. Empty when the bar has no menu.
    std::vector<std::optional<Line>> Lines() const;
};

/// The menu entries; `shareWith` gives the submenu of employees.
MenuEntries ItemMenuEntries(const ItemMenuRules& rules, const std::function<void(ItemAction)>& run,
                            const MenuEntries& shareWith);

} // namespace korvane::board
