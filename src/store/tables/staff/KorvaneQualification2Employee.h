#pragma once

#include "store/Record.h"

namespace korvane {

/// A qualification held by an employee.
class KorvaneQualification2Employee final : public Table
{
    RECORD(KorvaneQualification2Employee);

    COMMON_COLUMNS(ShortCaptions);
    COLUMN(int, QualificationId, Header("Qualifikationsnummer"));
    COLUMN(int, EmployeeId, Header("Mitarbeiternummer"));
};

} // namespace korvane
