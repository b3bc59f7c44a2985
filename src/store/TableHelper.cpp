#include "store/TableHelper.h"

#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrderItem2Delete.h"

namespace korvane {

Task<TablePtr> TableHelper::DeleteOrderItemOnClient(KorvaneOrderItemPtr orderItem, bool deleteOrderItem)
{
    const KorvaneOrderItemPtr stored = co_await Table::Get<KorvaneOrderItem>(orderItem->Id);
    if (stored->Id == 0)
        co_return nullptr;

    const auto marker = std::make_shared<KorvaneOrderItem2Delete>();
    marker->OrderId = stored->OrderId;
    marker->OrderItemId = stored->Id;
    marker->KorId = stored->KorId.isNull() ? QString("") : stored->KorId;
    co_await marker->Insert();
    if (deleteOrderItem)
        co_await orderItem->Remove();
    co_return marker;
}

} // namespace korvane
