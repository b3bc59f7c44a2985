#pragma once

#include "store/Record.h"

namespace korvane {

/// A stored automatic-planning run.
class KorvaneSimulation final : public Table
{
    RECORD(KorvaneSimulation);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(int, CompanyId);
    COLUMN(int, OwnerId);
    COLUMN(QString, Note);
    COLUMN(int, State);
};

} // namespace korvane
