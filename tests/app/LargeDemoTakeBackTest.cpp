#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "features/board/OrderPlannerPage.h"
#include "planning/operations/board/ItemCommands.h"
#include "store/OrderStateId.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/orders/KorvaneOrdersHistory.h"
#include "support/Colleague.h"
#include "support/DispatcherSteps.h"
#include "support/LargeDemoTest.h"
#include "support/PlanningTest.h"

namespace korvane {
namespace {

using I = KorvaneOrderItem;
using O = KorvaneOrders;

/// An item that alone stands for an ordinary order, which the panel takes back as a whole.
bool StandsAlone(const KorvaneOrderItem& item, const KorvaneOrders& order)
{
    return !item.IsSubItem && !item.IsSplittedOrder && !order.IsPartnerOrder && order.ParentOrderNumber.isEmpty() &&
           order.ChildOrderNumber.isEmpty();
}

using LargeDemoTakeBackTest = LargeDemoTest;

// Both dispatchers have the panel of a sent visit open, and dispo takes it back first.
TEST_F(LargeDemoTakeBackTest, ATakeBackThatAColleagueHasDoneWhileThePanelWasOpenIsRefusedAndRunsOnce)
{
    OrderPlannerPage* page = nullptr;
    {
        const AutoAnswer answers; // the order list's note on its first 1000 rows
        page = OpenBoard(*client);
    }
    ASSERT_TRUE(page && Eventually([&] { return !page->Board()->IsLoading(); }));
    board::GantGrid* board = page->Board();
    // The demo sends today's and the next working day's visits; wherever they lie, the board is brought to one.
    const KorvaneOrderItemPtr item = ShowABarOf(board, OrderStateId::Pending, StandsAlone).item;
    ASSERT_TRUE(item);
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
