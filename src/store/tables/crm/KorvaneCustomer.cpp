#include "store/tables/crm/KorvaneCustomer.h"

namespace korvane {

QString KorvaneCustomer::ZipCity() const
{
    return Zip + u' ' + City;
}

} // namespace korvane
