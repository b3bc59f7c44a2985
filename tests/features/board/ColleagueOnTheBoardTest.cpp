/*
 * Opens the board in the whole client, leaves an item's panel open while a second user moves that
 * item, and checks that the panel's delete button then brings up a message and removes nothing.
 */
#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "features/board/OrderPlannerPage.h"
#include "store/OrderStateId.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/Colleague.h"
#include "support/DispatcherSteps.h"
#include "support/WindowTest.h"

namespace korvane {
namespace {

using I = KorvaneOrderItem;

TEST_F(WindowTest, AnItemPanelLeftOpenWhileAColleagueMovesTheItemUnplansNothing)
{
    OrderPlannerPage* page = OpenBoard(client);
    ASSERT_TRUE(page && Eventually([&] { return !page->Board()->IsLoading(); }));
    const auto [item, order, bar] = ShowABarOf(page->Board(), OrderStateId::Planned);
    ASSERT_TRUE(item);
    QTest::mouseClick(page->Board()->View()->viewport(), Qt::LeftButton, {}, bar.center());
    WaitForWidget("flyoutPlannedItem");

    // Half an hour later than the start the open panel has loaded, so the panel is out of date
    // when delete is clicked.
    const LocalTime moved = item->StartDateTime.AddMinutes(30);
    Colleague("dispo").Change<I>(item->Id, {{&I::StartDateTime, moved}});
    Click("delete");
    WaitForDialog("anderen Benutzer");
    SaveScreenshot(page, "board-item-panel-changed-by-colleague");
    AnswerMessage();
    Settle();
    // The colleague's start stands and the order is still planned.
    EXPECT_EQ(Stored(item)->StartDateTime, moved);
    EXPECT_EQ(Stored<KorvaneOrders>(item->OrderId)->OrderState, OrderStateId::Planned);
}

} // namespace
} // namespace korvane
