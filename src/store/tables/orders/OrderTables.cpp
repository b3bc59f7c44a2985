#include "store/RecordDefinition.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/forms/KorvaneForms.h"
#include "store/tables/orders/KorvaneOrderAttachment.h"
#include "store/tables/orders/KorvaneOrderDistribute.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrderItem2Delete.h"
#include "store/tables/orders/KorvaneOrderState.h"
#include "store/tables/orders/KorvaneOrderTask.h"
#include "store/tables/orders/KorvaneOrderType.h"
#include "store/tables/orders/KorvaneOrderTypeForms.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/orders/KorvaneOrdersHistory.h"
#include "store/tables/staff/KorvaneEmployee.h"

namespace korvane {

// clang-format off
#define RECORDS(X) \
    X(KorvaneOrders) \
    X(KorvaneOrderItem) \
    X(KorvaneOrderItem2Delete) \
    X(KorvaneOrderState) \
    X(KorvaneOrderType) \
    X(KorvaneOrderTypeForms) \
    X(KorvaneOrderTask) \
    X(KorvaneOrderAttachment) \
    X(KorvaneOrderDistribute) \
    X(KorvaneOrdersHistory)
// clang-format on

DEFINE_RECORDS(OrderTables, RECORDS)

} // namespace korvane
