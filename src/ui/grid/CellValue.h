#pragma once

#include "core/LocalTime.h"

#include <QString>

namespace korvane::grid {

/// What the stored text of a cell holds, in the form in which the server writes it: a time ("2026-12-31T17:00:00"), a
/// day ("2026-12-31"), a number ("-12.5"), or else text. A number with a leading zero, such as the postcode "01067",
/// or with more digits than a double keeps, is text.
struct CellValue
{
    enum class Kind { Empty, Text, Number, Day, Time };

    Kind kind = Kind::Empty;
    double number = 0;
    LocalTime time;

    static CellValue Read(const QString& stored);
    /// As the screen shows it: times and days in German, anything else as it stands.
    static QString DisplayText(const QString& stored);
};

} // namespace korvane::grid
