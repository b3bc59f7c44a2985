#pragma once

#include "store/Record.h"

namespace korvane {

/// A module (page) allowed to a role.
class KorvaneModule2Role final : public Table
{
    RECORD(KorvaneModule2Role);

    COMMON_COLUMNS(ShortCaptions);
    COLUMN(QString, ModuleName, Header("Modulname"));
    COLUMN(int, RoleId, Header("Rollennummer"));
};

} // namespace korvane
