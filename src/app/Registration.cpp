/*
 * Registers the features' pages by name and returns the hooks that the shell calls for the chat
 * pane and the home dashboard. It must run before a menu is put into the list view, which drops
 * entries whose page is not registered yet.
 */
#include "app/Registration.h"

#include "app/LandingPage.h"
#include "features/board/GantGrid.h"
#include "features/board/OrderPlannerPage.h"
#include "features/catalogues/CataloguePages.h"
#include "features/chat/ChatControl.h"
#include "features/crm/CampaignViews.h"
#include "features/crm/ContactViews.h"
#include "features/crm/SalesViews.h"
#include "features/dashboards/DashboardHelper.h"
#include "features/dashboards/DashboardPages.h"
#include "features/exports/ExportPages.h"
#include "features/forms/FormPages.h"
#include "features/orders/OrderPages.h"
#include "features/planner/DistDialog.h"
#include "features/planner/OrderAutoPlannerPageVer2.h"
#include "features/planner/OrderSchedulerPage.h"
#include "features/routing/CheckGeoLocation.h"
#include "features/settings/AboutPage.h"
#include "features/settings/ServerSetting.h"
#include "features/settings/Settings.h"
#include "features/staff/StaffPages.h"
#include "ui/PageRegistry.h"

namespace korvane {

ShellExtensions RegisterFeatures()
{
    ShellExtensions extensions;

    // The names are the link to the menu: they have to be spelled like DestPage there, or the
    // entry disappears without an error.
    PageRegistry::Add<LandingPage>("LandingPage");

    RegisterOrderPages();
    RegisterFormPages();
    // Nothing is created until the shell calls this. The new pane has no parent, so the caller has
    // to take it over.
    extensions.makeChatPane = []() -> ChatPane* { return new ChatControl; };
    RegisterStaffPages();

    RegisterDashboardPages();
    extensions.hasHomeDashboard = &DashboardHelper::HasHomeDashboard;
    RegisterExportPages();

    // Planning board
    PageRegistry::Add<OrderPlannerPage>("OrderPlannerPage");

    // Planner
    PageRegistry::Add<OrderAutoPlannerPageVer2>("OrderAutoPlannerPageVer2");
    PageRegistry::Add<OrderSchedulerPage>("OrderSchedulerPage");
    // Gives the board the planner's dialog as a function.
    board::GantGrid::SetDistributor(&DistDialog::Show);

    // Catalogues and campaigns
    RegisterCataloguePages();
    RegisterCampaignPages();
    RegisterSalesPages();
    RegisterContactPages();

    // Routing
    PageRegistry::Add<CheckGeoLocation>("CheckGeoLocation");

    // Settings
    PageRegistry::Add<AboutPage>("AboutPage");
    // The only entry of ServerSettingMenu; unregistered, that menu would be empty.
    PageRegistry::Add<ServerSetting>("ServerSetting");
    PageRegistry::Add<Settings>("Settings");

    return extensions;
}

} // namespace korvane
