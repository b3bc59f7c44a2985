#pragma once

#include "store/Record.h"

namespace korvane {

/// A marketing campaign.
class KorvaneCampaign final : public Table
{
    RECORD(KorvaneCampaign);

    COMMON_COLUMNS(KeyCaptions.WithModifiedBy("table_modifiedby"), DefaultField);
    COLUMN(int, CompanyId, Header("table_company"));
    COLUMN(QString, Name, Header("table_name"), DefaultField);
    COLUMN(QString, Description, Header("table_description"));
    COLUMN(LocalTime, StartDate, DateOnly, Header("table_start"));
    COLUMN(LocalTime, EndDate, DateOnly, Header("table_end"));
};

} // namespace korvane
