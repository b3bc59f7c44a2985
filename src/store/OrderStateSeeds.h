#pragma once

namespace korvane {

/// An order state as it is first inserted; users may rename and recolour it.
struct OrderStateSeed
{
    const char* baseEvent;
    const char* name;
    int sequence;
    const char* color;
};

/// The states that every database has. Their order gives the ids of OrderStateId.
inline constexpr OrderStateSeed OrderStateSeeds[] = {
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

} // namespace korvane
