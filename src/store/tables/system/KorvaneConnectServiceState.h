#pragma once

#include "store/Record.h"

namespace korvane {

/// The state text of the server's connection service.
class KorvaneConnectServiceState final : public Table
{
    RECORD(KorvaneConnectServiceState);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(QString, StateText);
};

} // namespace korvane
