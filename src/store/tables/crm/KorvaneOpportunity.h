#pragma once

#include "store/Record.h"

namespace korvane {

/// A sales opportunity.
class KorvaneOpportunity final : public Table
{
    RECORD(KorvaneOpportunity);

    COMMON_COLUMNS(ShortCaptions, DefaultField);
    COLUMN(QString, Name, Header("Name"), DefaultField);
    COLUMN(QString, Description, Header("Beschreibung"));
    COLUMN(int, CompanyId, Header("Mandant"));
    COLUMN(int, CustomerId, Header("Kundennummer"));
    COLUMN(int, PersonId, Header("Ansprechpartner"));
    COLUMN(int, EmployeeId, Header("Verantwortlich"));
    COLUMN(LocalTime, Planned, DateOnly, Header("Plandatum"));
    COLUMN(double, PlannedRevenue, Header("Planumsatz"));
    COLUMN(LocalTime, Closed, DateOnly, Header("Abschlußdatum"));
    COLUMN(double, Revenue, Header("Summe"));
    COLUMN(QString, PeriodType, Header("Wiederholung"));
    COLUMN(QString, State, Header("Status"), DefaultField, ShownAs("StateText"));
    COLUMN(QString, EmailAddress, Header("Email-Adresse"));
    COLUMN(QString, Phone, Header("Telefonnummer"));
    COLUMN(QString, MobilePhone, Header("Mobilnummer"));

    /// The text of `State`; an unknown code as it stands.
    DERIVED_FIELD(QString, StateText);

    /// The states by their codes, in the order in which they are offered.
    static const std::vector<std::pair<QString, QString>>& States();
};

} // namespace korvane
