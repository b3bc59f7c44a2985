#pragma once

#include "store/Record.h"

namespace korvane {

/// A skill that an order can ask for and an employee can have.
class KorvaneQualification final : public Table
{
    RECORD(KorvaneQualification);

    COMMON_COLUMNS(KeyCaptions.WithModifiedBy("table_lastmodified"), DefaultField);
    COLUMN(QString, Name, Header("table_name"), DefaultField);
    COLUMN(QString, Description, Header("table_description"));

    PICKER_COLUMNS("Name", "Description", "");
};

} // namespace korvane
