#include "controls/list/ListView4Selection.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "support/WindowTest.h"

namespace korvane {

namespace {

using Order = KorvaneOrders;

TEST_F(WindowTest, AnOrderIsFoundEditedAndANewOneStartsAsNew)
{
    const KorvaneOrdersPtr open = All<Order>(Where(&Order::OrderState, int(OrderStateId::New))).front();
    client.Open("OrdersPage");
    Type("listViewMain/autoSuggestBox", open->OrderNumber);
    Press(Qt::Key_Return);
    Settle();
    ClickRow("listViewMain", open->OrderNumber);
    Fill("ShortDescription", "Rückruf vereinbart");
    Settle();
    EXPECT_EQ(Stored(open)->ShortDescription, "Rückruf vereinbart");
    SaveScreenshot(client.shell.get(), "orders-page");

    Click("listViewMain/btnAdd");
    Settle();
    const auto added = All<Order>(Where(&Order::ShortDescription, "neuer Datensatz"));
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.front()->OrderState, OrderStateId::New);
    EXPECT_TRUE(RowsOf("listViewMain").first().contains("neuer Datensatz"));
}

} // namespace

} // namespace korvane
