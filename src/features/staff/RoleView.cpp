#include "features/staff/RoleView.h"

#include "controls/editor/LinkShifter.h"
#include "features/staff/ColumnRightsPanel.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneCompany2Role.h"
#include "store/tables/staff/KorvaneModule2Role.h"
#include "ui/Labels.h"
#include "ui/Layout.h"

namespace korvane {

const std::vector<NamedItems>& RoleView::UserModules()
{
    // The captions keep the blanks with which they have always been stored and shown.
    static const std::vector<NamedItems> modules{
        {1, "Mandanten", "CompanyPage"},
        {2, "Kunden", "CustomerPage"},
        {3, "Mitarbeiter", "EmployeePage"},
        {4, "Formulare", "FormsPage"},
        {5, "Gruppen", "GroupPage"},
        {6, "Aufträge", "OrdersPage"},
        {7, "Auftragstypen", "OrderTypePage"},
        {8, "Qualifikationen", "QualificationPage"},
        {9, "Serviceregionen", "ServiceRegionPage"},
        {10, "Benutzer", "UserPage"},
        {11, "Planung", "OrderPlannerPage"},
        {12, "Importdefinitionen", "ImportDefinitionPage"},
        {13, "Dokumentenverzeichnisse", "DirectoryPage"},
        {14, "Tabellenverwaltung", "TableMainPage"},
        {20, "Exportdefinitionen", "ExportPage"},
        {21, "Rollen            ", "RolePage"},
        {22, "Kalender          ", "CalendarPage"},
        {23, "Verfügbarkeit     ", "Availability"},
        {24, "Kategorien        ", "CategoryPage"},
        {25, "Zeitarten         ", "TimeTypePage"},
        {26, "Arbeitszeiten     ", "WorkingTimePage"},
        {27, "Kampagnenwellen   ", "CampaignWavePage"},
        {28, "autom. Planung    ", "OrderAutoPlannerPage"},
        {29, "Empfang           ", "ReceivePage"},
        {30, "Export Zeiten     ", "TimeAccountingExport"},
        {31, "autom. Planung V2 ", "OrderAutoPlannerPageVer2"},
        {32, "Xml Export        ", "ExportXmlPage"},
        {33, "Geo-Koordinaten   ", "CheckGeoLocation"},
        {34, "Performance       ", "EmployeePerformance"},
        {35, "Planungsanalyse   ", "PlanningAnalysis"},
        {36, "Postleitzahlgebiet", "ZipPage"},
        {15, "Aktivitäten", "ActivityPage"},
        {16, "Aktivitäten2", "ActivityPage2"},
        {17, "Personen", "PersonPage"},
        {18, "Kampagnen", "CampaignPage"},
        {19, "Verkaufschancen", "OpportunityPage"},
    };
    return modules;
}

RoleView::RoleView()
{
    AddTab("Rolle", Form{Section("Rolle"), Field(&R::Name), NotesField(&R::Description), Section("Sonderrechte"),
                         Field(&R::isAdministration)
                             .Caption("Administration")
                             .ToolTip("Öffnet alle Module, gleich welche hier erlaubt sind."),
                         Field(&R::isFormDesigner).Caption("Formular-Designer")});

    // The shell reads the module names without regard to case, and so must whoever shows and revokes them.
    AddTab("Module", (new LinkShifter(&KorvaneModule2Role::RoleId, &KorvaneModule2Role::ModuleName,
                                      LinkShifter::Fixed(UserModules())))
                         ->Named("moduleShifter")
                         ->Captions("Verfügbare Module", "Erlaubte Module")
                         ->IgnoringCase());
    AddTab("Spaltenrechte", new ColumnRightsPanel);
    auto* companies = (new LinkShifter(&KorvaneCompany2Role::RoleId, &KorvaneCompany2Role::CompanyId,
                                       LinkShifter::Rows<KorvaneCompany>()))
                          ->Named("CompanyShifter")
                          ->Captions("Weitere Mandanten", "Mandanten der Rolle")
                          ->Rereading();
    AddTab("Mandanten", ui::Column{ui::Hint("Eine Rolle ohne Mandanten arbeitet mit allen Mandanten; bei mehreren "
                                            "wählt der Benutzer bei der Anmeldung einen."),
                                   ui::Grow(companies)});
}

} // namespace korvane
