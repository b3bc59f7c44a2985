#pragma once

#include "store/Record.h"

namespace korvane {

/// A customer taking part in a campaign.
class KorvaneCustomer2Campaign final : public Table
{
    RECORD(KorvaneCustomer2Campaign);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(int, CampaignId, Indexed);
    COLUMN(int, CustomerId, Indexed);

    VIRTUAL_FIELD(QString, Name);
    VIRTUAL_FIELD(QString, Zip);
    VIRTUAL_FIELD(QString, City);
};

} // namespace korvane
