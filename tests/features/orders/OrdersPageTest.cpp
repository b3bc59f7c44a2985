#include "controls/list/ListView4Selection.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "support/DispatcherSteps.h"
#include "support/WindowTest.h"
#include "ui/Navigator.h"

namespace korvane {

namespace {

using Order = KorvaneOrders;

/// Searches the order list for the order and selects it.
void SelectOrder(ClientWindow& client, const Order& order)
{
    client.Open("OrdersPage");
    Type("listViewMain/autoSuggestBox", order.OrderNumber);
    Press(Qt::Key_Return);
    StoreTest::Settle();
    ClickRow("listViewMain", order.OrderNumber);
}

/// Searches the order list for a new order and selects it.
KorvaneOrdersPtr FindNewOrder(ClientWindow& client)
{
    const KorvaneOrdersPtr open = StoreTest::All<Order>(Where(&Order::OrderState, int(OrderStateId::New))).front();
    SelectOrder(client, *open);
    return open;
}

TEST_F(WindowTest, AnOrderIsFoundEditedAndANewOneStartsAsNew)
{
    const KorvaneOrdersPtr open = FindNewOrder(client);
    Fill("ShortDescription", "Rückruf vereinbart");
    Settle();
    EXPECT_EQ(Stored(open)->ShortDescription, "Rückruf vereinbart");
    SaveScreenshot(client.shell.get(), "orders-page");

    // The page has its own new record; the wizard belongs to the planning pages.
    EXPECT_FALSE(FindVisible("btnWizardNewOrder"));
    Click("listViewMain/btnAdd");
    Settle();
    const auto added = All<Order>(Where(&Order::ShortDescription, "neuer Datensatz"));
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.front()->OrderState, OrderStateId::New);
    EXPECT_TRUE(RowsOf("listViewMain").first().contains("neuer Datensatz"));
}

/// Counts what a widget paints.
struct Paints : QObject
{
    explicit Paints(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
    int count = 0;
};

TEST_F(WindowTest, AnEditThatIsTakenBackIsTakenBackInTheListToo)
{
    const KorvaneOrdersPtr open = FindNewOrder(client);
    server.Sql(QString("UPDATE KorvaneOrders SET OrderState = 2 WHERE Id = %1").arg(open->Id));
    // The stored order is read after the state test, before the refusal is told.
    server.Hold(Nth(2, Command("QUERY", "KorvaneOrders")));
    Fill("ShortDescription", "Rückruf vereinbart");
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    SettleWidgets();
    const Paints rows(Find<ListView4Selection>("listViewMain")->View()->viewport());
    server.Release();

    // While the user reads why, neither the editor nor the list shows the text that was refused.
    WaitForDialog("inzwischen");
    SettleWidgets();
    EXPECT_GT(rows.count, 0);
    EXPECT_EQ(TextOf("ShortDescription"), open->ShortDescription);
    EXPECT_FALSE(RowsOf("listViewMain").join('\n').contains("Rückruf vereinbart"));
    EXPECT_THAT(AnswerMessage().toStdString(), testing::HasSubstr("nicht mehr geändert"));
}

TEST_F(WindowTest, AnOrderThatItsStateKeepsFromChangeOpensReadOnlyAndSaysWhy)
{
    const auto orders = All<Order>(Where(&Order::OrderState, int(OrderStateId::New)));
    ASSERT_GE(orders.size(), 2);
    const KorvaneOrdersPtr backed = orders[0];
    server.Sql(
        QString("UPDATE KorvaneOrders SET OrderState = %1 WHERE Id = %2").arg(OrderStateId::Backed).arg(backed->Id));
    SelectOrder(client, *backed);
    ASSERT_TRUE(Eventually([] { return FindVisible("editorReadOnlyReason"); }));
    EXPECT_EQ(TextOf("editorReadOnlyReason"), "Der Auftrag ist „zurückgeschickt“ und kann hier nicht geändert werden.");
    EXPECT_FALSE(Find("ShortDescription")->isEnabled());
    SaveScreenshot(client.shell.get(), "orders-page-read-only");

    // The next order that the same editor shows can be changed again.
    SelectOrder(client, *orders[1]);
    ASSERT_TRUE(Eventually([] { return Find("ShortDescription")->isEnabled(); }));
    EXPECT_FALSE(FindVisible("editorReadOnlyReason"));
    Fill("ShortDescription", "Rückruf vereinbart");
    Settle();
    EXPECT_EQ(Stored(orders[1])->ShortDescription, "Rückruf vereinbart");
}

TEST_F(WindowTest, AnOrderIsTakenInWithTheWizardAndGeocoded)
{
    const KorvaneCustomerPtr customer = All<KorvaneCustomer>().front();
    OpenBoard(client);
    WalkTheWizardToTheOrder(customer);
    EXPECT_FALSE(Find<QPushButton>("BtnOk")->isEnabled());
    Choose("comboOrderType", "Wartung");
    Fill("ShortDescription", "Heizung entlüften");
    Fill("Description", "Die Heizkörper im Obergeschoss werden nicht warm.");
    SaveScreenshot(client.shell.get(), "wizard");
    Click("BtnOk");
    Settle();

    const auto taken = All<Order>(Where(&Order::ShortDescription, "Heizung entlüften"));
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken.front()->CreationSource, "Wizard");
    EXPECT_EQ(taken.front()->TimeNeeded, 240);
    EXPECT_EQ(taken.front()->CustomerId, customer->Id);
    EXPECT_EQ(taken.front()->OrderState, OrderStateId::New);
    Navigator::Current().Navigate("OrdersPage", taken.front()->Id);
    EXPECT_TRUE(Eventually([] { return TextOf("ShortDescription") == "Heizung entlüften"; }));

    // The test platform leaves the window inactive after the pick lists' popups, so that no input would lose focus.
    client.shell->activateWindow();
    ASSERT_TRUE(Eventually([&] { return client.shell->isActiveWindow(); }));

    // The order is carried out in another town than the customer's, and its position follows the address.
    const bool inLeer = customer->City == "Leer";
    const QString town = inLeer ? "Emden" : "Leer";
    const double customerLat = taken.front()->CustomerLat;
    Fill("CustomerAddress1", "Am Markt 1");
    Fill("CustomerZip", inLeer ? "26721" : "26789");
    Fill("CustomerCity", town);
    Choose("flieView", "Position");
    Click("btnCalculatePosition");
    Settle();
    SaveScreenshot(client.shell.get(), "order-position");
    const auto geocoded = Stored(taken.front());
    EXPECT_EQ(geocoded->CustomerCity, town);
    EXPECT_EQ(geocoded->GeoVerified, 1);
    EXPECT_NE(geocoded->CustomerLat, customerLat);
    EXPECT_NE(geocoded->CustomerLat, 0);

    // Another type brings its checklist into the order, which has none yet.
    Choose("flieView", "Auftrag");
    Choose("comboOrderType", "Montage");
    Choose("flieView", "Aufgaben");
    ASSERT_TRUE(Eventually([] { return !RowsOf("ListViewOrderTask").isEmpty(); }));
    SaveScreenshot(client.shell.get(), "order-checklist");
}

} // namespace

} // namespace korvane
