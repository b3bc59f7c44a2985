#pragma once

#include "store/Record.h"

namespace korvane {

/// A view export definition.
class KorvaneExport final : public Table
{
    RECORD(KorvaneExport);

    COMMON_COLUMNS(KeyCaptions, DefaultField);
    COLUMN(QString, ObjectName, Header("table_objectname"));
    COLUMN(int, ObjectId, Header("table_objectnumber"));
    COLUMN(QString, Name, Header("table_name"), DefaultField);
    COLUMN(QString, ViewName, Header("table_viewname"));
    COLUMN(QString, FileName, Header("table_exportfilename"));
    COLUMN(QString, ReplicationObjectName, Header("table_replicationobjectname"));
    COLUMN(QString, ReplicationColumnName, Header("table_replicationcolumnname"));
    COLUMN(QString, ViewColumnName, Header("table_viewcolumnname"));
    COLUMN(bool, Released, Header("table_released"));
    COLUMN(QString, StoredProcedureName);
    COLUMN(QString, StoredProcedureParameterName);
};

} // namespace korvane
