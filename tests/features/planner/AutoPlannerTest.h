/*
 * Drives the planning page through a client window: tick a service region, wait for the order
 * count, then wait until the result can be saved.
 */
#pragma once

#include "features/planner/OrderAutoPlannerPageVer2.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "support/Driving.h"
#include "support/WindowTest.h"

#include <set>

namespace korvane {

/// The automatic planner's page in the real window over a small company, and the steps its tests share.
class AutoPlannerTest : public WindowTest
{
protected:
    using O = KorvaneOrders;

    /// How many orders the user holds for a run.
    static int HeldBy(int userId) { return int(All<O>(Where(&O::Locked4SimulationBy, userId)).size()); }

    // The cast is unchecked, so the name passed to Open must stay that of this very class.
    OrderAutoPlannerPageVer2* OpenPage()
    {
        return static_cast<OrderAutoPlannerPageVer2*>(client.Open("OrderAutoPlannerPageVer2"));
    }

    static void StartWithFirstRegion()
    {
        Click("btnFilter");
        // The regions arrive some time after the click, so the first row is taken only once the
        // list has one.
        EXPECT_TRUE(Eventually([] { return !RowsOf("listBoxServiceArea").isEmpty(); }));
        ClickRow("listBoxServiceArea", RowsOf("listBoxServiceArea").first());
        Press(Qt::Key_Space);
        Settle();
        EXPECT_GT(TextOf("textblockOrderCount").toInt(), 0);
    }

    static void WaitForTheResult()
    {
        // On a timeout ASSERT_TRUE leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(Eventually([] { return FindVisible("btnSave")->isEnabled(); }, std::chrono::seconds(60)));
    }

    static bool Contains(const std::vector<KorvaneOrdersPtr>& orders, const KorvaneOrdersPtr& order)
    {
        // Compared by Id, so a separately loaded copy counts as the same order.
        return std::ranges::any_of(orders, [&](const auto& candidate) { return candidate->Id == order->Id; });
    }

    static std::set<int> IdsOf(const std::vector<KorvaneOrdersPtr>& orders)
    {
        std::set<int> ids;
        for (const auto& order : orders)
            ids.insert(order->Id);
        return ids;
    }
};

} // namespace korvane
