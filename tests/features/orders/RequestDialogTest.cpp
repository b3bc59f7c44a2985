#include "features/orders/RequestDialog.h"

#include "controls/editor/RecordEditor.h"

#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrdersHistory.h"
#include "support/WindowTest.h"

namespace korvane {

namespace {

using Order = KorvaneOrders;
using Item = KorvaneOrderItem;
using History = KorvaneOrdersHistory;

TEST_F(WindowTest, APartnerRequestBecomesAnOfferWithAVisitAtItsDueDate)
{
    const auto request = All<Order>(Where(&Order::OrderState, int(OrderStateId::PartnerRequest))).front();
    client.Open("OrdersPage", request->Id);
    Click("btnPartnerRequest");
    Click("btnSaveAsOffer");
    EXPECT_EQ(AnswerMessage(), "Bitte Angebotssumme eingeben!");
    EXPECT_TRUE(All<Item>(Where(&Item::OrderId, request->Id)).empty());

    Fill("textboxPP_Amount", "250");
    SaveScreenshot(client.shell.get(), "partner-request");
    Click("btnSaveAsOffer");
    Settle();
    const auto offer = Stored(request);
    EXPECT_EQ(offer->OrderState, OrderStateId::PartnerOffer);
    EXPECT_EQ(offer->PP_Amount, 250);
    EXPECT_EQ(offer->PlannedMinutes, 120);
    EXPECT_EQ(offer->StartDateTime, request->DueDate);
    const auto items = All<Item>(Where(&Item::OrderId, request->Id));
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.front()->EndDateTime, request->DueDate.AddMinutes(120));
    const auto history = All<History>(Where(&History::OrderId, request->Id));
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history.front()->Note, "angeboten");
    EXPECT_FALSE(FindVisible("RequestDialog"));
}

TEST_F(WindowTest, ARefusedOfferTakesItsVisitBackAndCancelLeavesTheOrderAlone)
{
    const auto request = All<Order>(Where(&Order::OrderState, int(OrderStateId::PartnerRequest))).back();
    client.Open("OrdersPage", request->Id);
    Click("btnPartnerRequest");
    Fill("textboxPP_Amount", "99");
    server.Refuse(Nth(1, Command("UPDATE", "KorvaneOrders")));
    Click("btnSaveAsOffer");
    Settle();
    EXPECT_TRUE(FindVisible("RequestDialog"));
    EXPECT_TRUE(All<Item>(Where(&Item::OrderId, request->Id)).empty());
    EXPECT_EQ(Stored(request)->OrderState, OrderStateId::PartnerRequest);

    Click("btnAbort");
    Settle();
    const auto* editor = client.shell->findChild<RecordEditor*>();
    ASSERT_TRUE(editor && editor->Record());
    const auto shown = std::static_pointer_cast<Order>(editor->Record());
    EXPECT_EQ(shown->PP_Amount, 0);
    EXPECT_TRUE(All<History>(Where(&History::OrderId, request->Id)).empty());
}

TEST_F(WindowTest, AnOrderNumberCannotWidenTheDocumentMask)
{
    for (const QString number : {"*", "1?", "../x", "a\\b", "[1]"})
        EXPECT_TRUE(Await(RequestDialog::GetAccompanying(number)).isEmpty()) << number.toStdString();
    EXPECT_TRUE(server.Requests(Command("FILE_LIST")).empty());
}

} // namespace

} // namespace korvane
