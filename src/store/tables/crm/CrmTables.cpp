#include "store/RecordDefinition.h"
#include "store/tables/crm/KorvaneActivity.h"
#include "store/tables/crm/KorvaneActivityAssignment.h"
#include "store/tables/crm/KorvaneAttachment.h"
#include "store/tables/crm/KorvaneCampaign.h"
#include "store/tables/crm/KorvaneCampaignReponse.h"
#include "store/tables/crm/KorvaneCampaignWave.h"
#include "store/tables/crm/KorvaneCategory.h"
#include "store/tables/crm/KorvaneCategory2Object.h"
#include "store/tables/crm/KorvaneCategoryValues.h"
#include "store/tables/crm/KorvaneChat.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/crm/KorvaneCustomer2Campaign.h"
#include "store/tables/crm/KorvaneDirectory.h"
#include "store/tables/crm/KorvaneDirectory2Object.h"
#include "store/tables/crm/KorvaneNote.h"
#include "store/tables/crm/KorvaneObjectJoin.h"
#include "store/tables/crm/KorvaneOpportunity.h"
#include "store/tables/crm/KorvanePerson.h"
#include "store/tables/crm/KorvanePerson2Campaign.h"
#include "store/tables/crm/KorvanePerson2Customer.h"
#include "store/tables/crm/KorvaneServiceObject.h"
#include "store/tables/crm/KorvaneServicePlan.h"
#include "store/tables/staff/KorvaneEmployee.h"

namespace korvane {

// clang-format off
#define RECORDS(X) \
    X(KorvaneCustomer) \
    X(KorvanePerson) \
    X(KorvanePerson2Customer) \
    X(KorvanePerson2Campaign) \
    X(KorvaneCustomer2Campaign) \
    X(KorvaneCampaign) \
    X(KorvaneCampaignWave) \
    X(KorvaneCampaignReponse) \
    X(KorvaneOpportunity) \
    X(KorvaneActivity) \
    X(KorvaneActivityAssignment) \
    X(KorvaneCategory) \
    X(KorvaneCategory2Object) \
    X(KorvaneCategoryValues) \
    X(KorvaneObjectJoin) \
    X(KorvaneNote) \
    X(KorvaneAttachment) \
    X(KorvaneDirectory) \
    X(KorvaneDirectory2Object) \
    X(KorvaneServiceObject) \
    X(KorvaneServicePlan) \
    X(KorvaneChat)
// clang-format on

DEFINE_RECORDS(CrmTables, RECORDS)

} // namespace korvane
