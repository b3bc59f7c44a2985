#pragma once

#include "store/Record.h"

namespace korvane {

/// A form assigned to an order type.
class KorvaneOrderTypeForms final : public Table
{
    RECORD(KorvaneOrderTypeForms);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(int, OrderTypeId, Header("Auftragstypnummer"));
    COLUMN(int, FormId, Header("Formularnummer"));

    VIRTUAL_FIELD(KorvaneFormsPtr, KorvaneForm);
};

} // namespace korvane
