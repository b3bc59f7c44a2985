#include "store/tables/crm/KorvaneOpportunity.h"

namespace korvane {

const std::vector<std::pair<QString, QString>>& KorvaneOpportunity::States()
{
    static const std::vector<std::pair<QString, QString>> states{{"UNKNOWN", "unbekannt"},
                                                                 {"NEW", "Neu"},
                                                                 {"VISION", "bergründeter Verdacht"},
                                                                 {"PRENEGOTIATION", "Vorverhandlung"},
                                                                 {"NEGOTIATION", "Verhandlung"},
                                                                 {"WON", "Gewonnen"},
                                                                 {"LOST", "Verloren"},
                                                                 {"CLOSED", "Eingestellt"},
                                                                 {"LATER", "Zurückgestellt"}};
    return states;
}

QString KorvaneOpportunity::StateText() const
{
    const auto& states = States();
    const auto found = std::ranges::find(states, State, &std::pair<QString, QString>::first);
    return found == states.end() ? State : found->second;
}

} // namespace korvane
