/*
 * Makes the dashboards known to the program: the home page, the page for their definitions and the
 * tabs in record editors.
 */
#include "features/dashboards/DashboardPages.h"

#include "features/dashboards/CompanyDashboard.h"
#include "features/dashboards/DashboardHelper.h"
#include "features/dashboards/DashboardView.h"
#include "ui/PageRegistry.h"

namespace korvane {

void RegisterDashboardPages()
{
    PageRegistry::Add<CompanyDashboard>("CompanyDashboard");
    RegisterDashboardDefinitionPage();
    DashboardHelper::InstallEditorTabs();
}

} // namespace korvane
