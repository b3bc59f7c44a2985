#pragma once

#include "store/Record.h"

namespace korvane {

/// An activity of the customer relations (type, state, responsible employee, due date, customer, period).
class KorvaneActivity final : public Table
{
    RECORD(KorvaneActivity);

    COMMON_COLUMNS(KeyCaptions, DefaultField);
    COLUMN(QString, TypeName, Header("Aktivitätstyp"));
    COLUMN(QString, StateName, Header("Status"));
    COLUMN(QString, Name, Header("Name"), DefaultField);
    COLUMN(QString, Description, Header("Beschreibung"), Length(2000));
    COLUMN(int, EmployeeId, Header("Verantwortlich"), RelationTable("KorvaneEmployee"));
    COLUMN(int, CreatedByEmployeeId, Header("angelegt durch Mitarbeiter"), RelationTable("KorvaneEmployee"));
    COLUMN(LocalTime, DueDate, Header("Termin"));
    COLUMN(int, CustomerId, Header("Primärkunde"));
    COLUMN(QString, CustomerName, Header("Kundenname"));
    COLUMN(QString, CustomerCity, Header("Kundenstadt"));
    COLUMN(LocalTime, StartDateTime, Header("Start"), DefaultField);
    COLUMN(LocalTime, EndDateTime, Header("Ende"), DefaultField);

    VIRTUAL_FIELD(std::vector<KorvaneActivityAssignmentPtr>, Assignments);

    DERIVED_FIELD(QString, TypeDisplayName);
    DERIVED_FIELD(QString, StateDisplayName);
    DERIVED_FIELD(KorvaneEmployeePtr, korvaneEmployee);

    /// A new activity about the record, of the signed-in employee, due now and open for 90 days. When the record is a
    /// customer, it is the primary customer.
    static KorvaneActivityPtr About(const Table& record);
};

} // namespace korvane
