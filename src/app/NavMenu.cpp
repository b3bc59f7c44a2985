/*
 * Builds the navigation menu as plain data: a fixed catalogue of entries, and the part of it that
 * a given role gets. MenuOfRole reads the role's record and then either copies the whole catalogue
 * or has GrantedModules pick from it by the role's rights; a few further entries are added in code
 * and depend on no right. The functions only return lists, but MenuOfRole both reads and sets the
 * shared flag Generell::UserIsAdministrator.
 */
#include "app/NavMenu.h"

#include "app/SignIn.h"
#include "store/Generell.h"
#include "store/tables/staff/KorvaneModule2Role.h"
#include "store/tables/staff/KorvaneUserRole.h"

namespace korvane {
namespace {

constexpr char MasterData[] = "Stammdaten";
constexpr char Dispatching[] = "Disposition";
constexpr char Administration[] = "Verwaltung";
constexpr char System[] = "System";

// The menu is the outer loop and the rights the inner one, so the result keeps the menu's order,
// whatever order the rows come in. A right that names no entry of ModuleMenu has no effect. Each
// matching row adds the entry, so a module is expected once per role.
Task<NavMenu> GrantedModules(int roleId)
{
    const auto rights = co_await Table::Select<KorvaneModule2Role>(Where(&KorvaneModule2Role::RoleId, roleId));
    NavMenu granted;
    for (const NavMenuItem& item : ModuleMenu()) {
        for (const auto& right : rights) {
            // Case does not count: a right stored as "orderspage" still grants "OrdersPage".
            if (right->ModuleName.compare(item.DestPage, Qt::CaseInsensitive) == 0)
                granted.push_back(item);
        }
    }
    co_return granted;
}

} // namespace

const NavMenu& ModuleMenu()
{
    // Built on the first call and shared from then on. Entries of one group must stay next to each
    // other, because the list view starts a new heading wherever the group changes.
    static const NavMenu menu{
        {MasterData, "business", "Unternehmen", "CompanyPage"},
        {MasterData, "contacts", "Kunden", "CustomerPage"},
        {MasterData, "precision_manufacturing", "Serviceobjekt", "ServiceObjectPage"},
        {MasterData, "people", "Personen", "PersonPage"},
        {MasterData, "engineering", "Mitarbeiter", "EmployeePage"},
        {MasterData, "task_alt", "Aktivitäten", "ActivityPage"},
        {MasterData, "campaign", "Kampagnen", "CampaignPage"},
        {MasterData, "waves", "Kampagnenwellen", "CampaignWavePage"},
        {MasterData, "trending_up", "Verkaufschancen", "OpportunityPage"},
        {MasterData, "school", "Qualifikationen", "QualificationPage"},
        {MasterData, "groups", "Gruppen", "GroupPage"},
        {MasterData, "public", "Serviceregion", "ServiceRegionPage"},
        {MasterData, "category", "Auftragsarten", "OrderTypePage"},
        {MasterData, "description", "Formulare", "FormsPage"},
        {Dispatching, "assignment", "Auftrag", "OrdersPage"},
        {Dispatching, "view_timeline", "Plantafel", "OrderPlannerPage"},
        {Dispatching, "auto_fix_high", "autoplanung", "OrderAutoPlannerPageVer2"},
        {Dispatching, "move_to_inbox", "Empfang", "ReceivePage"},
        {Administration, "label", "Kategorien", "CategoryPage"},
        {Administration, "map", "Postleitzahlgebiet", "ZipPage"},
        {Administration, "timer", "Zeitarten", "TimeTypePage"},
        {Administration, "schedule", "Arbeitszeiten", "WorkingTimePage"},
        {Administration, "input", "Importe", "ImportDefinitionPage"},
        {Administration, "output", "Exporte", "ExportPage"},
        {Administration, "more_time", "Export Zeitbuchungen", "TimeAccountingExport"},
        {Administration, "table_chart", "Tabellenverwaltung", "TableMainPage"},
        {Administration, "folder", "Dokumentenverzeichnisse", "DirectoryPage"},
        {Administration, "person", "Benutzer", "UserPage"},
        {Administration, "calendar_month", "Kalender", "CalendarPage"},
        {Administration, "admin_panel_settings", "Rollen", "RolePage"},
        {Administration, "code", "XmlExport", "ExportXmlPage"},
        {Administration, "place", "Geo-Koordinaten", "CheckGeoLocation"},
    };
    return menu;
}

NavMenu ServerSettingMenu()
{
    return {{System, "dns", "Servereinstellungen", "ServerSetting"}};
}

Task<NavMenu> MenuOfRole(int roleId)
{
    // Both cases are decided without reading a role: the set-up id is a fixed marker, not the key
    // of a stored role.
    if (roleId == signin::SetUpId || Generell::UserIsAdministrator)
        co_return ModuleMenu();

    NavMenu menu;
    // A record with Id 0 counts as no role; the menu then holds nothing but the entry for
    // AboutPage.
    if (const auto role = co_await Table::Get<KorvaneUserRole>(roleId); role->Id != 0) {
        // This entry is not part of ModuleMenu, so no right can grant it.
        if (signin::IsDeveloper())
            menu.push_back({"Entwicklung", "event", "Planung", "OrderSchedulerPage"});
        if (role->isAdministration) {
            Generell::UserIsAdministrator = true;
            std::ranges::copy(ModuleMenu(), std::back_inserter(menu));
            menu.push_back({System, "dashboard_customize", "Dashboarddefinitionen", "DashboardPage"});
            menu.push_back({System, "settings", "Grundeinstellungen", "Settings"});
        } else {
            std::ranges::copy(co_await GrantedModules(roleId), std::back_inserter(menu));
        }
    }
    menu.push_back({System, "info", "über korvane", "AboutPage"});
    co_return menu;
}

} // namespace korvane
