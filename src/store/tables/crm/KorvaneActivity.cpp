#include "store/tables/crm/KorvaneActivity.h"

#include "store/Generell.h"
#include "store/tables/crm/KorvaneCustomer.h"

namespace korvane {

KorvaneActivityPtr KorvaneActivity::About(const Table& record)
{
    const auto activity = std::make_shared<KorvaneActivity>();
    activity->Created = activity->Modified = LocalTime::Now();
    activity->CreatedBy = activity->ModifiedBy = Generell::UserName;
    activity->EmployeeId = Generell::EmployeeId;
    activity->DueDate = activity->StartDateTime = LocalTime::Now();
    activity->EndDateTime = LocalTime::Now().AddDays(90);
    if (const auto* customer = dynamic_cast<const KorvaneCustomer*>(&record)) {
        activity->CustomerId = customer->Id;
        activity->CustomerName = customer->Name;
        activity->CustomerCity = customer->City;
    }
    return activity;
}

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
