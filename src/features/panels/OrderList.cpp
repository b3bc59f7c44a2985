/*
 * Lists the visits that belong to the bound record and opens the document of one of them. Binding
 * a record reads nothing: Clear puts the list into its unread state, and Refresh fills it when the
 * button is clicked. OwnerFilter turns the record into the condition of that query. Activating a
 * row leads to OpenDocument, which goes from the visit to its order and on to the company to find
 * the file.
 */
#include "features/panels/OrderList.h"

#include "core/Format.h"
#include "store/files/FileService.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/Buttons.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/Message.h"
#include "ui/StateOverlay.h"

#include <QComboBox>

namespace korvane {

namespace {

using Item = KorvaneOrderItem;

/// The visits of an employee, of a customer, or else of a company.
FilterDef OwnerFilter(const Table& owner)
{
    // The order of the tests matters only for the end: whatever is neither employee nor company is
    // taken for a customer, and its id is compared with CustomerId.
    if (dynamic_cast<const KorvaneEmployee*>(&owner))
        return Where(&Item::EmployeeId, owner.Id);
    // The company is a column of the order, not of the visit, so this condition works only in a
    // query that joins KorvaneOrders, as Refresh does.
    if (dynamic_cast<const KorvaneCompany*>(&owner))
        return Where("KorvaneOrders.CompanyId", owner.Id);
    return Where(&Item::CustomerId, owner.Id);
}

} // namespace

OrderList::OrderList()
    : m_list(new ValueTable<KorvaneOrderItemPtr>(
          "listviewOrders",
          {{.title = "Beginn",
            .text = [](const KorvaneOrderItemPtr& item) { return FormatDateTime(item->StartDateTime); },
            .width = 130,
            .sortKey =
                [](const KorvaneOrderItemPtr& item) {
                    // Digits from year down to minute make the text order the time order: 9 March
                    // 2024, 14:05 gives 202403091405, which sorts before 202411010800.
                    return QVariant(item->StartDateTime.ToString(u"yyyyMMddHHmm"));
                }},
           {.title = "Auftrag",
            .text = [](const KorvaneOrderItemPtr& item) { return item->OrderNumber; },
            .width = 110},
           {.title = "Kunde", .text = [](const KorvaneOrderItemPtr& item) { return item->CustomerName; }},
           {.title = "Kurzbeschreibung",
            .text = [](const KorvaneOrderItemPtr& item) { return item->ShortDescription; }}})),
      m_rowCount(ui::ComboBox("comboRowCount", {"100", "250", "500", "1000"}))
{
    m_list->SetUnreadText("event", "Einsätze noch nicht gelesen", "Mit „Aktualisieren“ werden die Einsätze gelesen.");
    m_list->SetEmptyText("event_busy", "Keine Einsätze gefunden", "Zu diesem Datensatz gibt es keine Einsätze.");
    m_list->setToolTip("Ein Doppelklick öffnet das Dokument des Einsatzes.");
    QPushButton* refresh = ui::OnClick(ui::Button("btnRefresh", "Aktualisieren", "refresh"), this, &OrderList::Refresh);
    ui::Column{ui::Row{refresh, ui::Caption("Anzahl"), m_rowCount, ui::Stretch()}, ui::Grow(m_list)}.AttachTo(this);
    connect(m_list, &ValueTableBase::RowActivated, this, &OrderList::OpenDocument);
}

void OrderList::Clear()
{
    // Cancelled before the rows go, so that a read begun for the former record does not fill the
    // list for the next one.
    m_request.Cancel();
    m_list->SetRows({});
    m_list->ShowUnread();
}

// The number chosen in the box is the limit of the query: with "250" the 250 visits with the
// latest start are read. A new choice takes effect at the next click, since only the button is
// connected.
Handler OrderList::Refresh()
{
    // Held in a local, because the filter is built after a wait, when Record() may already give
    // another record.
    const TablePtr owner = Record();
    if (!owner)
        co_return;
    co_await m_request.Begin();
    const BusyScope busy(m_list->State());
    // Newest first on the server too, or the limit would cut off the latest visits.
    m_list->SetRows(co_await Table::SelectWithJoin<Item>(OwnerFilter(*owner), "KorvaneOrderItem.StartDateTime DESC",
                                                         "KorvaneOrders", "OrderId", "Id",
                                                         m_rowCount->currentText().toInt()));
}

Handler OrderList::OpenDocument()
{
    const std::optional<KorvaneOrderItemPtr> item = m_list->Current();
    if (!item)
        co_return;
    const auto order = co_await Table::Get<KorvaneOrders>((*item)->OrderId);
    // The reads run one after the other, since the company's id is known only from the order.
    const auto company = co_await Table::Get<KorvaneCompany>(order->CompanyId);
    // An Id of 0 stands for a row that was not found. Both are tested before the path is built, as
    // it needs the company's PdfDirectory as well as the visit's file name.
    if (order->Id == 0 || company->Id == 0) {
        co_await ui::Tell("Der Auftrag dieses Einsatzes oder sein Mandant ist nicht mehr vorhanden.", "Einsätze");
        co_return;
    }
    co_await FileService::DownloadFileAndLaunch(
        KorvaneOrders::DocumentPath(company->PdfDirectory, (*item)->KorFileName), "", true);
}

} // namespace korvane
