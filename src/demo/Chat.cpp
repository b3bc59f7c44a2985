/*
 * Writes a short chat between technicians and the dispatcher about past visits. It narrows a copy
 * of the visits to those before today, spreads the exchanges over the end of that list and inserts
 * the messages together. The visit's technician asks and the dispatcher answers, and both messages
 * of an answered exchange are accepted by the one who received them. Visits need their order and
 * employee filled in, since both are dereferenced.
 */
#include "demo/Batch.h"
#include "demo/Dice.h"
#include "demo/Subjects.h"
#include "store/tables/crm/KorvaneChat.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"

namespace korvane::demo {

namespace {

/// What a technician wrote about a visit, and what the office answered; no answer yet where that is null.
struct Exchange
{
    const char* question;
    const char* answer;
};

constexpr Exchange Exchanges[] = {
    {"Der Technikraum ist abgeschlossen, und hier öffnet niemand.",
     "Ich habe angerufen: in zehn Minuten kommt jemand."},
    {"Das Ersatzteil passt nicht, ich brauche die neuere Ausführung.", "Ist bestellt und liegt morgen früh im Lager."},
    {"Es dauert etwa eine halbe Stunde länger als geplant.", "Danke, ich sage dem nächsten Kunden Bescheid."},
    {"Alles erledigt. Der Kunde möchte ein Angebot für einen Wartungsvertrag.",
     "Prima, ich gebe es an Herrn Wattkamp weiter."},
    {"Geht der Einsatz auf Gewährleistung? Der Kunde fragt danach.", nullptr},
    {"Die Anlage läuft wieder, sollte aber in vier Wochen noch einmal geprüft werden.", nullptr},
};

KorvaneChatPtr NewMessage(Batch& batch, Dice& dice, const KorvaneOrders& order, const KorvaneEmployee& sender,
                          LocalTime time, const QString& text)
{
    const auto message = batch.New<KorvaneChat>();
    message->Created = time;
    message->guidId = dice.Guid();
    message->ObjectName = order.Info().Name();
    message->ObjectId = order.Id;
    message->ObjectDescription = order.OrderNumber;
    message->SenderEmployee = sender.Id;
    message->SenderEmployeeName = sender.FullName();
    message->ChatText = text;
    return message;
}

// Works out the time of acceptance from Created, so that must be set first.
void Accept(KorvaneChat& message, const KorvaneEmployee& reader)
{
    message.Accepted = true;
    message.AcceptedDate = message.Created.AddMinutes(2);
    message.AcceptedBy = reader.Id;
    message.AcceptedByName = reader.FullName();
}

} // namespace

Task<> AddChat(DemoData* data)
{
    Dice dice(4);
    Batch batch(*data);
    // This is a copy, because the erase below must not remove visits from the shared data.
    std::vector<KorvaneOrderItemPtr> visits = data->visits;
    std::erase_if(visits, [&](const KorvaneOrderItemPtr& visit) { return visit->StartDateTime >= data->today; });

    // The latest visits get the messages, every third one so that they come from different people.
    auto index = std::ssize(visits) - 3 * std::ssize(Exchanges);
    for (const Exchange& exchange : Exchanges) {
        // The index counts from 1 and is signed, so it can start below zero when visits are few.
        // With 30 visits it starts at 12 and the six exchanges take 15, 18 and so on to 30, the
        // last visit. With 10 it starts at -8, the first two exchanges are skipped and the third
        // takes visit 1.
        if ((index += 3) < 1)
            continue;
        const KorvaneOrderItem& visit = *visits[index - 1];
        const LocalTime time = visit.CustomerStartDateTime().AddMinutes(dice.Between(5, 40));
        const auto question = NewMessage(batch, dice, *visit.Order, *visit.Employee, time, exchange.question);
        // A question without an answer also stays unaccepted.
        if (exchange.answer) {
            Accept(*question, *data->dispatcher);
            // For a question at 9:00, the dispatcher accepts it at 9:02 and answers at 9:06, and
            // the technician accepts the answer at 9:08.
            Accept(*NewMessage(batch, dice, *visit.Order, *data->dispatcher, time.AddMinutes(6), exchange.answer),
                   *visit.Employee);
        }
    }
    co_await batch.Insert();
}

} // namespace korvane::demo
