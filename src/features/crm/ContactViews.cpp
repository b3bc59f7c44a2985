/*
 * Declares the editors for customers, persons and service objects and registers a list page for
 * each. The constructors bind inputs to record columns through member pointers and add the tabs in
 * the order of the calls. The lists on the further tabs are separate widgets that get no record
 * here, at most the column or side they work from. PersonLinks serves both ends of the link
 * between customers and persons, so a change to it shows in two editors.
 */
#include "features/crm/ContactViews.h"

#include "controls/list/ListPage.h"
#include "features/crm/PersonLinks.h"
#include "features/crm/ResponseList.h"
#include "features/panels/Category.h"
#include "features/panels/ObjectJoin.h"
#include "features/panels/OrderList.h"
#include "ui/Labels.h"

namespace korvane {

CustomerView::CustomerView()
{
    // State and text are two columns behind one input, which is added as an action and so stands
    // apart from the form. PersonView does the same.
    AddAction(InfoField(&R::InfoState, &R::InfoText).Input());
    // OriginId is restricted to administrators here, while the person and service-object forms use
    // a plain field; a change of who may edit it has to consider the three places separately.
    AddTab("Stammdaten", Form{Section("Kunde"),
                              Field(&R::Name),
                              Field(&R::Name2),
                              Field(&R::Name3),
                              Field(&R::OriginId).Named("textboxOriginId").EditableByAdministrators(),
                              CompanyBox(&R::CompanyId),
                              RecordBox(&R::PreferredEmployeeId, "KorvaneEmployee"),
                              Section("Adresse"),
                              Field(&R::Address1),
                              Field(&R::Address2),
                              Beside({Field(&R::Zip).Named("txtZip").Width(90), Field(&R::City)}),
                              Field(&R::Region),
                              Field(&R::Country),
                              RecordBox(&R::ServiceRegionId, "KorvaneServiceRegion"),
                              Section("Kontakt"),
                              PhoneField(&R::Phone),
                              PhoneField(&R::MobilePhone),
                              EmailField(&R::EmailAddress),
                              Field(&R::EmailDistributionList).Caption("Verteiler"),
                              Switch(&R::IsLocked4Marketing),
                              DateField(&R::LastVisit),
                              NotesField(&R::EmployeeInformation, 3),
                              CustomGrid()});
    AddTab("Kategorien", ui::Named("category", new Category));
    AddTab("Personen", new PersonLinks(PersonLinks::Side::Customer));
    // The column is given as a string, so the compiler does not notice when it is renamed, unlike
    // the member pointers in the form.
    AddTab("Reaktionen", new ResponseList("CustomerId"));
    AddTab("Verknüpfungen", ui::Named("objectJoin", new ObjectJoin));
    AddTab("Einsätze", ui::Named("ORDERVIEW", new OrderList));
    // Comes last so that the dashboards follow the fixed tabs; a tab added after this call would
    // land behind them.
    AddDashboardTabs();
}

PersonView::PersonView()
{
    AddAction(InfoField(&R::InfoState, &R::InfoText).Input());
    // Unlike in the customer form, OriginId carries no restriction here, and there is no company
    // box.
    AddTab("Stammdaten",
           Form{Section("Person"), Field(&R::Salutation), Field(&R::Title), Field(&R::FirstName), Field(&R::LastName),
                Field(&R::OriginId), Section("Adresse"), Field(&R::Address1), Field(&R::Address2),
                Beside({Field(&R::Zip).Named("txtZip").Width(90), Field(&R::City)}), Field(&R::Region),
                Field(&R::Country), RecordBox(&R::ServiceRegionId, "KorvaneServiceRegion"), Section("Kontakt"),
                PhoneField(&R::Phone), PhoneField(&R::MobilePhone), EmailField(&R::EmailAddress), CustomRows()});
    // The same widget as on the customer's "Personen" tab, seen from the other end of the link.
    AddTab("Kunden", new PersonLinks(PersonLinks::Side::Person));
    AddTab("Verknüpfungen", ui::Named("objectJoin", new ObjectJoin));
}

ServiceObjectView::ServiceObjectView()
{
    // The location has columns of its own, apart from the address of the customer chosen above.
    // This table spells its column MobilPhone, customers and persons MobilePhone, so lines cannot
    // be copied between the forms unchanged. Captions are given for all fields but the first, and
    // the five extra fields are fixed here, where the other two forms end in CustomGrid or
    // CustomRows.
    AddTab("Stammdaten", Form{Section("Serviceobjekt"),
                              Field(&R::Name),
                              Field(&R::ShortName).Caption("Kurzname"),
                              RecordBox(&R::CustomerId, "KorvaneCustomer").Named("CustomerSelectBox").Caption("Kunde"),
                              RecordBox(&R::EmployeeId, "KorvaneEmployee").Caption("Verantwortlich"),
                              RecordBox(&R::ServiceRegionId, "KorvaneServiceRegion").Caption("Serviceregion"),
                              Field(&R::SerialNumber).Caption("Seriennummer"),
                              Field(&R::State).Caption("Status"),
                              DateField(&R::ActiveSince).Caption("In Betrieb seit"),
                              Field(&R::OriginId).Caption("Fremdnummer"),
                              Section("Standort"),
                              Switch(&R::IsCustomerLocation).Caption("Beim Kunden"),
                              Field(&R::LocationName).Caption("Name"),
                              Field(&R::LocationAddress).Caption("Straße"),
                              Beside({Field(&R::LocationZip).Named("txtZip").Caption("PLZ").Width(90),
                                      Field(&R::LocationCity).Caption("Ort")}),
                              Field(&R::LocationCountry).Caption("Land"),
                              Section("Kontakt"),
                              PhoneField(&R::Phone).Caption("Telefon"),
                              PhoneField(&R::MobilPhone).Caption("Mobil"),
                              EmailField(&R::EmailAddress).Caption("E-Mail"),
                              Section("Zusatzfelder"),
                              Field(&R::AddTextField1).Caption("Zusatz 1"),
                              Field(&R::AddTextField2).Caption("Zusatz 2"),
                              Field(&R::AddTextField3).Caption("Zusatz 3"),
                              Field(&R::AddTextField4).Caption("Zusatz 4"),
                              Field(&R::AddTextField5).Caption("Zusatz 5")});
    AddDashboardTabs();
}

void RegisterContactPages()
{
    // The page name is also a navigation target: ResponseView::OpenCustomer passes "CustomerPage"
    // as a string, so both must change together. The editor type and the table must match as well,
    // since the editor binds to columns of that table.
    ListPage::Register<CustomerView>({.pageName = "CustomerPage",
                                      .table = &KorvaneCustomer::StaticInfo(),
                                      .listKey = "CUSTOMERPAGE.LISTVIEW",
                                      .newValues = {{&KorvaneCustomer::Name, "neuer Datensatz"}},
                                      .newInSelectedCompany = true,
                                      .searchesOnClient = true,
                                      .rereadsSelection = true});
    // The placeholder goes into LastName, as persons are edited by first and last name; customers
    // and service objects start with a Name instead.
    ListPage::Register<PersonView>({.pageName = "PersonPage",
                                    .table = &KorvanePerson::StaticInfo(),
                                    .listKey = "PERSONPAGE.LISTVIEW",
                                    .newValues = {{&KorvanePerson::LastName, "neue Person"}}});
    // The list key does not follow the page name as the other two do: that pattern would give
    // "SERVICEOBJECTPAGE.LISTVIEW", a different key. This is also the one page here that sets
    // keptAlive to false.
    ListPage::Register<ServiceObjectView>({.pageName = "ServiceObjectPage",
                                           .table = &KorvaneServiceObject::StaticInfo(),
                                           .listKey = "SERVICEOBJECT.LISTVIEW",
                                           .newValues = {{&KorvaneServiceObject::Name, "neuer Datensatz"}},
                                           .newInSelectedCompany = true,
                                           .keptAlive = false,
                                           .searchesOnClient = true});
}

} // namespace korvane
