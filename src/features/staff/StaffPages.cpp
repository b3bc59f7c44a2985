#include "features/staff/StaffPages.h"

#include "controls/list/ListPage.h"
#include "features/staff/CalendarView.h"
#include "features/staff/CompanyView.h"
#include "features/staff/DirectoryView.h"
#include "features/staff/OrderTypeView.h"
#include "features/staff/RoleView.h"
#include "features/staff/ServiceRegionView.h"
#include "features/staff/TimeTypeView.h"
#include "features/staff/UserView.h"

namespace korvane {

namespace {

/// Companies, logins and rights; order types, directories, time types and calendars.
void RegisterAdministrationPages()
{
    ListPage::Register<CompanyView>({.pageName = "CompanyPage",
                                     .table = &KorvaneCompany::StaticInfo(),
                                     .listKey = "COMPANYPAGE.LISTVIEW",
                                     .newValues = {{"Name", "neuer Datensatz"}},
                                     .keptAlive = false});
    ListPage::Register<UserView>({.pageName = "UserPage",
                                  .table = &KorvaneUser::StaticInfo(),
                                  .listKey = "USERPAGE.LISTVIEW",
                                  .newValues = {{"UserName", "neuer Datensatz"}}});
    ListPage::Register<RoleView>({.pageName = "RolePage",
                                  .table = &KorvaneUserRole::StaticInfo(),
                                  .listKey = "ROLEPAGE.LISTVIEW",
                                  .newValues = {{"Name", "neue Rolle"}}});
    ListPage::Register<OrderTypeView>({.pageName = "OrderTypePage",
                                       .table = &KorvaneOrderType::StaticInfo(),
                                       .listKey = "ORDERTYPEPAGE.LISTVIEW",
                                       .newValues = {{"Name", "neuer Datensatz"}},
                                       .keptAlive = false});
    ListPage::Register<DirectoryView>({.pageName = "DirectoryPage",
                                       .table = &KorvaneDirectory::StaticInfo(),
                                       .listKey = "DIRECTORYPAGE.LISTVIEW",
                                       .newValues = {{"Name", "neuer Datensatz"}}});
    ListPage::Register<TimeTypeView>({.pageName = "TimeTypePage",
                                      .table = &KorvaneTimeType::StaticInfo(),
                                      .listKey = "TIMETYPE.LISTVIEW",
                                      .newValues = {{"Name", "neue Zeitart"}},
                                      .newInSelectedCompany = true});
    ListPage::Register<CalendarView>({.pageName = "CalendarPage",
                                      .table = &KorvaneCalendar::StaticInfo(),
                                      .listKey = "CALENDARPAGE.LISTVIEW",
                                      .newValues = {{"Name", "neuer Kalender"}}});
}

} // namespace

void RegisterStaffPages()
{
    ListPage::Register<ServiceRegionView>({.pageName = "ServiceRegionPage",
                                           .table = &KorvaneServiceRegion::StaticInfo(),
                                           .listKey = "SERVICEREGIONPAGE.LISTVIEW",
                                           .newValues = {{"Name", "neuer Datensatz"}},
                                           .newInSelectedCompany = true});
    RegisterAdministrationPages();
}

} // namespace korvane
