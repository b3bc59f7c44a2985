#pragma once

#include "store/Record.h"

namespace korvane {

/// A response of a customer or person in a campaign wave.
class KorvaneCampaignReponse final : public Table
{
    RECORD(KorvaneCampaignReponse);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(int, CampaignId, Indexed, Header("Kampagnennummer"));
    COLUMN(int, WaveId, Indexed, Header("Wellennnummer"));
    COLUMN(QString, Description, Header("Beschreibung"));
    COLUMN(QString, Note, Header("Note"), Length(2000));
    COLUMN(int, CustomerId, Indexed, Header("Kundennummer"));
    COLUMN(int, PersonId, Indexed, Header("Personennummer"));
    COLUMN(int, EmployeeId, Indexed, Header("Mitarbeiternummer"));
    COLUMN(LocalTime, StartDate, Indexed, DateOnly, Header("Startdatum"));
    COLUMN(LocalTime, DueDate, Indexed, DateOnly, Header("Termin"));
    COLUMN(LocalTime, FollowUp, DateOnly);
    COLUMN(QString, State, Header("Status"));

    VIRTUAL_FIELD(QString, CustomerName, Header("Kundenname"), Seek("KorvaneCustomer", "CustomerId", "Name"));
    VIRTUAL_FIELD(QString, PersonName, Header("Personenname"), Seek("KorvanePerson", "PersonId", "LastName"));
    VIRTUAL_FIELD(QString, EmployeeName, Header("Mitarbeitername"), Seek("KorvaneEmployee", "EmployeeId", "LastName"));

    DERIVED_FIELD(QString, StateName);
};

} // namespace korvane
