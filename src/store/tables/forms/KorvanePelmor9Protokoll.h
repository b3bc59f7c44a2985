#pragma once

#include "store/Record.h"

namespace korvane {

/// A log of form files exchanged with the older mobile client generation.
class KorvanePelmor9Protokoll final : public Table
{
    RECORD(KorvanePelmor9Protokoll);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(LocalTime, SendDateServer);
    COLUMN(LocalTime, ReceiveDateServer);
    COLUMN(QString, EmployeeShortName);
    COLUMN(QString, KorId);
    COLUMN(QString, FormName);
    COLUMN(QString, ClientFolder);
    COLUMN(LocalTime, ClientFolderDateTime);
};

} // namespace korvane
