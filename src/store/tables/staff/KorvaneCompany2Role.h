#pragma once

#include "store/Record.h"

namespace korvane {

/// A company visible to a role.
class KorvaneCompany2Role final : public Table
{
    RECORD(KorvaneCompany2Role);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(int, RoleId);
    COLUMN(int, CompanyId);
};

} // namespace korvane
