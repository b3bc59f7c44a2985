/*
 * Builds the columns shared by order lists and keeps no state; NearestOrderWizard puts its own
 * number and distance columns around them.
 */
#include "features/routing/OrderColumns.h"

#include "store/tables/orders/KorvaneOrders.h"

namespace korvane::routing {

std::vector<ValueColumn<KorvaneOrdersPtr>> OrderColumns()
{
    const auto address = [](const KorvaneOrdersPtr& order) {
        return QStringList{order->CustomerName, order->CustomerAddress1, order->ZipCity()}.join(u'\n');
    };
    // The duration shows hours and minutes but sorts by the plain TimeNeeded, so the text format
    // has no influence on the order.
    return {{.title = "Auftrag", .text = &KorvaneOrders::OrderNumberOrId, .width = 112},
            {.title = "Kunde", .text = &KorvaneOrders::CustomerName, .toolTip = address},
            {.title = "Ort", .text = &KorvaneOrders::CustomerCity, .width = 100, .toolTip = address},
            {.title = "Dauer",
             .text = [](const KorvaneOrdersPtr& order) { return HoursAndMinutes(order->TimeNeeded); },
             .width = 64,
             .alignment = Qt::AlignRight,
             .sortKey = &KorvaneOrders::TimeNeeded}};
}

} // namespace korvane::routing
