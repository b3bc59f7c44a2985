/*
 * Ties each list page to the editor for its records. One call of ListPage::Register does this per
 * page: the editor class is the template argument, and the page's name, table, list key and
 * starting values for a new record are passed as named settings. RegisterStaffPages is the way in.
 * It registers service regions, employees, groups, qualifications and working times itself, then
 * calls RegisterAdministrationPages for the other seven pages.
 */
#include "features/staff/StaffPages.h"

#include "controls/list/ListPage.h"
#include "features/staff/CalendarView.h"
#include "features/staff/CompanyView.h"
#include "features/staff/DirectoryView.h"
#include "features/staff/EmployeeView.h"
#include "features/staff/GroupView.h"
#include "features/staff/OrderTypeView.h"
#include "features/staff/QualificationView.h"
#include "features/staff/RoleView.h"
#include "features/staff/ServiceRegionView.h"
#include "features/staff/TimeTypeView.h"
#include "features/staff/UserView.h"
#include "features/staff/WorkingTimeView.h"

namespace korvane {

namespace {

/// Companies, logins and rights; order types, directories, time types and calendars.
void RegisterAdministrationPages()
{
    // Designated initializers must follow the order in which the settings are declared, so a
    // setting added later goes in its declared place and not simply at the end: newValues comes
    // before newInSelectedCompany, and that before keptAlive. Settings that are left out keep
    // their defaults.
    ListPage::Register<CompanyView>({.pageName = "CompanyPage",
                                     .table = &KorvaneCompany::StaticInfo(),
                                     .listKey = "COMPANYPAGE.LISTVIEW",
                                     .newValues = {{"Name", "neuer Datensatz"}},
                                     .keptAlive = false});
    // Each new login starts with the same preset name, so a second one would clash with a first
    // that has not been renamed yet. That is why this page passes an admitNew check.
    ListPage::Register<UserView>({.pageName = "UserPage",
                                  .table = &KorvaneUser::StaticInfo(),
                                  .listKey = "USERPAGE.LISTVIEW",
                                  .newValues = {{"UserName", "neuer Datensatz"}},
                                  .admitNew = [](const Table& user) {
                                      // The text replaces the default advice to choose another
                                      // name: nobody chose the preset one, so the login that holds
                                      // it has to be renamed first. The check still reads the
                                      // record after waiting for its query, so the record must
                                      // outlive the returned task.
                                      return UserView::RefuseTakenName(user, "Bitte benennen Sie zuerst ihn um.");
                                  }});
    // The editor and the table are given separately but belong together: RoleView edits
    // KorvaneUserRole records, so both have to change at once.
    ListPage::Register<RoleView>({.pageName = "RolePage",
                                  .table = &KorvaneUserRole::StaticInfo(),
                                  .listKey = "ROLEPAGE.LISTVIEW",
                                  .newValues = {{"Name", "neue Rolle"}}});
    ListPage::Register<OrderTypeView>({.pageName = "OrderTypePage",
                                       .table = &KorvaneOrderType::StaticInfo(),
                                       .listKey = "ORDERTYPEPAGE.LISTVIEW",
                                       .newValues = {{"Name", "neuer Datensatz"}},
                                       .newInSelectedCompany = true,
                                       .keptAlive = false});
    ListPage::Register<DirectoryView>({.pageName = "DirectoryPage",
                                       .table = &KorvaneDirectory::StaticInfo(),
                                       .listKey = "DIRECTORYPAGE.LISTVIEW",
                                       .newValues = {{"Name", "neuer Datensatz"}}});
    // This list key is TIMETYPE, without the PAGE that the other keys carry, so it cannot be
    // derived from the page name.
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

    // Employees, their groups, qualifications and working times
    ListPage::Register<EmployeeView>({.pageName = "EmployeePage",
                                      .table = &KorvaneEmployee::StaticInfo(),
                                      .listKey = "EMPLOYEEPAGE.LISTVIEW",
                                      .newValues = {{"LastName", "neuer Datensatz"}},
                                      .newInSelectedCompany = true,
                                      .idColumn = {"UserDirectory", "DIR_"},
                                      .loadsOnce = true,
                                      .searchesOnClient = true,
                                      .rereadsSelection = true,
                                      .helpTopic = "Mitarbeiter",
                                      .logsVisits = true});
    // The column that takes the starting name differs by table: GroupName here, LastName for
    // employees, UserName for logins and Name for the rest. These are plain strings, so the
    // compiler does not notice here when a column is renamed.
    ListPage::Register<GroupView>({.pageName = "GroupPage",
                                   .table = &KorvaneGroup::StaticInfo(),
                                   .listKey = "GROUPPAGE.LISTVIEW",
                                   .newValues = {{"GroupName", "neuer Datensatz"}},
                                   .newInSelectedCompany = true,
                                   .idColumn = {"BaseDirectory", "GROUP_"}});
    ListPage::Register<QualificationView>({.pageName = "QualificationPage",
                                           .table = &KorvaneQualification::StaticInfo(),
                                           .listKey = "QUALIFICATIONPAGE.LISTVIEW",
                                           .newValues = {{"Name", "neuer Datensatz"}}});
    ListPage::Register<WorkingTimeView>({.pageName = "WorkingTimePage",
                                         .table = &KorvaneWorkingTime::StaticInfo(),
                                         .listKey = "WORKINGTIMEPAGE.LISTVIEW",
                                         .newValues = {{"Name", "neuer Datensatz"}}});

    // The function is local to this file, so its seven pages are registered through this call
    // alone.
    RegisterAdministrationPages();
}

} // namespace korvane
