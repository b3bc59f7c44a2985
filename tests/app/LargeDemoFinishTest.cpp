#include "features/board/OrderPlannerPage.h"
#include "store/OrderStateId.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "support/Colleague.h"
#include "support/DispatcherSteps.h"
#include "support/FakeDesktop.h"
#include "support/LargeDemoTest.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace korvane {
namespace {

using Item = KorvaneOrderItem;

class LargeDemoFinishTest : public LargeDemoTest
{
protected:
    /// The first order of the board's list in the state whose visits are all, or are not all, completed.
    static KorvaneOrdersPtr ListedOrder(OrderPlannerPage* page, int state, bool completed)
    {
        for (const auto& order : page->OriginalCollection()) {
            if (order->OrderState != state)
                continue;
            const auto items = All<Item>(Where(&Item::OrderId, order->Id));
            const bool allDone = !items.empty() && std::ranges::all_of(items, [](const auto& item) {
                return item->OrderItemState == OrderStateId::Processed;
            });
            if (allDone == completed)
                return order;
        }
        return nullptr;
    }

    /// Searches the board's order list for the order, right-clicks its row and chooses "Auftrag abschließen".
    static void OpenTheFinishFlyout(const KorvaneOrders& order)
    {
        Type("listViewOrders/autoSuggestBox", order.OrderNumber);
        // To the box itself: the side panel closed before may still hold the focus of its window.
        QTest::keyClick(Find<QLineEdit>("listViewOrders/autoSuggestBox"), Qt::Key_Return);
        ASSERT_TRUE(Eventually([&] {
            const QStringList rows = RowsOf("listViewOrders/listView");
            return rows.size() == 1 && rows.front().contains(order.OrderNumber);
        })) << RowsOf("listViewOrders/listView").mid(0, 5).join("\n").toStdString();
        const QString row = RowsOf("listViewOrders/listView").front();
        ClickRow("listViewOrders/listView", row);
        auto* list = Find<QAbstractItemView>("listViewOrders/listView");
        Click(list->viewport(), list->visualRect(list->currentIndex()).center(), Qt::RightButton);
        ChooseMenu("Auftrag abschließen");
        WaitForWidget("FlyoutOrder");
        // The flags come with the company's titles for them.
        ASSERT_TRUE(Eventually([] { return FindVisible("FlyoutOrder/CheckBoxProp1"); }));
        SettleWidgets();
    }

    /// That of the flyout in view; one closed before may linger a moment.
    static bool OkEnabled()
    {
        QWidget* ok = FindVisible("FlyoutOrder/btnOK");
        return ok && ok->isEnabled();
    }
};

// The demo's day: an order whose work is under way cannot be finished yet, one that came back can, and its mail goes
// to the office with the company's template filled in; afterwards it counts as finished.
TEST_F(LargeDemoFinishTest, AnOrderThatCameBackIsFinishedAndItsMailOpened)
{
    const AutoAnswer answers; // the order list's note on its first 1000 rows
    const FakeDesktop desktop;
    OrderPlannerPage* page = OpenBoard(*client);
    ASSERT_NE(page, nullptr);

    const auto underWay = ListedOrder(page, OrderStateId::Processing, false);
    ASSERT_TRUE(underWay);
    OpenTheFinishFlyout(*underWay);
    EXPECT_FALSE(OkEnabled());
    EXPECT_EQ(TextOf("textNotFinishable"), "Der Einsatz ist noch nicht erledigt.");
    SaveScreenshot(client->shell.get(), "large-finish-not-yet");
    Click("btnAbort");
    ASSERT_TRUE(Eventually([] { return !FindVisible("FlyoutOrder"); }));

    const auto cameBack = ListedOrder(page, OrderStateId::Backed, true);
    ASSERT_TRUE(cameBack);
    OpenTheFinishFlyout(*cameBack);
    ASSERT_TRUE(Eventually([] { return OkEnabled(); }));
    EXPECT_FALSE(FindVisible("textNotFinishable"));
    SaveScreenshot(client->shell.get(), "large-finish-ready");
    Click("btnOK");
    ASSERT_TRUE(Eventually([&] { return Stored(cameBack)->OrderState == OrderStateId::Processed; }));
    ASSERT_TRUE(Eventually([&] { return desktop.mails.size() == 1; }));
    EXPECT_EQ(desktop.mails[0].recipient, "buchhaltung@wattkamp.example");
    EXPECT_EQ(desktop.mails[0].subject, "Auftrag " + cameBack->OrderNumber + " abgeschlossen");
    EXPECT_EQ(desktop.mails[0].body, "Hallo,\n\nder Auftrag " + cameBack->OrderNumber + " (" +
                                         cameBack->ShortDescription + ") für " + cameBack->CustomerName + ", " +
                                         cameBack->CustomerCity +
                                         ", ist abgeschlossen und kann berechnet werden.\n\nDisposition");
    StoreTest::Settle();
    SettleWidgets();

    // Finished now, it says so when it is opened again.
    OpenTheFinishFlyout(*cameBack);
    EXPECT_FALSE(OkEnabled());
    EXPECT_EQ(TextOf("textNotFinishable"), "Der Auftrag ist bereits abgeschlossen.");
    SaveScreenshot(client->shell.get(), "large-finish-done");
    Click("btnAbort");
}

// Two dispatchers have the same order's finish open, and dispo presses "Abschließen" first: admin is told, nothing is
// written again, and no second mail opens.
TEST_F(LargeDemoFinishTest, AFinishThatAColleagueHasDoneMeanwhileIsRefusedAndOpensNoSecondMail)
{
    const FakeDesktop desktop;
    OrderPlannerPage* page = nullptr;
    {
        const AutoAnswer answers; // the order list's note on its first 1000 rows
        page = OpenBoard(*client);
    }
    ASSERT_NE(page, nullptr);
    const auto cameBack = ListedOrder(page, OrderStateId::Backed, true);
    ASSERT_TRUE(cameBack);
    OpenTheFinishFlyout(*cameBack);
    ASSERT_TRUE(Eventually([] { return OkEnabled(); }));

    Colleague("dispo").Change<KorvaneOrders>(cameBack->Id,
                                             {{&KorvaneOrders::OrderState, int(OrderStateId::Processed)}});
    const auto finished = Stored(cameBack);
    Click("btnOK");
    WaitForDialog("inzwischen von dispo abgeschlossen");
    SaveScreenshot(client->shell.get(), "large-finish-overtaken-by-colleague");
    AnswerMessage();
    StoreTest::Settle();
    EXPECT_TRUE(desktop.mails.empty());
    EXPECT_EQ(Stored(cameBack)->Modified, finished->Modified);
    EXPECT_EQ(Stored(cameBack)->ModifiedBy, "dispo");
}

} // namespace
} // namespace korvane
