#pragma once

#include "store/RecordPtrs.h"

#include <QColor>
#include <QFontMetrics>
#include <QString>

#include <random>

namespace korvane::board {

/// What the header of an employee's row says.
struct EmployeeCaption
{
    /// "Last First"
    QString name;
    /// The short name of the group, else the city.
    QString second;
    /// Short name, full name and place on three lines.
    QString tooltip;
    /// Works with a companion.
    bool withCompanion = false;

    static EmployeeCaption Of(const KorvaneEmployee& employee);

    /// The two lines in a width. A long name first moves the companion mark to the second line, then its first name.
    struct Lines
    {
        QString name;
        QString second;
        bool markBelow = false;
    };
    static constexpr int MarkRoom = 18;
    Lines Fitted(const QFontMetrics& strong, const QFontMetrics& small, int width) const;
};

/// The colours that the board's map gives its employees: random, but the same sequence after each `Reset`.
class NextColor
{
public:
    static QColor Next();
    static void Reset();

private:
    static std::mt19937& Generator();
};

} // namespace korvane::board
