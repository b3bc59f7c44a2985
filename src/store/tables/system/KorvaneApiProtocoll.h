#pragma once

#include "store/Record.h"

namespace korvane {

/// A logged command of the programming interface.
class KorvaneApiProtocoll final : public Table
{
    RECORD(KorvaneApiProtocoll);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(QString, CommandType);
    COLUMN(QString, CommandText, Length(5000));
    COLUMN(QString, CommandResult, Length(1000));
};

} // namespace korvane
