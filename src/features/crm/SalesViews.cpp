/*
 * Builds the editors for activities and sales opportunities and registers the pages that use them.
 * Each editor's constructor lays out its form in one tab and the object links in a second. Choice
 * fields pair a stored code with a shown text, taken from a list of values, from the opportunity's
 * own states or from a fixed set. Picking a customer in an activity starts TakeCustomer, which
 * copies the name and town into the record and saves it.
 */
#include "features/crm/SalesViews.h"

#include "controls/list/ListPage.h"
#include "core/Lang.h"
#include "features/crm/ActivityControl.h"
#include "features/panels/ObjectJoin.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/system/KorvaneListOfValues.h"
#include "ui/Labels.h"
#include "ui/PageRegistry.h"

namespace korvane {

namespace {

/// The codes of a list of values, shown by their texts. An activity without a code, or with one that the list no longer
/// has, shows the first entry, which must not pass for a choice.
std::vector<Choice> ListOfValues(const QString& area)
{
    // The empty code comes first, so an activity without a code matches this entry and reads as
    // unknown instead of as the first real choice.
    std::vector<Choice> choices{{QString(""), Lang::GetString("unknown")}};
    // An entry without a text is shown by its code, so that it does not appear as a blank line.
    for (const KorvaneListOfValuesPtr& entry : Table::GetListOfValues(area))
        choices.push_back({entry->Code, entry->Value.isEmpty() ? entry->Code : entry->Value});
    return choices;
}

} // namespace

ActivityView::ActivityView()
{
    AddTab("Aktivität",
           Form{Section("Aktivität"), Field(&R::Name), ChoiceField(&R::TypeName, ListOfValues("ACTIVITY.TYPENAME")),
                ChoiceField(&R::StateName, ListOfValues("ACTIVITY.STATENAME")),
                RecordBox(&R::EmployeeId, "KorvaneEmployee"),
                RecordBox(&R::CustomerId, "KorvaneCustomer").OnEdit([this] { TakeCustomer(); }), Section("Termine"),
                PeriodField(&R::StartDateTime, &R::EndDateTime), DateTimeField(&R::DueDate),
                NotesField(&R::Description, 6), CustomRows()});
    AddTab("Verknüpfungen", ui::Named("objectJoin", new ObjectJoin));
}

/// The customer's name and town are kept with the activity, for lists that show it without reading the customer.
Handler ActivityView::TakeCustomer()
{
    const auto activity = Current();
    if (!activity)
        co_return;
    // Both stay null when the customer was removed from the activity, which empties the copied
    // name and town further down.
    QString name;
    QString city;
    if (activity->CustomerId != 0) {
        const auto customer = co_await Table::Get<KorvaneCustomer>(activity->CustomerId);
        name = customer->Name;
        city = customer->City;
    }
    // Another record may have been bound while the customer was read. The result then belongs to
    // an activity that is no longer being edited and is dropped.
    if (activity != Current())
        co_return;
    // Turns a null string into an empty one, so the two fields hold an empty text rather than null
    // when there is no customer or it has no name or town.
    activity->CustomerName = name.isNull() ? QString("") : name;
    activity->CustomerCity = city.isNull() ? QString("") : city;
    // The fields were assigned directly, so the change is announced before the record is saved.
    activity->NotifyPropertyChanged();
    co_await UpdateRecord();
}

namespace {

// Keeps the order of States() and, unlike ListOfValues, adds no entry for an unknown code.
std::vector<Choice> StateChoices()
{
    std::vector<Choice> choices;
    for (const auto& [code, text] : KorvaneOpportunity::States())
        choices.push_back({code, text});
    return choices;
}

} // namespace

OpportunityView::OpportunityView()
{
    // The period type is stored as the upper-case code; the German text is for display only.
    AddTab("Verkaufschance",
           Form{Section("Verkaufschance"), Field(&R::Name), CompanyBox(&R::CompanyId),
                ChoiceField(&R::State, StateChoices()).Named("comboState"),
                ChoiceField(&R::PeriodType, {{"UNKNOWN", "unbekannt"},
                                             {"SINGLE", "einmalig"},
                                             {"MONTH", "monatlich"},
                                             {"QUARTER", "pro Quartal"},
                                             {"YEAR", "jährlich"}})
                    .Named("comboPeriodType"),
                Section("Kontakt"), RecordBox(&R::CustomerId, "KorvaneCustomer"),
                RecordBox(&R::PersonId, "KorvanePerson"), RecordBox(&R::EmployeeId, "KorvaneEmployee"),
                EmailField(&R::EmailAddress), PhoneField(&R::Phone), PhoneField(&R::MobilePhone), Section("Umsatz"),
                DateField(&R::Planned), NumberField(&R::PlannedRevenue), DateField(&R::Closed),
                NumberField(&R::Revenue), NotesField(&R::Description), CustomRows()});
    AddTab("Verknüpfungen", ui::Named("objectJoin", new ObjectJoin));
}

// The page names are the keys under which the pages are registered, so a renamed one has to change
// wherever it is used.
void RegisterSalesPages()
{
    PageRegistry::Add<ActivityControl>("ActivityPage2");
    ListPage::Register<ActivityView>({.pageName = "ActivityPage",
                                      .table = &KorvaneActivity::StaticInfo(),
                                      .listKey = "ACTIVITYPAGE.LISTVIEW",
                                      .newValues = {{&KorvaneActivity::Name, "neuer Datensatz"}},
                                      .prepareNew = [](Table& record) {
                                          // The cast holds because this page's table is
                                          // KorvaneActivity; the two must be changed together.
                                          auto& activity = static_cast<KorvaneActivity&>(record);
                                          // Now() is read once and assigned to all three, so a new
                                          // activity begins and ends at the same moment and is due
                                          // then as well.
                                          activity.DueDate = activity.StartDateTime = activity.EndDateTime =
                                              LocalTime::Now();
                                      }});
    ListPage::Register<OpportunityView>({.pageName = "OpportunityPage",
                                         .table = &KorvaneOpportunity::StaticInfo(),
                                         .listKey = "OPPORTUNITYPAGE.LISTVIEW",
                                         .newValues = {{&KorvaneOpportunity::Name, "neue Verkaufschance"}},
                                         .newInSelectedCompany = true,
                                         .prepareNew = [](Table& record) {
                                             // Valid for the same reason: the table above is that
                                             // of KorvaneOpportunity.
                                             auto& opportunity = static_cast<KorvaneOpportunity&>(record);
                                             opportunity.Planned = LocalTime::Now();
                                             // A fixed preset that does not move with Planned,
                                             // which starts at the current time.
                                             opportunity.Closed = LocalTime(2030, 12, 31);
                                         }});
}

} // namespace korvane
