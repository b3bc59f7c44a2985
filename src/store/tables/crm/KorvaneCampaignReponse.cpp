#include "store/tables/crm/KorvaneCampaignReponse.h"

namespace korvane {

QString KorvaneCampaignReponse::StateName() const
{
    static const QHash<QString, QString> names{
        {"NEW", "neu"}, {"FOLLOWUP", "Wiedervorlage"}, {"CLOSED", "Erledigt"}, {"SUCCESS", "Erfolg"}};
    return names.value(State, "undefiniert");
}

} // namespace korvane
