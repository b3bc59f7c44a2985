/*
 * Ties the order table to OrdersView in one registration, with the key of its list and the values
 * that a new order starts with: a placeholder description and the state New.
 */
#include "features/orders/OrderPages.h"

#include "controls/list/ListPage.h"
#include "features/orders/OrdersView.h"

namespace korvane {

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
         .limitsRows = true});
}

} // namespace korvane
