#include "features/staff/StaffPages.h"

#include "controls/list/ListPage.h"
#include "features/staff/EmployeeView.h"
#include "features/staff/GroupView.h"
#include "features/staff/QualificationView.h"
#include "features/staff/ServiceRegionView.h"
#include "features/staff/WorkingTimeView.h"

namespace korvane {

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
}

} // namespace korvane
