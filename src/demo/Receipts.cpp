/*
 * Makes the forms and PDF reports that technicians' devices would have sent back for completed
 * visits before today, at most fourteen. Each chosen visit yields a receipt with the states of its
 * outputs, a file name on its order and a PDF on the server. The receipts are collected in a batch
 * and inserted after the loop, whereas file names and PDFs are stored along the way. The visits
 * must already carry their final item states, orders and employees.
 */
#include "core/Format.h"
#include "demo/Batch.h"
#include "demo/Dice.h"
#include "demo/ServerFiles.h"
#include "demo/Subjects.h"
#include "store/OrderStateId.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/forms/KorvaneReceive.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"

#include <QFileInfo>

namespace korvane::demo {

namespace {

/// What the server writes into an output's state once it has done it.
constexpr int Done = 1;
// Set over Done for a few outputs, so that the demo has deliveries that did not succeed.
constexpr int Failed = -1;

/// The PDF that the server made of the device's file, where a double click on the visit finds it.
Task<> StoreReport(const DemoData& data, const KorvaneOrderItem& visit, QString korFileName)
{
    const KorvaneOrders& order = *visit.Order;
    // The path comes from the same file name that is saved on the order. Only its last part is
    // passed on, because StoreOnServer takes name and folder separately.
    const QString path = KorvaneOrders::DocumentPath(data.company->PdfDirectory, korFileName);
    co_await StoreOnServer(QFileInfo(path).fileName(),
                           PdfOfLines({"Wartungsprotokoll " + order.OrderNumber,
                                       order.CustomerName + ", " + order.CustomerZip + " " + order.CustomerCity,
                                       "Beim Kunden am " + FormatDateTime(visit.CustomerStartDateTime()) + " bis " +
                                           FormatTime(visit.CustomerEndDateTime().AddMinutes(1)),
                                       "Techniker: " + visit.Employee->FullName(), order.ShortDescription,
                                       "Alle Arbeiten ausgeführt, die Anlage ist in Betrieb."}),
                           data.company->PdfDirectory);
}

} // namespace

Task<> AddReceipts(DemoData* data)
{
    Dice dice(11);
    Batch batch(*data);
    // State_Email3 is left out on purpose of the draw below, as it follows its own rule.
    const char* outputs[] = {"State_Print", "State_Email1", "State_DMS", "State_Print_Internal", "State_Email2"};
    int made = 0;
    for (const KorvaneOrderItemPtr& visit : data->visits) {
        // Only a device that has sent the work back has sent its form.
        if (visit->StartDateTime >= data->today || visit->OrderItemState != OrderStateId::Processed || made == 14)
            continue;
        const KorvaneOrdersPtr& order = visit->Order;
        const auto receipt = batch.New<KorvaneReceive>();
        receipt->Created = visit->EndDateTime.AddMinutes(dice.Between(5, 40));
        receipt->KorId = visit->KorId;
        receipt->OrderId = order->Id;
        receipt->OrderItemId = visit->Id;
        receipt->EmployeeId = visit->EmployeeId;
        receipt->CustomerId = order->CustomerId;
        receipt->FormName = "Wartungsprotokoll";
        receipt->Email1_enabled = true;
        receipt->Email1_to = "service@wattkamp-haustechnik.de";
        receipt->Email1_subject = "Einsatzbericht " + order->OrderNumber;
        for (const char* output : outputs)
            receipt->SetField(output, Done);
        // Every output starts as Done, and the failures then overwrite single fields.
        receipt->State_Email3 = Done;
        // Most went through; these are the ones the office has to look at.
        if (made % 3 != 2)
            receipt->SetField(outputs[dice.Between(0, int(std::size(outputs)) - 1)], Failed);
        // Counting from 0, receipt 0 fails in one drawn output and in State_Email3, receipt 1 in a
        // drawn output only, receipt 2 in none and receipt 5 in State_Email3 only.
        if (made % 5 == 0)
            receipt->SetField("State_Email3", Failed);
        // The name is built from the KorId that the receipt also carries, which ties form, visit
        // and file together. It must be set before StoreReport, which derives the PDF's name from
        // it.
        order->KorFileName = QString(visit->KorId + ".x5w").toUpper();
        co_await order->SaveValues({{&KorvaneOrders::KorFileName, order->KorFileName}});
        co_await StoreReport(*data, *visit, order->KorFileName);
        ++made;
    }
    // Receipts refer only to orders and visits that already have their ids, so they can wait for
    // one common insert.
    co_await batch.Insert();
}

} // namespace korvane::demo
