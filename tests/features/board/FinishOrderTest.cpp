#include "features/board/FinishOrder.h"
#include "store/Generell.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/Driving.h"
#include "support/FakeDesktop.h"
#include "support/StoreTest.h"
#include "support/Testing.h"

namespace korvane::board {
namespace {

TEST(FinishOrderTest, TheTemplateIsFilledInOnePass)
{
    KorvaneOrders order;
    order.OrderNumber = "A-7";
    order.CustomerName = "{{OrderNumber}} GmbH";
    EXPECT_EQ(ParseTemplate("{{OrderNumber}}: {{CustomerName}}, {{OrderNumber}}", order),
              "A-7: {{OrderNumber}} GmbH, A-7");
    EXPECT_EQ(ParseTemplate("Farbe {{Colour}}", order), "Farbe !!Fehler:Colour!!");
    // A text that was never set has no value; an empty one has.
    EXPECT_EQ(ParseTemplate("{{OrderNumber}}: {{ShortDescription}}", order), "A-7: !!Fehler:ShortDescription!!");
    order.ShortDescription = "";
    EXPECT_EQ(ParseTemplate("{{OrderNumber}}: {{ShortDescription}}", order), "A-7: ");
    EXPECT_EQ(ParseTemplate("ohne", order), "ohne");
    EXPECT_EQ(ParseTemplate("}} vor {{ und {{offen", order), "}} vor {{ und {{offen");
    EXPECT_EQ(ParseTemplate("{{{{OrderNumber}}}}", order), "A-7}}");
    order.EarliestDate = LocalTime(2035, 3, 5, 8, 30);
    order.Scheduled = true;
    EXPECT_EQ(ParseTemplate("ab {{EarliestDate}}, fest: {{Scheduled}}", order), "ab 05.03.2035 08:30:00, fest: True");
    order.Employee = std::make_shared<KorvaneEmployee>();
    order.Employee->AccessCode = "geheim";
    EXPECT_EQ(ParseTemplate("{{Employee.AccessCode}}", order), "!!Fehler:Employee.AccessCode!!");

    KorvaneCompany company;
    EXPECT_FALSE(FinishMailFor(company, order));
    company.EmailTo4FinishedOrders = "buero@example.org";
    order.CustomerName = "Kunde";
    const auto mail = FinishMailFor(company, order);
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->subject, "Auftrag A-7 abgeschlossen");
    EXPECT_EQ(mail->body, "Hallo,\nDer Auftrag A-7 für Kunde wurde soeben abgeschlossen.\n");
    company.FinalOrderText = "Erledigt: {{OrderNumber}}";
    EXPECT_EQ(FinishMailFor(company, order)->body, "Erledigt: A-7");
}

TEST(FinishOrderTest, SaysWhyAnOrderCannotBeFinished)
{
    const auto itemIn = [](int state) {
        auto item = std::make_shared<KorvaneOrderItem>();
        item->OrderItemState = state;
        return item;
    };
    KorvaneOrders order;
    order.OrderState = 8;
    EXPECT_EQ(WhyNotFinishable(order, {}), "Der Auftrag hat keine Einsätze, die erledigt sein könnten.");
    EXPECT_EQ(WhyNotFinishable(order, {itemIn(7)}), "Der Einsatz ist noch nicht erledigt.");
    EXPECT_EQ(WhyNotFinishable(order, {itemIn(9), itemIn(0), itemIn(9)}), "1 von 3 Einsätzen ist noch nicht erledigt.");
    EXPECT_EQ(WhyNotFinishable(order, {itemIn(0), itemIn(8)}), "2 von 2 Einsätzen sind noch nicht erledigt.");
    EXPECT_EQ(WhyNotFinishable(order, {itemIn(9), itemIn(9)}), "");
    order.OrderState = 9;
    EXPECT_EQ(WhyNotFinishable(order, {itemIn(9)}), "Der Auftrag ist bereits abgeschlossen.");
}

Task<bool> Count(int* recorded)
{
    ++*recorded;
    co_return true;
}

class FinishOrderFlyoutTest : public StoreTest
{
public:
    FinishOrderFlyoutTest() { window.show(); }

    QWidget* page = new QWidget;
    TestWindow window{page};
    FakeDesktop desktop;
};

TEST_F(FinishOrderFlyoutTest, AFinishedOrderGivesItsMail)
{
    using C = KorvaneCompany;
    Generell::CompanyId = Add<C>({{&C::EmailTo4FinishedOrders, "buero@example.org"},
                                  {&C::FinalOrderText, "{{OrderNumber}}: {{ShortDescription}}"},
                                  {&C::OrderProp1, "Leiter"}})
                              ->Id;
    const auto order = Add<KorvaneOrders>({{&KorvaneOrders::OrderNumber, "A-9"}, {&KorvaneOrders::OrderState, 8}});
    const auto item = Add<KorvaneOrderItem>({{&KorvaneOrderItem::OrderId, order->Id}});

    // An item not done yet keeps OK off.
    auto finished = FinishOrder(page, order, [](KorvaneOrdersPtr) -> Task<bool> { co_return true; });
    WaitForWidget("FlyoutOrder");
    SettleWidgets();
    EXPECT_FALSE(Find<QWidget>("btnOK")->isEnabled());
    EXPECT_EQ(TextOf("textNotFinishable"), "Der Einsatz ist noch nicht erledigt.");
    // The flags can still be set while the order is being finished.
    Click("CheckBoxProp1");
    EXPECT_TRUE(Eventually([&] { return Stored(order)->BoolProperty1; }));
    Click("btnAbort");
    EXPECT_FALSE(Await(std::move(finished)));

    Await(Table::SaveValues<KorvaneOrderItem>(item->Id, {{&KorvaneOrderItem::OrderItemState, 9}}));
    int recorded = 0;
    finished = FinishOrder(page, order, [&recorded](KorvaneOrdersPtr) { return Count(&recorded); });
    WaitForWidget("FlyoutOrder");
    EXPECT_TRUE(Eventually([&] { return Find<QWidget>("btnOK")->isEnabled(); }));
    EXPECT_FALSE(FindVisible("textNotFinishable"));
    SaveScreenshot(&window, "board-finish-order");
    Click("btnOK");
    EXPECT_TRUE(Await(std::move(finished)));
    EXPECT_EQ(recorded, 1);
    ASSERT_EQ(desktop.mails.size(), 1);
    EXPECT_EQ(desktop.mails[0].recipient, "buero@example.org");
    EXPECT_EQ(desktop.mails[0].subject, "Auftrag A-9 abgeschlossen");
    // The order was stored without a short description.
    EXPECT_EQ(desktop.mails[0].body, "A-9: !!Fehler:ShortDescription!!");
}

} // namespace
} // namespace korvane::board
