/*
 * Puts a settings object of its own into the global state, runs a drop to its end and then reads
 * the resulting item and history back from the store, so tests check what was saved.
 */
#pragma once

#include "planning/operations/board/DropOrder.h"
#include "store/tables/orders/KorvaneOrdersHistory.h"
#include "store/tables/system/KorvaneSettings.h"
#include "support/PlanningTest.h"

namespace korvane {

/// For tests of what a dispatcher does on the planning board.
class BoardCommandTest : public PlanningTest
{
public:
    using O = KorvaneOrders;
    using I = KorvaneOrderItem;

    static constexpr int Planned = OrderStateId::Planned;
    static constexpr int Released = OrderStateId::Pending;

    // Member initializers run before this body, so `settings` already holds its object here.
    BoardCommandTest() { Generell::KorvaneSettings = settings; }

    /// The stored item.
    KorvaneOrderItemPtr DropOn(const KorvaneEmployeePtr& employee, const KorvaneOrdersPtr& order, LocalTime start)
    {
        Await(planning::DropOrder({order->Id, employee, start}, prompts));
        return ItemOf(order);
    }

    static KorvaneOrderItemPtr ItemOf(const KorvaneOrdersPtr& order)
    {
        // Of several items the one with the lowest Id is returned; an order without an item fails
        // at `at(0)`.
        return All<I>(Where(&I::OrderId, order->Id), "Id").at(0);
    }

    static QStringList History()
    {
        QStringList lines;
        for (const auto& row : All<KorvaneOrdersHistory>())
            lines << (row->State + " " + row->Note).trimmed();
        return lines;
    }

    KorvaneSettingsPtr settings = std::make_shared<KorvaneSettings>();
};

} // namespace korvane
