/*
 * Supplies the text by which a received form names its order.
 */
#include "store/tables/forms/KorvaneReceive.h"

namespace korvane {

QString KorvaneReceive::OrderNumberOrOrderId() const
{
    // Trimming serves the test only: an OrderNumber of blanks with OrderId 57 gives "57", but "
    // A12 " is returned with its blanks.
    return OrderNumber.trimmed().isEmpty() ? QString::number(OrderId) : OrderNumber;
}

} // namespace korvane
