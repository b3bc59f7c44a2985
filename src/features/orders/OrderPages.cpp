#include "features/orders/OrderPages.h"

#include "controls/list/ListPage.h"
#include "features/orders/OrdersView.h"
#include "features/orders/WizardNewOrder.h"
#include "ui/Buttons.h"
#include "ui/Navigator.h"
#include "ui/PageHeader.h"

namespace korvane {

namespace {

/// The page is the handler's owner: nothing follows once it has gone.
Handler TakeInOrder(ListPage*)
{
    const auto outcome = co_await WizardNewOrder::Run();
    if (outcome && outcome->kind == WizardOutcome::Kind::Stored)
        Navigator::Current().Navigate("OrdersPage", outcome->order->Id);
}

void AddWizardButton(ListPage& page)
{
    page.Header()->AddAction(ui::OnClick(ui::Button("btnWizardNewOrder", "Auftrag erfassen", "post_add"), &page,
                                         [&page] { TakeInOrder(&page); }));
}

} // namespace

void RegisterOrderPages()
{
    using R = KorvaneOrders;
    ListPage::Register<OrdersView>(
        {.pageName = "OrdersPage",
         .table = &R::StaticInfo(),
         .listKey = "ORDERPAGE.LISTVIEW",
         .newValues = {{&R::ShortDescription, "neuer Datensatz"}, {&R::OrderState, int(OrderStateId::New)}},
         .newInSelectedCompany = true,
         .searchesOnClient = true,
         .limitsRows = true,
         .extend = AddWizardButton});
}

} // namespace korvane
