#include "features/dashboards/DashboardPages.h"

#include "features/dashboards/CompanyDashboard.h"
#include "features/dashboards/DashboardHelper.h"
#include "ui/PageRegistry.h"

namespace korvane {

void RegisterDashboardPages()
{
    PageRegistry::Add<CompanyDashboard>("CompanyDashboard");
    DashboardHelper::InstallEditorTabs();
}

} // namespace korvane
