#pragma once

#include "store/Record.h"

namespace korvane {

/// A dashboard of a registered table.
class KorvaneTableMainDashboardMain final : public Table
{
    RECORD(KorvaneTableMainDashboardMain);

    COMMON_COLUMNS(ShortCaptions);
    COLUMN(int, TableMainId, Header("Tabellenident"));
    COLUMN(QString, DashboardName, Header("Name der Ansicht"));
};

} // namespace korvane
