#include "store/tables/crm/KorvaneActivity.h"

namespace korvane {

KorvaneEmployeePtr KorvaneActivity::korvaneEmployee() const
{
    return GetKorvaneEmployee(EmployeeId);
}

QString KorvaneActivity::TypeDisplayName() const
{
    return GetListOfValue("ACTIVITY.TYPENAME", TypeName);
}

QString KorvaneActivity::StateDisplayName() const
{
    return GetListOfValue("ACTIVITY.STATENAME", StateName);
}

} // namespace korvane
