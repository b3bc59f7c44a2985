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
    return QString::asprintf("%s%02d:%02d", minutes < 0 ? "-" : "", std::abs(minutes / 60), std::abs(minutes % 60));
}

QDate ParseDate(QStringView text)
{
    static const QRegularExpression date(R"(^\s*(\d{1,2})\.(\d{1,2})(?:\.(\d{2}|\d{4})?)?\s*$)");
    const QRegularExpressionMatch match = date.match(text.toString());
    if (!match.hasMatch())
        return {};
    const QString year = match.captured(3);
    const int century = year.size() == 2 ? (year.toInt() < 50 ? 2000 : 1900) : 0;
    return {year.isEmpty() ? LocalTime::Now().Year() : century + year.toInt(), match.captured(2).toInt(),
            match.captured(1).toInt()};
}

QTime ParseTime(QStringView text)
{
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

std::optional<double> ParseNumber(QStringView text)
{
    QString plain = text.toString();
    if (plain.contains(u','))
        plain.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

int CompareGerman(QStringView left, QStringView right)
{
    thread_local const QCollator collator = [] {
        QCollator german(German());
        german.setCaseSensitivity(Qt::CaseInsensitive);
        return german;
    }();
    return collator.compare(left, right);
}

} // namespace korvane
