#pragma once

#include "store/Record.h"

namespace korvane {

/// A person linked to a customer in a role.
class KorvanePerson2Customer final : public Table
{
    RECORD(KorvanePerson2Customer);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(int, PersonId, Indexed, Header("Personennummer"));
    COLUMN(int, CustomerId, Indexed, Header("Kundennummer"));
    COLUMN(QString, Role);
};

} // namespace korvane
