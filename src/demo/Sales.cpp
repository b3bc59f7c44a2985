/*
 * Fills the sales side of the demo with one activity or opportunity for each row of two fixed
 * tables, each for a randomly picked customer. Activities are inserted one at a time together with
 * their link to the customer, because their assignment needs the new Id. Assignments and
 * opportunities gather in a batch that is written at the end. Customers, manager and dispatcher
 * must exist beforehand.
 */
#include "demo/Batch.h"
#include "demo/Dice.h"
#include "demo/Subjects.h"
#include "store/tables/crm/KorvaneActivity.h"
#include "store/tables/crm/KorvaneActivityAssignment.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/crm/KorvaneObjectJoin.h"
#include "store/tables/crm/KorvaneOpportunity.h"
#include "store/tables/staff/KorvaneEmployee.h"

namespace korvane::demo {

namespace {

// The texts that have to fit together; customer, state, employee and time are drawn separately for
// each row.
struct ActivityOf
{
    const char* name;
    const char* type;
    const char* description;
};

constexpr ActivityOf Activities[] = {
    {"Rückruf wegen Wartungsvertrag", "CALL", "Kunde möchte die Preise für den Komfort-Vertrag wissen."},
    {"Angebot Heizungstausch", "OFFER", "Gas-Brennwertgerät mit Speicher, Montage an zwei Tagen."},
    {"Vor-Ort-Termin Lüftungsanlage", "VISIT", "Filter und Zuluft prüfen, Aufmaß für den Umbau nehmen."},
    {"Unterlagen zur Förderung senden", "MAIL", "Merkblatt und Antragsformular per E-Mail."},
    {"Reklamation Thermostat", "TASK", "Austauschgerät bestellen und Termin vereinbaren."},
    {"Jahresgespräch Hausverwaltung", "VISIT", "Prüftermine der Liegenschaften für das nächste Jahr abstimmen."},
    {"Nachfassen Angebot Solarthermie", "CALL", "Entscheidung ist für Ende des Monats angekündigt."},
    {"Wartungsprotokolle schicken", "MAIL", "Protokolle der letzten drei Wartungen als PDF."},
};

// Drawn without regard to the activity's date, so the state says nothing about whether it lies in
// the past.
constexpr const char* ActivityStates[] = {"NEW", "PROCESSING", "WAITING", "CLOSED"};

// The revenue is the planned amount, and it counts as achieved only for a row whose state is WON.
struct OpportunityOf
{
    const char* name;
    const char* state;
    const char* period;
    double revenue;
};

constexpr OpportunityOf Opportunities[] = {
    {"Wartungsvertrag Komfort", "NEGOTIATION", "YEAR", 1450},
    {"Heizungstausch Mehrfamilienhaus", "PRENEGOTIATION", "SINGLE", 18900},
    {"Lüftung Gastraum", "NEW", "SINGLE", 7400},
    {"Rauchmelder-Service 40 Wohnungen", "WON", "YEAR", 2600},
    {"Wärmepumpe Bestandsgebäude", "VISION", "SINGLE", 24500},
    {"Filterwechsel quartalsweise", "LOST", "QUARTER", 380},
};

} // namespace

Task<> AddSales(DemoData* data)
{
    Dice dice(1405);
    Batch batch(*data);
    // Picking a customer needs a list that is not empty. Nothing has been put into the batch yet,
    // so leaving here writes nothing.
    if (data->customers.empty() || data->technicians.empty())
        co_return;
    // Made on the customer's timeline, as a dispatcher makes them there, and assigned to the customer as well.
    for (const ActivityOf& defined : Activities) {
        const KorvaneCustomerPtr& customer = dice.Pick(data->customers);
        const KorvaneActivityPtr activity = KorvaneActivity::About(*customer);
        activity->Name = defined.name;
        activity->TypeName = defined.type;
        activity->StateName = dice.Pick(ActivityStates);
        activity->Description = defined.description;
        activity->EmployeeId = dice.Percent(50) ? data->dispatcher->Id : data->manager->Id;
        // Up to eight working days before or after today, starting on a full hour from 8 to 15, so
        // the latest activity ends at 15:30.
        activity->StartDateTime = data->WorkingDay(dice.Between(-8, 8)).AddHours(dice.Between(8, 15));
        activity->EndDateTime = activity->StartDateTime.AddMinutes(30);
        activity->DueDate = activity->StartDateTime;
        // Has to run before the assignment is filled, which reads activity->Id. The returned link
        // is kept because its creation time may have to be moved as well.
        const KorvaneObjectJoinPtr link = co_await KorvaneObjectJoin::InsertLinked(customer, activity);
        // The timeline makes an activity that begins when it is made; one that began earlier was made then.
        if (activity->StartDateTime < LocalTime::Now()) {
            // Activity and link lie in different tables, so each record's own Info() selects the
            // table to update. Both get the same time.
            for (const TablePtr& record : std::initializer_list<TablePtr>{activity, link})
                co_await Table::BulkSave(record->Info(), &Table::Created, activity->StartDateTime,
                                         Where(&Table::Id, record->Id));
        }
        const auto assignment = batch.New<KorvaneActivityAssignment>();
        assignment->ActivityId = activity->Id;
        // Name and Id together identify the assigned record; the Id alone would not say which
        // table it belongs to.
        assignment->ObjectName = customer->Info().Name();
        assignment->ObjectId = customer->Id;
        assignment->Description = customer->Name + ", " + customer->City;
    }

    for (const OpportunityOf& defined : Opportunities) {
        const KorvaneCustomerPtr& customer = dice.Pick(data->customers);
        const auto opportunity = batch.New<KorvaneOpportunity>();
        opportunity->Name = defined.name;
        opportunity->State = defined.state;
        opportunity->PeriodType = defined.period;
        opportunity->CustomerId = customer->Id;
        opportunity->EmployeeId = data->manager->Id;
        opportunity->Phone = customer->Phone;
        // At most five working days ahead, while Closed is at least ten ahead, so an opportunity
        // never closes before its planned date.
        opportunity->Planned = data->WorkingDay(dice.Between(-20, 5));
        opportunity->Closed = data->WorkingDay(dice.Between(10, 60));
        opportunity->PlannedRevenue = defined.revenue;
        // The QString makes this a comparison of text, where == on two char pointers would compare
        // addresses. The row with 2600 keeps its amount as revenue; the others, the lost one
        // included, get 0.
        opportunity->Revenue = QString(defined.state) == u"WON" ? defined.revenue : 0;
        opportunity->Description = "Ansprechpartner: " + customer->Name;
    }
    // Writes the assignments and the opportunities together.
    co_await batch.Insert();
}

} // namespace korvane::demo
