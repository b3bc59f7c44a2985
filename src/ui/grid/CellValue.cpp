#include "ui/grid/CellValue.h"

#include "core/Format.h"

#include <QRegularExpression>

namespace korvane::grid {
namespace {

/// A double keeps 15 significant digits; a longer number, such as an account number, would change.
constexpr int ExactDigits = 15;

} // namespace

CellValue CellValue::Read(const QString& stored)
{
    if (stored.isEmpty())
        return {};
    // Most texts begin with a letter, and need no closer look.
    if (!stored.front().isDigit() && stored.front() != u'-')
        return {Kind::Text};
    static const QRegularExpression isoTime(R"(^\d{4}-\d\d-\d\d([T ]\d\d:\d\d(:\d\d(\.\d+)?)?)?$)");
    if (isoTime.match(stored).hasMatch()) {
        if (const std::optional<LocalTime> time = LocalTime::Parse(QStringView(stored).left(19)))
            return {stored.size() == 10 ? Kind::Day : Kind::Time, 0, *time};
        return {Kind::Text};
    }
    static const QRegularExpression number(R"(^-?(0|[1-9]\d*)(\.\d+)?$)");
    if (number.match(stored).hasMatch()) {
        qsizetype digits = 0;
        for (const QChar character : stored)
            digits += character.isDigit() ? 1 : 0;
        bool read = false;
        const double value = stored.toDouble(&read);
        if (read && digits <= ExactDigits)
            return {Kind::Number, value};
    }
    return {Kind::Text};
}

QString CellValue::DisplayText(const QString& stored)
{
    const CellValue value = Read(stored);
    if (value.kind == Kind::Day)
        return FormatDate(value.time);
    if (value.kind == Kind::Time)
        return FormatDateTime(value.time);
    return stored;
}

} // namespace korvane::grid
