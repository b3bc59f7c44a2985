#include "store/LoV.h"
#include "store/TableHelper.h"
#include "store/tables/orders/KorvaneOrderState.h"
#include "store/tables/staff/KorvaneColumnRights.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneGroup.h"
#include "store/tables/system/KorvaneListOfValues.h"

namespace korvane {

namespace {

struct StateSeed
{
    const char* baseEvent;
    const char* name;
    int sequence;
    const char* color;
};

// The order gives the ids of OrderStateId.
constexpr StateSeed StateSeeds[] = {
    {"NEW", "Neu", 0, "#FFf4f9f6"},
    {"PLANNED", "eingeplant", 16, "#FFa3f3e1"},
    {"CLEARANCE", "freigegeben", 32, "#FF63f08b"},
    {"SUBMITTED", "verschickt", 64, "#FF63f08b"},
    {"RECEIVED", "erhalten", 96, "#FFeff5a8"},
    {"ACCEPTED", "akzeptiert", 128, "#FFf5f807"},
    {"PROCESSING", "in Bearbeitung", 160, "#FFf1be0b"},
    {"BACKED", "zurückgeschickt", 192, "#FF9dd2f4"},
    {"PROCESSED", "verarbeitet", 224, "#FF0b68a2"},
    {"ONWAYTOCUSTOMER", "Anfahrt", 144, "#FF68685c"},
    {"STORNOREQUESTED", "Storno angefordert", 112, "#FF68685c"},
    {"STORNOANDPLANNEW", "neu einplanen", 120, "#FF68685c"},
    {"PENDING", "pending", 125, "#FF68685c"},
    {"FAILED", "Fehler", 126, "#FF68685c"},
    {"PP_REQUEST", "Anfrage", 256, "#FF90EE90"},
    {"PP_OFFER", "Angebot", 272, "#FF008000"},
    {"PP_ORDER", "Auftrag", 288, "#FFADD8E6"},
    {"PP_ORDERCONFIRMATION", "Auftragsbestätigung", 304, "#FF0000FF"},
    {"PP_FINISHED", "Abgeschlossen", 320, "#FFD3D3D3"},
    {"PP_DELETED", "gelöscht", 360, "#FFD3D3D3"},
    {"CLIENT_DELETED", "gelöscht", 380, "#FFD3D3D3"},
    {"SPLITORDER", "aufgeteilt", 400, "#FFFFA07A"},
    {"REJECTREQUESTED", "Zurückgewiesen", 420, "#FF68685c"},
};

/// Asks again for this one state, since a second client may be seeding as well.
Task<> CheckForOrderState(StateSeed seed)
{
    if (co_await Table::SelectFirst<KorvaneOrderState>(Where(&KorvaneOrderState::BaseEvent, seed.baseEvent)))
        co_return;
    KorvaneOrderState state;
    state.BaseEvent = seed.baseEvent;
    state.Name = seed.name;
    state.Sequence = QString::number(seed.sequence);
    state.HexColor = seed.color;
    co_await state.Insert();
}

} // namespace

std::optional<Records<KorvaneColumnRights>> Table::columnRights;

Task<> Table::ReadOrderStates()
{
    Records<KorvaneOrderState> states = co_await Select<KorvaneOrderState>();
    bool wasComplete = true;
    for (const StateSeed& seed : StateSeeds) {
        if (std::ranges::find(states, QString(seed.baseEvent), &KorvaneOrderState::BaseEvent) == states.end()) {
            wasComplete = false;
            co_await CheckForOrderState(seed);
        }
    }
    if (!wasComplete)
        states = co_await Select<KorvaneOrderState>();
    orderStates = std::move(states);
}

Task<> Table::ReadListOfValues()
{
    korvaneListOfValues = co_await Select<KorvaneListOfValues>();
}

Task<> Table::AddListOfValue(QString area, QString value)
{
    const auto entry = std::make_shared<KorvaneListOfValues>();
    entry->Area = area;
    entry->LanguageCode = "de";
    entry->Value = value;
    co_await entry->Insert();
    korvaneListOfValues.push_back(entry);
}

Task<> Table::ReadEmployees()
{
    korvaneEmployees = co_await Select<KorvaneEmployee>();
    TableHelper::korvaneGroup = co_await Select<KorvaneGroup>();
}

Task<> Table::ReadColumRights()
{
    columnRights = co_await Select<KorvaneColumnRights>();
}

void Table::ClearCaches()
{
    orderStates.clear();
    korvaneListOfValues.clear();
    korvaneEmployees.clear();
    TableHelper::korvaneGroup.clear();
    columnRights.reset();
    customTableDetails.clear();
    LogTables.clear();
    LoV::Clear();
}

} // namespace korvane
