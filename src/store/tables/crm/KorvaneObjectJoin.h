#pragma once

#include "core/Task.h"
#include "store/Record.h"

namespace korvane {

/// A link between two records of any tables. OriginalObjectName and OriginalObjectId say from which side it is seen.
class KorvaneObjectJoin final : public Table
{
    RECORD(KorvaneObjectJoin);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(int, CreatedByEmployeeId, After("CreatedBy"), Header("angelegt durch Mitarbeiter"));
    COLUMN(QString, ObjectName1, Indexed, Header("Objektname1"));
    COLUMN(int, ObjectId1, Indexed, Header("Objektnummer1"));
    COLUMN(QString, ObjectName2, Indexed, Header("Objektname2"));
    COLUMN(int, ObjectId2, Indexed, Header("Objektnummer2"));

    VIRTUAL_FIELD(QString, OriginalObjectName);
    VIRTUAL_FIELD(int, OriginalObjectId);
    VIRTUAL_FIELD(QString, EmployeeFullName);
    VIRTUAL_FIELD(QString, JoinObjectTitle, Initial(""));
    VIRTUAL_FIELD(QString, JoinObjectContent, Initial(""));
    VIRTUAL_FIELD(KorvaneActivityPtr, Activity);

    DERIVED_FIELD(QString, CreatedByEmployeeFullName);
    DERIVED_FIELD(QString, Column1);
    DERIVED_FIELD(int, ObjectIcon);
    DERIVED_FIELD(QString, JoinObjectName);
    DERIVED_FIELD(int, JoinObjectId);
    DERIVED_FIELD(bool, ActivityVisibilty);
    DERIVED_FIELD(QString, FormattedDate);
    DERIVED_FIELD(QString, MonthName);

    /// A link from the base record to another, dated now and signed by the user, as a timeline makes it.
    static KorvaneObjectJoinPtr From(const Table& base, const QString& objectName, int objectId);
    /// Inserts the record, and then the link from the base to it, which it returns. When the link is refused, the
    /// record goes again.
    static Task<KorvaneObjectJoinPtr> InsertLinked(TablePtr base, TablePtr record);
};

} // namespace korvane
