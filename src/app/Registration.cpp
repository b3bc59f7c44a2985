#include "app/Registration.h"

#include "app/LandingPage.h"
#include "features/catalogues/CataloguePages.h"
#include "features/crm/CampaignViews.h"
#include "features/crm/ContactViews.h"
#include "features/crm/SalesViews.h"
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

    PageRegistry::Add<LandingPage>("LandingPage");

    RegisterStaffPages();

    // Catalogues and campaigns
    RegisterCataloguePages();
    RegisterCampaignPages();
    RegisterSalesPages();
    RegisterContactPages();

    // Routing
    PageRegistry::Add<CheckGeoLocation>("CheckGeoLocation");

    // Settings
    PageRegistry::Add<AboutPage>("AboutPage");
    PageRegistry::Add<ServerSetting>("ServerSetting");
    PageRegistry::Add<Settings>("Settings");

    return extensions;
}

} // namespace korvane
