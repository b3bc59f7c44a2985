#include "ui/grid/CellValue.h"

#include "core/Format.h"

#include <algorithm>

namespace korvane::grid {
namespace {

/// A double keeps 15 significant digits; a longer number, such as an account number, would change.
constexpr int ExactDigits = 15;

bool IsDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

/// Whether `count` digits stand at `at`; at least one where `count` is -1, up to the end.
bool HasDigits(QStringView text, qsizetype at, qsizetype count)
{
    if (count < 0)
        count = std::max<qsizetype>(text.size() - at, 0);
    if (count == 0 || at + count > text.size())
        return false;
    return std::all_of(text.begin() + at, text.begin() + at + count, IsDigit);
}

/// "2026-12-31", "2026-12-31T17:00", "2026-12-31 17:00:00" or "2026-12-31T17:00:00.250". Checked by hand: a list's
/// workbook asks this of every cell.
bool IsIsoTime(QStringView text)
{
    if (text.size() < 10 || !HasDigits(text, 0, 4) || text[4] != u'-' || !HasDigits(text, 5, 2) || text[7] != u'-' ||
        !HasDigits(text, 8, 2))
        return false;
    if (text.size() == 10)
        return true;
    if (text.size() < 16 || (text[10] != u'T' && text[10] != u' ') || !HasDigits(text, 11, 2) || text[13] != u':' ||
        !HasDigits(text, 14, 2))
        return false;
    if (text.size() == 16)
        return true;
    if (text.size() < 19 || text[16] != u':' || !HasDigits(text, 17, 2))
        return false;
    return text.size() == 19 || (text[19] == u'.' && HasDigits(text, 20, -1));
}

/// "-12.5", "0.25", "90": no leading zero, no sign but a minus, no exponent.
bool IsPlainNumber(QStringView text)
{
    qsizetype at = text.startsWith(u'-') ? 1 : 0;
    if (at == text.size() || !IsDigit(text[at]))
        return false;
    if (text[at] == u'0')
        ++at;
    else
        while (at < text.size() && IsDigit(text[at]))
            ++at;
    if (at == text.size())
        return true;
    return text[at] == u'.' && HasDigits(text, at + 1, -1);
}

} // namespace

CellValue CellValue::Read(const QString& stored)
{
    if (stored.isEmpty())
        return {};
    // Most texts begin with a letter, and need no closer look.
    if (!stored.front().isDigit() && stored.front() != u'-')
        return {Kind::Text};
    if (IsIsoTime(stored)) {
        if (const std::optional<LocalTime> time = LocalTime::Parse(QStringView(stored).left(19)))
            return {stored.size() == 10 ? Kind::Day : Kind::Time, 0, *time};
        return {Kind::Text};
    }
    if (IsPlainNumber(stored)) {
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
