#include "store/tables/orders/KorvaneOrdersHistory.h"

#include "store/tables/orders/KorvaneOrderState.h"

namespace korvane {

QString KorvaneOrdersHistory::StateHeader() const
{
    return GetOrderStateByName(State)->Name;
}

} // namespace korvane
