#include "features/staff/StaffPages.h"

#include "controls/list/ListPage.h"
#include "features/staff/ServiceRegionView.h"

namespace korvane {

void RegisterStaffPages()
{
    ListPage::Register<ServiceRegionView>({.pageName = "ServiceRegionPage",
                                           .table = &KorvaneServiceRegion::StaticInfo(),
                                           .listKey = "SERVICEREGIONPAGE.LISTVIEW",
                                           .newValues = {{"Name", "neuer Datensatz"}},
                                           .newInSelectedCompany = true});
}

} // namespace korvane
