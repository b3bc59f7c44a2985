/*
 * Keeps the fixed list of partner states, built at the first call and shared from then on, and
 * searches it by number.
 */
#include "store/PartnerOrderStates.h"

namespace korvane {

const std::vector<PartnerOrderState>& PartnerOrderStates::States()
{
    namespace color = QColorConstants::Svg;
    // The numbers are the values of OrderStateId, from PartnerRequest, 15, to PartnerDeleted, 20,
    // and have to agree with them.
    static const std::vector<PartnerOrderState> states{
        {15, "Anfrage", "PP_REQUEST", "alle Anfrage", color::green},
        {16, "Angebot", "PP_OFFER", "alle Angebote", color::yellow},
        {17, "Auftrag", "PP_ORDER", "alle Aufträge", color::steelblue},
        {18, "Auftragsbestätigung", "PP_ORDERCONFIRMATION", "alle Auftragsbestätigungen", color::lightsalmon},
        {19, "Ablage", "PP_FINISHED", "alle erledigten", color::lightgreen},
        {20, "gelöscht", "PP_DELETED", "alle gelöschten", color::wheat},
    };
    return states;
}

const PartnerOrderState* PartnerOrderStates::Find(int number)
{
    const auto found = std::ranges::find(States(), number, &PartnerOrderState::Number);
    // Points into the static list, so it stays valid and the caller must not delete it.
    return found == States().end() ? nullptr : &*found;
}

} // namespace korvane
