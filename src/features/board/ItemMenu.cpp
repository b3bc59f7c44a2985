/*
 * Works out the menu of a bar in two stages: the rules give an ordered list of lines from plain
 * values, and ItemMenuEntries turns these into entries that can be clicked. Lines that do not
 * apply are mostly greyed rather than left out, so the menu keeps its shape. What an entry does is
 * left to the `run` callback, which gets the line's action.
 */
#include "features/board/ItemMenu.h"

#include "core/Lang.h"

namespace korvane::board {
namespace {

bool Between2And5(int state)
{
    return state >= 2 && state <= 5;
}

} // namespace

std::vector<std::optional<ItemMenuRules::Line>> ItemMenuRules::Lines() const
{
    // The empty list passes through ItemMenuEntries unchanged, and the board then opens no menu at
    // all.
    if (!simulation && !hasItem)
        return {};
    bool send = false;
    bool sendAll = true;
    bool shareWith = true;
    bool showParts = true;
    bool position = true;
    if (simulation) {
        sendAll = send = showParts = position = false;
    } else {
        // The following conditions overwrite each other, so their order counts. With order state
        // 22 and item state 2 on a split main item, the second switches all three off, the third
        // switches them on again, and the distribution check then settles shareWith.
        if (orderState == 2)
            send = true;
        if (orderState > 2 || isSubItem)
            shareWith = sendAll = send = false;
        if (itemState == 2)
            shareWith = sendAll = send = true;
        // A sub item in state 2 thus keeps sendAll from the step before but loses its single send.
        if (isSubItem)
            send = shareWith = false;
        // Where neither pair of states matches, shareWith keeps the value from above. A
        // distributedId above 0 rules out sharing.
        if ((orderState == 2 && !isSplit) || (itemState == 2 && isSplit))
            shareWith = !isSubItem && distributedId <= 0;
        if (isChildOrder)
            shareWith = false;
    }
    const auto caption = [](const char* key) { return Lang::GetString(key); };
    std::vector<std::optional<Line>> lines{
        Line{ItemAction::MarkAllOrders, "MarkAllOrders", caption("markallorder")},
        Line{ItemAction::DeMarkAllOrders, "DeMarkAllOrders", caption("demarkallorder")},
        Line{ItemAction::DeleteAllMarkedOrders, "DeleteAllMarkedOrders", caption("deleteallmarkorders")},
    };
    if (simulation) {
        lines.push_back(std::nullopt);
        // This line and the next are enabled by opposite values of one flag, so exactly one of
        // them can be clicked.
        lines.push_back(Line{ItemAction::DeletePlanningOrder, "DeletePlanningOrder", caption("fly_deleteplanningorder"),
                             !removedFromPlanning});
        lines.push_back(Line{ItemAction::UndoDeletePlanningOrder, "UndoDeletePlanningOrder",
                             caption("fly_undeleteplanningorder"), removedFromPlanning});
    }
    lines.push_back(std::nullopt);
    lines.push_back(Line{ItemAction::SendAllOrder, "SendAllOrder", caption("fly_sendallorder"), sendAll});
    lines.push_back(Line{ItemAction::SendOrder, "SendOrder", caption("fly_sendorder"), send});
    // Greyed in every state; sharing goes through the ShareWith submenu.
    lines.push_back(Line{ItemAction::ShareOrder, "ShareOrder", caption("fly_shareorder"), false});
    lines.push_back(Line{ItemAction::ShowOrderParts, "ShowOrderParts", caption("fly_showorderparts"), showParts});
    lines.push_back(std::nullopt);
    if (!planningWithoutAutomatic) {
        lines.push_back(Line{ItemAction::ShareWith, "ShareWith", caption("fly_sharewith"), shareWith});
        lines.push_back(std::nullopt);
    }
    lines.push_back(Line{ItemAction::ShowOrderProperties, "ShowOrderProperties", caption("fly_showorderbasedata")});
    lines.push_back(
        Line{ItemAction::ShowOrderPosition, "ShowOrderPosition", caption("fly_showorderposition"), position});
    lines.push_back(std::nullopt);
    lines.push_back(Line{ItemAction::ShowChat, "ShowChat", "Chat"});
    // The item's state counts only while the order is in state 22; otherwise the order's own state
    // must lie between 2 and 5, both included. Just one of the two lines appears, depending on
    // whether a date is set.
    if (hasItem && ((Between2And5(itemState) && orderState == 22) || Between2And5(orderState))) {
        if (hasDueDate)
            lines.push_back(Line{ItemAction::RemoveFixedDate, "RemoveFixedDate", "Fixtermin löschen"});
        else
            lines.push_back(Line{ItemAction::SetFixedDate, "SetFixedDate", "als Fixtermin setzen"});
    }
    return lines;
}

MenuEntries ItemMenuEntries(const ItemMenuRules& rules, const std::function<void(ItemAction)>& run,
                            const MenuEntries& shareWith)
{
    MenuEntries entries;
    for (const auto& line : rules.Lines()) {
        if (!line) {
            entries.push_back({});
            continue;
        }
        MenuEntry entry{.name = line->name, .text = line->text, .enabled = line->enabled};
        // This entry only opens its submenu and never calls `run`; when disabled, it gets no
        // children either.
        if (line->action == ItemAction::ShareWith)
            entry.children = line->enabled ? shareWith : MenuEntries{};
        else
            entry.action = [run, action = line->action] { run(action); };
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace korvane::board
