#pragma once

#include "store/Record.h"

namespace korvane {

/// A wave of a campaign.
class KorvaneCampaignWave final : public Table
{
    RECORD(KorvaneCampaignWave);

    COMMON_COLUMNS(KeyCaptions.WithModifiedBy("table_modifiedby"));
    COLUMN(int, CampaignId, Indexed, Header("Kampagnennummer"));
    COLUMN(QString, Name, Header("table_name"));
    COLUMN(QString, Description, Header("table_description"));
    COLUMN(int, CustomerCount, Header("Anzahl Kunden"));
    COLUMN(int, PersonCount, Header("Anzahl Personen"));
    COLUMN(bool, CreateActivities, Header("Aktivitäten erzeugen"));
    COLUMN(bool, CreateResponses, Header("Reaktionen erzeugen"));
    COLUMN(int, EmployeeId, Header("table_employeeid"));
    COLUMN(LocalTime, StartDate, DateOnly, Header("table_start"));
    COLUMN(LocalTime, EndDate, DateOnly, Header("table_end"));
    COLUMN(QString, State);
};

} // namespace korvane
