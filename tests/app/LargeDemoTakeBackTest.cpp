#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "features/board/OrderPlannerPage.h"
#include "planning/operations/board/ItemCommands.h"
#include "store/OrderStateId.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/orders/KorvaneOrdersHistory.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/Colleague.h"
#include "support/DispatcherSteps.h"
#include "support/LargeDemoTest.h"
#include "support/PlanningTest.h"

namespace korvane {
namespace {

using I = KorvaneOrderItem;
using O = KorvaneOrders;

/// A bar in sight on the board whose item alone stands for an ordinary order, which the panel may take back once sent.
KorvaneOrderItemPtr BarInSight(board::GantGrid* board)
{
    board::BoardView* view = board->View();
    for (const board::RowData& row : view->Content().rows)
        for (const board::Bar& bar : row.bars) {
            const KorvaneOrderItemPtr& item = bar.item;
            if (item && bar.order && !item->IsSubItem && !item->IsSplittedOrder && !bar.order->IsPartnerOrder &&
                bar.order->ParentOrderNumber.isEmpty() && bar.order->ChildOrderNumber.isEmpty() &&
                view->viewport()->rect().contains(view->BarRect(row.employee->Id, item->Id).center()))
                return item;
        }
    return nullptr;
}

using LargeDemoTakeBackTest = LargeDemoTest;

// Both dispatchers have the panel of a sent order's visit open, and dispo takes it back first.
TEST_F(LargeDemoTakeBackTest, ATakeBackThatAColleagueHasDoneWhileThePanelWasOpenIsRefusedAndRunsOnce)
{
    OrderPlannerPage* page = nullptr;
    {
        const AutoAnswer answers; // the order list's note on its first 1000 rows
        page = OpenBoard(*client);
    }
    ASSERT_TRUE(page && Eventually([&] { return !page->Board()->IsLoading(); }));
    board::GantGrid* board = page->Board();
    const KorvaneOrderItemPtr item = BarInSight(board);
    ASSERT_TRUE(item);
    // Sent to the device, whatever the demo had it in.
    Await(Table::SaveValues<O>(item->OrderId, {{&O::OrderState, int(OrderStateId::Pending)}}));
    Await(Table::SaveValues<I>(item->Id, {{&I::OrderItemState, int(OrderStateId::Pending)}}));
    Await(board->CreateGrid());
    ASSERT_TRUE(Eventually([&] { return !board->IsLoading(); }));
    SettleWidgets();
    QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {},
                      board->View()->BarRect(item->EmployeeId, item->Id).center());
    WaitForWidget("flyoutPlannedItem/plannew");

    Colleague("dispo").Do([&]() -> Task<> {
        const auto done =
            co_await planning::TakeBackItem(co_await Table::Get<I>(item->Id), std::make_shared<ScriptedPrompts>());
        EXPECT_TRUE(done.done);
    });
    Click("plannew");
    WaitForDialog("anderen Benutzer");
    SaveScreenshot(page, "large-take-back-overtaken-by-colleague");
    AnswerMessage();
    StoreTest::Settle();
    using H = KorvaneOrdersHistory;
    EXPECT_EQ(All<H>(Where(&H::OrderId, item->OrderId).And(&H::State, "STORNOANDPLANNEW")).size(), 1u);
    const auto order = Stored<O>(item->OrderId);
    EXPECT_EQ(order->OrderState, OrderStateId::Planned);
    EXPECT_EQ(order->ModifiedBy, "dispo");
}

} // namespace
} // namespace korvane
