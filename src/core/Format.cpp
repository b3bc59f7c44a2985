#include "core/Format.h"

#include <QCollator>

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
