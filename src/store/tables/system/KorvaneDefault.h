#pragma once

#include "store/Record.h"

namespace korvane {

/// A row of any table reduced to three display texts, for the generic record pickers. It has no table.
class KorvaneDefault final : public Table
{
    RECORD(KorvaneDefault);

    ID_COLUMN();
    COLUMN(QString, Default1);
    COLUMN(QString, Default2);
    COLUMN(QString, Default3);
};

} // namespace korvane
