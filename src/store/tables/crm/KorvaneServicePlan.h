#pragma once

#include "store/Record.h"

namespace korvane {

/// A service plan with its interval definition.
class KorvaneServicePlan final : public Table
{
    RECORD(KorvaneServicePlan);

    COMMON_COLUMNS(KeyCaptions, DefaultField);
    COLUMN(int, CompanyId);
    COLUMN(QString, Name, Header("table_name"), DefaultField);
    COLUMN(QString, IntervalUnitType);
    COLUMN(QString, PlanXml, XmlDocument);
};

} // namespace korvane
