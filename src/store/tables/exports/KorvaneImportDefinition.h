/*
 * Declares the stored description of an import: the company and table it names and up to five
 * jobs. Job1 to Job5 and IsAutomatic1 to IsAutomatic5 are matched by number alone, so another job
 * slot means extending both groups.
 */
#pragma once

#include "store/Record.h"

namespace korvane {

/// An import definition with up to five server jobs.
class KorvaneImportDefinition final : public Table
{
    RECORD(KorvaneImportDefinition);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(int, CompanyId, Header("Mandant"));
    COLUMN(QString, Name, Header("Name"));
    COLUMN(QString, TableName, Header("Tabellenname"));
    COLUMN(QString, Job1, Header("1. Job"));
    COLUMN(QString, Job2, Header("2. Job"));
    COLUMN(QString, Job3, Header("3. Job"));
    COLUMN(QString, Job4, Header("4. Job"));
    COLUMN(QString, Job5, Header("5. Job"));
    COLUMN(bool, IsAutomatic1);
    COLUMN(bool, IsAutomatic2);
    COLUMN(bool, IsAutomatic3);
    COLUMN(bool, IsAutomatic4);
    COLUMN(bool, IsAutomatic5);
};

} // namespace korvane
