/*
 * Extends the pick dialog with a pane that shows the fields and items of the selected order. The
 * base runs SelectByNumber on each change of the text and emits RowsShown, upon which
 * SelectOnlyHit selects a single hit; the user's own selections reach ShowDetails through
 * CurrentChanged. ShowDetails fills the fields from the record at hand and reads the items from
 * the store.
 */
#include "controls/pickers/FindTopOrders.h"

#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "ui/ElidedLabel.h"
#include "ui/FormPanel.h"
#include "ui/Labels.h"
#include "ui/StateOverlay.h"

namespace korvane {
namespace {

constexpr int MostHits = 10;

// The element names the label at construction and finds it again in ShowDetails, where FieldText
// is asked for the property.
struct Detail
{
    const char* element;
    const char* caption;
    const char* property;
};

constexpr Detail Details[] = {
    {"txtNumber", "Auftragsnummer", "OrderNumber"},   {"textBlockStateName", "Status", "OrderStateName"},
    {"txtCustomer", "Kunde", "CustomerName"},         {"txtCity", "Ort", "ZipCity"},
    {"txtStart", "Frühester Termin", "EarliestDate"}, {"txtEnd", "Spätester Termin", "LatestDate"},
};

Task<Records<Table>> SelectByNumber(const QString& text)
{
    // The wildcards on both sides let "17" find the number 2170.
    return Table::Select(KorvaneOrders::StaticInfo(),
                         Where(&KorvaneOrders::OrderNumber, "LIKE", QString('%' + text + '%')), {}, MostHits);
}

} // namespace

FindTopOrders::FindTopOrders()
    : RecordPickDialog("Auftrag suchen", DefaultTemplates::ForList(KorvaneOrders::StaticInfo()), Search::AsTyped,
                       SelectByNumber),
      m_details(ui::Named("orderDetails", new FormPanel)),
      m_items(new RecordListView("listviewOrderItems"))
{
    m_details->SetMinimumColumnWidth(160);
    for (const Detail& detail : Details)
        m_details->Add({detail.caption, ui::Named(detail.element, new ElidedLabel("–"))});
    m_items->SetTemplates(DefaultTemplates::ForColumns({"EmployeeName", "StartDateTime", "EndDateTime"},
                                                       {"Mitarbeiter", "Beginn", "Ende"}));
    m_items->State()->SetEmptyText("event_busy", "Keine Einsätze");
    m_items->SetRecords({});
    AddDetails(ui::Column{m_details, ui::Space(), ui::Heading("Einsätze"), ui::Grow(m_items)}.ToWidget());
    SetPreferredSize(980, 600);

    connect(this, &RecordPickDialog::RowsShown, this, &FindTopOrders::SelectOnlyHit);
    connect(List(), &RecordListView::CurrentChanged, this, &FindTopOrders::ShowDetails);
}

void FindTopOrders::SelectOnlyHit()
{
    if (List()->RowCount() != 1)
        return;
    List()->Select(List()->Items().front()->Id);
    // Select emits no CurrentChanged, so the details have to be requested here.
    ShowDetails();
}

Handler FindTopOrders::ShowDetails()
{
    // Holds the order itself, so that it stays valid across the awaits even if the list is
    // refilled.
    const TablePtr order = List()->Current();
    if (!order)
        co_return;
    co_await m_itemLoad.Begin();
    for (const Detail& detail : Details)
        m_details->findChild<QLabel*>(detail.element)->setText(order->FieldText(detail.property));
    // Emptied before the query, so that the previous order's items do not stand under the new
    // order's fields.
    m_items->SetRecords({});
    const BusyScope busy(m_items->State());
    const auto items = co_await Table::Select<KorvaneOrderItem>(Where(&KorvaneOrderItem::OrderId, order->Id));
    m_items->SetRecords(items);
}

} // namespace korvane
