#include "store/RecordDefinition.h"
#include "store/tables/staff/KorvaneColumnRights.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneCompany2Role.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneGroup.h"
#include "store/tables/staff/KorvaneModule2Role.h"
#include "store/tables/staff/KorvaneModule2User.h"
#include "store/tables/staff/KorvaneQualification.h"
#include "store/tables/staff/KorvaneQualification2Employee.h"
#include "store/tables/staff/KorvaneServiceRegion.h"
#include "store/tables/staff/KorvaneTimeAccounting.h"
#include "store/tables/staff/KorvaneTimeType.h"
#include "store/tables/staff/KorvaneTimeTypeLanguageName.h"
#include "store/tables/staff/KorvaneUser.h"
#include "store/tables/staff/KorvaneUserRole.h"
#include "store/tables/staff/KorvaneWorkingTime.h"

namespace korvane {

// clang-format off
#define RECORDS(X) \
    X(KorvaneCompany) \
    X(KorvaneCompany2Role) \
    X(KorvaneEmployee) \
    X(KorvaneGroup) \
    X(KorvaneQualification) \
    X(KorvaneQualification2Employee) \
    X(KorvaneUser) \
    X(KorvaneUserRole) \
    X(KorvaneModule2Role) \
    X(KorvaneModule2User) \
    X(KorvaneColumnRights) \
    X(KorvaneWorkingTime) \
    X(KorvaneTimeType) \
    X(KorvaneTimeTypeLanguageName) \
    X(KorvaneTimeAccounting) \
    X(KorvaneServiceRegion)
// clang-format on

DEFINE_RECORDS(StaffTables, RECORDS)

} // namespace korvane
