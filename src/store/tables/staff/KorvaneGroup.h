#pragma once

#include "store/Record.h"

namespace korvane {

/// An employee group with its server directories.
class KorvaneGroup final : public Table
{
    RECORD(KorvaneGroup);

    COMMON_COLUMNS(KeyCaptions, DefaultField);
    COLUMN(int, CompanyId, Header("table_company"));
    COLUMN(int, IsSubcontractor, Header("table_issubcontractor"));
    COLUMN(QString, GroupName, Header("table_groupname"), DefaultField);
    COLUMN(QString, ShortGroupName, Header("table_shortgroupname"), DefaultField);
    COLUMN(QString, Description, Header("table_description"));
    COLUMN(QString, BaseDirectory);
    COLUMN(QString, ReceiveDirectory);
    COLUMN(QString, FileSyncDirectory);
    COLUMN(int, AlowSync, Header("table_allowsync"));
    COLUMN(QString, SourceView, Header("table_sourceview"));
    COLUMN(QString, GroupType, Header("table_grouptype"));
    COLUMN(QString, HomeForm);
};

} // namespace korvane
