#pragma once

#include "store/Record.h"

namespace korvane {

/// A module (page) allowed to a user.
class KorvaneModule2User final : public Table
{
    RECORD(KorvaneModule2User);

    COMMON_COLUMNS(ShortCaptions);
    COLUMN(QString, ModuleName, Header("Modulname"));
    COLUMN(int, UserId, Header("Benutzernummer"));
};

} // namespace korvane
