#include "store/tables/staff/KorvaneEmployee.h"

#include "store/TableHelper.h"
#include "store/tables/staff/KorvaneGroup.h"

namespace korvane {

QString KorvaneEmployee::FullName() const
{
    return FirstName + u' ' + LastName;
}

QString KorvaneEmployee::ZipCity() const
{
    return Zip + u' ' + City;
}

QString KorvaneEmployee::GroupName() const
{
    return TableHelper::GetGroup(GroupId)->GroupName;
}

QString KorvaneEmployee::ShortGroupName() const
{
    return TableHelper::GetGroup(GroupId)->ShortGroupName;
}

double KorvaneEmployee::Rating() const
{
    return DrivingTime;
}

void KorvaneEmployee::ResetRating()
{
    Distance = 0;
    DrivingTime = 0;
}

} // namespace korvane
