/*
 * Drives the request dialog of the orders page through its widgets and then compares the rows the
 * test server holds with what was entered. The tests mostly take a stored order in the state
 * PartnerRequest, open it on the page, press btnPartnerRequest and work the dialog by key or
 * click. The order read at the start supplies the expected values, while Stored and All read the
 * current ones. Settle or Eventually has to come between a command that writes or loads and the
 * check on it, since the answers arrive later.
 */
#include "features/orders/RequestDialog.h"

#include "controls/editor/RecordEditor.h"

#include "store/files/FileLauncher.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrdersHistory.h"
#include "support/Colleague.h"
#include "support/WindowTest.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>

namespace korvane {

namespace {

using Order = KorvaneOrders;
using Item = KorvaneOrderItem;
using History = KorvaneOrdersHistory;

TEST_F(WindowTest, APartnerRequestBecomesAnOfferWithAVisitAtItsDueDate)
{
    // front() needs a row, so the test data must hold at least one order in the state
    // PartnerRequest.
    const auto request = All<Order>(Where(&Order::OrderState, int(OrderStateId::PartnerRequest))).front();
    client.Open("OrdersPage", request->Id);
    Click("btnPartnerRequest");
    Click("btnSaveAsOffer");
    EXPECT_EQ(AnswerMessage(), "Bitte Angebotssumme eingeben!");
    Fill("textboxPP_Amount", "-250");
    Click("btnSaveAsOffer");
    SaveScreenshot(client.shell.get(), "partner-request-negative-amount");
    EXPECT_EQ(AnswerMessage(), "Die Angebotssumme muss größer als 0 sein!");
    // Neither refusal, for the empty amount or for -250, may have written anything: the visit and
    // the new state come with an accepted amount only.
    EXPECT_TRUE(All<Item>(Where(&Item::OrderId, request->Id)).empty());
    EXPECT_EQ(Stored(request)->OrderState, OrderStateId::PartnerRequest);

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
    // The visit starts at the due date and lasts the planned 120 minutes: a request due at 10:00
    // gets a visit that ends at 12:00.
    EXPECT_EQ(items.front()->EndDateTime, request->DueDate.AddMinutes(120));
    const auto history = All<History>(Where(&History::OrderId, request->Id));
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history.front()->Note, "angeboten");
    EXPECT_FALSE(FindVisible("RequestDialog"));
}

TEST_F(WindowTest, ThePartnerDialogOpensOnItsFirstInputClosesOnEscapeAndSavesARequestOnEnter)
{
    const auto request = All<Order>(Where(&Order::OrderState, int(OrderStateId::PartnerRequest))).front();
    client.Open("OrdersPage", request->Id);
    // The pass that discards comes first. The other way round, the second pass would find AN-77
    // and K-12 stored, and the comparison with the values read at the start would fail.
    for (const bool save : {false, true}) {
        Click("btnPartnerRequest");
        WaitForWidget("RequestDialog");
        // TypeKeys names no widget and writes to whatever has the focus, so these checks also
        // settle which input gets the text.
        EXPECT_EQ(FocusedName(), "textBoxOrderNumber");
        TypeKeys("AN-77");
        Press(Qt::Key_Tab);
        EXPECT_EQ(FocusedName(), "textboxCustomeNumber");
        TypeKeys("K-12");
        if (save)
            SaveScreenshot(client.shell.get(), "partner-request-keys");
        if (save) {
            Press(Qt::Key_Return);
        } else {
            // The first Escape takes back what was typed into the input, the second closes the dialog.
            Press(Qt::Key_Escape);
            EXPECT_EQ(TextOf("textboxCustomeNumber"), request->CustomerNumber);
            Press(Qt::Key_Escape);
        }
        Settle();
        EXPECT_FALSE(FindVisible("RequestDialog"));
        const auto stored = Stored(request);
        // Return stores both numbers but leaves the state at PartnerRequest: it saves the request
        // and does not make an offer of it.
        EXPECT_EQ(std::tuple(stored->OrderNumber, stored->CustomerNumber, stored->OrderState),
                  save ? std::tuple(QString("AN-77"), QString("K-12"), int(OrderStateId::PartnerRequest))
                       : std::tuple(request->OrderNumber, request->CustomerNumber, request->OrderState));
    }
}

TEST_F(WindowTest, ARefusedOfferTakesItsVisitBackAndCancelLeavesTheOrderAlone)
{
    const auto request = All<Order>(Where(&Order::OrderState, int(OrderStateId::PartnerRequest))).back();
    client.Open("OrdersPage", request->Id);
    Click("btnPartnerRequest");
    Fill("textboxPP_Amount", "99");
    // Only the first UPDATE of the order is refused, while the visit goes to another table. The
    // empty list of visits below shows that the two are stored together or not at all.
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
    // The cast is not checked at run time; it relies on the editor of the orders page holding an
    // Order.
    const auto shown = std::static_pointer_cast<Order>(editor->Record());
    // The 99 typed before the refusal must not linger in the record that the page goes on showing.
    EXPECT_EQ(shown->PP_Amount, 0);
    EXPECT_TRUE(All<History>(Where(&History::OrderId, request->Id)).empty());
}

TEST_F(WindowTest, ARequestThatAColleagueChangedMeanwhileIsNotOverwrittenByItsDialog)
{
    const auto request = All<Order>(Where(&Order::OrderState, int(OrderStateId::PartnerRequest))).front();
    client.Open("OrdersPage", request->Id);
    Click("btnPartnerRequest");
    // The colleague writes after the dialog has opened, so the dialog works on values older than
    // the stored ones. Done earlier, the change would simply be read along and there would be no
    // conflict.
    Colleague("dispo").Change<Order>(request->Id, {{&Order::ShortDescription, "Vom Kollegen geändert"}});
    Fill("textboxPP_Amount", "250");
    Click("btnSaveAsOffer");
    Settle();
    ASSERT_TRUE(FindVisible("RequestDialog"));
    EXPECT_THAT(VisibleText(TopDialog()).toStdString(), testing::HasSubstr("anderen Benutzer"));
    const auto stored = Stored(request);
    EXPECT_EQ(std::tuple(stored->ShortDescription, stored->OrderState, stored->PP_Amount),
              std::tuple("Vom Kollegen geändert", int(OrderStateId::PartnerRequest), 0.0));
    EXPECT_TRUE(All<Item>(Where(&Item::OrderId, request->Id)).empty());

    // The dialog shows the request as it is stored now, and the next command goes onto it.
    EXPECT_EQ(TextOf("textboxPP_Amount"), "0");
    // The amount has to be entered again, because the reload replaced the 250 by the stored 0.
    Fill("textboxPP_Amount", "250");
    Click("btnSaveAsOffer");
    Settle();
    EXPECT_FALSE(FindVisible("RequestDialog"));
    EXPECT_EQ(std::tuple(Stored(request)->ShortDescription, Stored(request)->OrderState),
              std::tuple("Vom Kollegen geändert", int(OrderStateId::PartnerOffer)));
}

TEST_F(WindowTest, AnOrderNumberCannotWidenTheDocumentMask)
{
    // In a file mask * and ? would match the documents of other orders, and the slash and
    // backslash would lead into other folders. Such a number yields an empty list without any
    // FILE_LIST being sent, as the check after the loop shows.
    for (const QString number : {"*", "1?", "../x", "a\\b"})
        EXPECT_TRUE(Await(RequestDialog::GetAccompanying(number)).isEmpty()) << number.toStdString();
    EXPECT_TRUE(server.Requests(Command("FILE_LIST")).empty());

    // The server takes brackets as they stand, so such a number finds its own documents.
    QDir().mkpath(server.Path("files/documents"));
    // Read as a character class, [1] would match the single digit 1, and this file would not be
    // found.
    QFile file(server.Path("files/documents/Foto_[1].txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QStringList found = Await(RequestDialog::GetAccompanying("[1]"));
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(found.front().endsWith("Foto_[1].txt"));
}

TEST_F(WindowTest, ARequestListsTheDocumentsOfItsNumberAndOpensThem)
{
    QStringList opened;
    FileLauncher::SetOpener([&](const QString& path) {
        opened << path;
        return true;
    });
    // The opener refers to the local list by reference. The guard is declared after the list and
    // so runs before it is destroyed, even when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([] { FileLauncher::SetOpener({}); });
    const auto request = All<Order>(Where(&Order::OrderState, int(OrderStateId::PartnerRequest))).front();
    client.Open("OrdersPage", request->Id);
    Click("btnPartnerRequest");
    const QString suffix = "_" + request->OrderNumber + ".txt";
    EXPECT_TRUE(Eventually([&] {
        return RowsOf("listViewAttachments") ==
               QStringList{"Schadenmeldung" + suffix, "Versicherungsbestaetigung" + suffix};
    })) << RowsOf("listViewAttachments").join(", ").toStdString();
    DoubleClickRow("listViewAttachments", "Schadenmeldung" + suffix);
    EXPECT_TRUE(Eventually([&] { return !opened.isEmpty(); }));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.front().endsWith("Schadenmeldung" + suffix));

    // Another number lists its own documents once the box is left.
    Fill("textBoxOrderNumber", "ANG-703");
    Click("textboxCustomeNumber");
    EXPECT_TRUE(Eventually([] {
        const QStringList rows = RowsOf("listViewAttachments");
        // The count alone would not do: the list of the previous number had two rows as well, so
        // the old rows would pass at once.
        return rows.size() == 2 && rows.filter("_ANG-703.txt").size() == 2;
    })) << RowsOf("listViewAttachments").join(", ").toStdString();
}

TEST_F(WindowTest, TheMissingValuesOfAnOfferAndAnOrderAreAskedFor)
{
    const auto request = All<Order>(Where(&Order::OrderState, int(OrderStateId::PartnerRequest))).front();
    client.Open("OrdersPage", request->Id);
    Click("btnPartnerRequest");
    Click("btnSaveAsOffer");
    ASSERT_TRUE(FindVisible("btn_close"));
    // The caption is read before AnswerMessage, which answers the message and so takes the button
    // away.
    EXPECT_EQ(static_cast<QPushButton*>(FindVisible("btn_close"))->text(), "Ja, mach ich");
    EXPECT_EQ(AnswerMessage(), "Bitte Angebotssumme eingeben!");

    const auto order = All<Order>(Where(&Order::OrderState, int(OrderStateId::PartnerOrder))).front();
    Click("btnAbort");
    client.Open("OrdersPage", order->Id);
    Click("btnPartnerRequest");
    Fill("textboxCustomeNumber", "");
    Click("btnSaveAsOrder");
    ASSERT_TRUE(FindVisible("btn_close"));
    EXPECT_EQ(static_cast<QPushButton*>(FindVisible("btn_close"))->text(), "Alles klar");
    EXPECT_EQ(AnswerMessage(), "Bitte Kundennummer eingeben!");
    // The emptied customer number stops the command before the order changes its state.
    EXPECT_EQ(Stored(order)->OrderState, OrderStateId::PartnerOrder);
}

} // namespace

} // namespace korvane
