/*
 * Converts dates, times and numbers to and from German text, and compares texts by German rules.
 * The parsers check the form with a pattern or a number conversion first and report unusable text
 * through an invalid or empty result.
 */
#include "core/Format.h"

#include <QCollator>
#include <QRegularExpression>

#include <cmath>

namespace korvane {

const QLocale& German()
{
    static const QLocale german(QLocale::German, QLocale::Germany);
    return german;
}

QString FormatDate(LocalTime time)
{
    return QString::asprintf("%02d.%02d.%04d", time.Day(), time.Month(), time.Year());
}

QString FormatTime(LocalTime time)
{
    return FormatMinutes(time.MinuteOfDay());
}

QString FormatDateTime(LocalTime time)
{
    return FormatDate(time) + u' ' + FormatTime(time);
}

QString FormatTimeStamp(LocalTime time)
{
    return FormatDateTime(time) + QString::asprintf(":%02d", time.Second());
}

QString FormatMinutes(int minutes)
{
    // The sign is written separately because the division loses it below one hour: -30 / 60 is 0,
    // yet the result is "-00:30".
    return QString::asprintf("%s%02d:%02d", minutes < 0 ? "-" : "", std::abs(minutes / 60), std::abs(minutes % 60));
}

QString CountOf(qlonglong count, const QString& one, const QString& many)
{
    return German().toString(count) + u' ' + (count == 1 ? one : many);
}

QDate ParseDate(QStringView text)
{
    static const QRegularExpression date(R"(^\s*(\d{1,2})\.(\d{1,2})(?:\.(\d{2}|\d{4})?)?\s*$)");
    const QRegularExpressionMatch match = date.match(text.toString());
    if (!match.hasMatch())
        return {};
    const QString year = match.captured(3);
    // Two-digit years below 50 belong to 2000, the others to 1900: "49" is 2049, "50" is 1950.
    // Four digits are taken as they are.
    const int century = year.size() == 2 ? (year.toInt() < 50 ? 2000 : 1900) : 0;
    // Days that do not exist, such as "31.2.", pass the pattern but give an invalid QDate.
    return {year.isEmpty() ? LocalTime::Now().Year() : century + year.toInt(), match.captured(2).toInt(),
            match.captured(1).toInt()};
}

QTime ParseTime(QStringView text)
{
    // Without a separator the last two digits are the minutes: "830" is 8:30. Missing minutes
    // count as 0, and "25:00" matches but gives an invalid QTime.
    static const QRegularExpression time(R"(^\s*(\d{1,2})[:.]?(\d{2})?\s*$)");
    const QRegularExpressionMatch match = time.match(text.toString());
    return match.hasMatch() ? QTime(match.captured(1).toInt(), match.captured(2).toInt()) : QTime();
}

QString FormatNumber(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest).replace(u'.', u',');
}

QString FormatNumber(double value, int decimals)
{
    return German().toString(value, 'f', decimals);
}

QString FormatPattern(double value, QStringView pattern)
{
    const qsizetype point = pattern.indexOf(u'.');
    const QStringView whole = point < 0 ? pattern : pattern.first(point);
    const QStringView fraction = point < 0 ? QStringView() : pattern.sliced(point + 1);
    const qsizetype firstZero = whole.indexOf(u'0');
    // Every place from the first "0" up to the point is filled, so "0#" asks for two digits.
    const qsizetype leastWhole = firstZero < 0 ? 0 : whole.size() - firstZero;
    const qsizetype decimals = fraction.size();
    const qsizetype leastDecimals = fraction.lastIndexOf(u'0') + 1;

    // Rounds once, on the number scaled to an integer, so that a carry reaches the whole part:
    // 9.996 with two decimals becomes 1000 and then "10" and "00".
    const double scaled = std::nearbyint(std::abs(value) * std::pow(10.0, double(decimals)));
    const QString digits =
        QString::number(std::isfinite(scaled) ? scaled : 0, 'f', 0).rightJustified(decimals + 1, u'0');
    QString wholeDigits = digits.first(digits.size() - decimals);
    QString decimalDigits = digits.last(decimals);
    while (!wholeDigits.isEmpty() && wholeDigits.front() == u'0')
        wholeDigits.remove(0, 1);
    wholeDigits = wholeDigits.rightJustified(leastWhole, u'0');
    while (decimalDigits.size() > leastDecimals && decimalDigits.back() == u'0')
        decimalDigits.chop(1);
    // A negative value that rounds to zero gets no minus sign, and one that is not finite is
    // written as zero.
    const bool isZero = scaled == 0 || !std::isfinite(scaled);
    return (value < 0 && !isZero ? "-" : "") + wholeDigits + (decimalDigits.isEmpty() ? "" : "," + decimalDigits);
}

std::optional<double> ParseNumber(QStringView text)
{
    QString plain = text.toString();
    // Points are group separators only if there is a comma: "1.234,5" is 1234.5, but "1.234" is
    // 1.234.
    if (plain.contains(u','))
        plain.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

int CompareGerman(QStringView left, QStringView right)
{
    // Each thread builds its own collator at its first call and then reuses it.
    thread_local const QCollator collator = [] {
        QCollator german(German());
        german.setCaseSensitivity(Qt::CaseInsensitive);
        return german;
    }();
    return collator.compare(left, right);
}

} // namespace korvane
