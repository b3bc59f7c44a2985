#pragma once

#include "store/Record.h"

namespace korvane {

/// A person taking part in a campaign.
class KorvanePerson2Campaign final : public Table
{
    RECORD(KorvanePerson2Campaign);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(int, CampaignId, Indexed);
    COLUMN(int, PersonId, Indexed);
};

} // namespace korvane
