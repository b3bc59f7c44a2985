#include "store/RecordDefinition.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/forms/KorvaneClientForms.h"
#include "store/tables/forms/KorvaneFormRevision.h"
#include "store/tables/forms/KorvaneForms.h"
#include "store/tables/forms/KorvaneForms2Object.h"
#include "store/tables/forms/KorvaneP9ConnectProtocoll.h"
#include "store/tables/forms/KorvanePelmor9Protokoll.h"
#include "store/tables/forms/KorvaneReceive.h"
#include "store/tables/forms/KorvaneReceiveP9.h"
#include "store/tables/forms/KorvaneReceiveSubForm.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"

namespace korvane {

// clang-format off
#define RECORDS(X) \
    X(KorvaneForms) \
    X(KorvaneForms2Object) \
    X(KorvaneFormRevision) \
    X(KorvaneClientForms) \
    X(KorvaneReceive) \
    X(KorvaneReceiveP9) \
    X(KorvaneReceiveSubForm) \
    X(KorvanePelmor9Protokoll) \
    X(KorvaneP9ConnectProtocoll)
// clang-format on

DEFINE_RECORDS(FormTables, RECORDS)

} // namespace korvane
