#pragma once

#include "store/RecordPtrs.h"

#include <QString>

namespace korvane {

/// An entry of a pick list or a shifter.
struct NamedItems
{
    int Id = 0;
    QString Name = {};
    QString TechnicalName = {};
    TablePtr TableObject = {};
};

} // namespace korvane
