/*
 * Fills the demo data with campaigns, their members, their waves and a response of each member to
 * each wave. The records refer to each other by id, and an id exists once the batch has been
 * inserted, so the code inserts level by level: campaign, links to customers and persons, wave,
 * responses. Customers and persons must already be in the demo data; where a list is empty, the
 * campaign gets no members of that kind.
 */
#include "demo/Batch.h"
#include "demo/Dice.h"
#include "demo/Subjects.h"
#include "store/tables/crm/KorvaneCampaign.h"
#include "store/tables/crm/KorvaneCampaignReponse.h"
#include "store/tables/crm/KorvaneCampaignWave.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/crm/KorvaneCustomer2Campaign.h"
#include "store/tables/crm/KorvanePerson.h"
#include "store/tables/crm/KorvanePerson2Campaign.h"
#include "store/tables/staff/KorvaneEmployee.h"

namespace korvane::demo {

namespace {

struct CampaignOf
{
    const char* name;
    const char* description;
    // Handed to WorkingDay for the campaign's start and, as the first value of waveStart, for its
    // first wave. Negative values are used for campaigns already under way.
    int startOffset;
    int customers;
    int persons;
    /// Waves, each of which has given every member a response.
    std::initializer_list<const char*> waves;
};

const CampaignOf Campaigns[] = {
    {"Frühjahrswartung Heizung",
     "Wartungsverträge vor der Heizperiode anbieten und Termine vereinbaren.",
     -25,
     14,
     4,
     {"Erstes Anschreiben", "Nachfassen"}},
    {"Wärmepumpen-Beratung",
     "Eigentümer älterer Ölheizungen zu Förderung und Umstieg beraten.",
     -5,
     8,
     2,
     {"Erstkontakt"}},
    {"Rauchmelder-Prüfung 2027", "Hausverwaltungen an die jährliche Prüfung erinnern.", 10, 5, 0, {}},
};

// "neu" stands twice, so a pick that treats the entries alike finds it in two of five cases.
const char* const States[] = {"neu", "neu", "in Bearbeitung", "Erfolg", "geschlossen"};

} // namespace

Task<> AddCampaigns(DemoData* data)
{
    Dice dice(1412);
    Batch batch(*data);
    // Both counters run on across the campaigns, so that each continues where the last one
    // stopped. With 20 customers, the first campaign takes indexes 0 to 13, the second 14 to 19
    // and then 0 and 1, the third 2 to 6.
    size_t nextCustomer = 0;
    size_t nextPerson = 0;
    for (const CampaignOf& defined : Campaigns) {
        const auto campaign = batch.New<KorvaneCampaign>();
        campaign->Name = defined.name;
        campaign->Description = defined.description;
        campaign->StartDate = data->WorkingDay(defined.startOffset);
        campaign->EndDate = campaign->StartDate.AddDays(60);
        // The links below need the campaign's id.
        co_await batch.Insert();

        std::vector<KorvaneCustomerPtr> customers;
        std::vector<KorvanePersonPtr> persons;
        // The check for an empty list also keeps the modulo below from dividing by zero.
        for (int count = 0; count < defined.customers && !data->customers.empty(); ++count) {
            customers.push_back(data->customers[nextCustomer++ % data->customers.size()]);
            const auto link = batch.New<KorvaneCustomer2Campaign>();
            link->CampaignId = campaign->Id;
            link->CustomerId = customers.back()->Id;
        }
        for (int count = 0; count < defined.persons && !data->persons.empty(); ++count) {
            persons.push_back(data->persons[nextPerson++ % data->persons.size()]);
            const auto link = batch.New<KorvanePerson2Campaign>();
            link->CampaignId = campaign->Id;
            link->PersonId = persons.back()->Id;
        }
        co_await batch.Insert();

        // Waves start 12 apart and last 15, so neighbours overlap by 3. The first campaign's waves
        // run from -25 to -10 and from -13 to 2, as offsets for WorkingDay.
        int waveStart = defined.startOffset;
        for (const char* name : defined.waves) {
            const auto wave = batch.New<KorvaneCampaignWave>();
            wave->CampaignId = campaign->Id;
            wave->Name = name;
            wave->Description = defined.description;
            wave->CustomerCount = int(customers.size());
            wave->PersonCount = int(persons.size());
            wave->CreateResponses = true;
            // The dispatcher must be set before this function runs, as the pointer is used
            // unchecked.
            wave->EmployeeId = data->dispatcher->Id;
            wave->StartDate = data->WorkingDay(waveStart);
            wave->EndDate = data->WorkingDay(waveStart + 15);
            wave->State = "Neu";
            co_await batch.Insert();
            // Makes the part that customers and persons share. The caller adds the id of the
            // member, which can still be done because the batch writes nothing before Insert.
            const auto respond = [&](const QString& who) {
                const auto response = batch.New<KorvaneCampaignReponse>();
                response->CampaignId = campaign->Id;
                response->WaveId = wave->Id;
                response->Description = QString(name) + who;
                response->EmployeeId = wave->EmployeeId;
                response->StartDate = wave->StartDate;
                // The upper limit of 15 matches the offset of the wave's EndDate; change the two
                // together.
                response->DueDate = data->WorkingDay(waveStart + dice.Between(3, 15));
                response->State = dice.Pick(States);
                return response;
            };
            for (const KorvaneCustomerPtr& customer : customers) {
                const auto response = respond(" / Kunde: " + customer->Name);
                response->CustomerId = customer->Id;
                response->FollowUp = response->DueDate;
            }
            for (const KorvanePersonPtr& person : persons) {
                const auto response = respond(" / Person: " + person->FirstName + " " + person->LastName);
                response->PersonId = person->Id;
                // A person's response carries "NEW" where a customer's keeps "neu". The other
                // states are the same for both.
                if (response->State == u"neu")
                    response->State = "NEW";
            }
            // The batch is local to this function, so responses still waiting in it at the end
            // would be lost.
            co_await batch.Insert();
            waveStart += 12;
        }
    }
}

} // namespace korvane::demo
