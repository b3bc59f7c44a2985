/*
 * Turns TimeParts into text and back. ToTimePartsInfo writes pairs of name and quarters joined by
 * @, with a decimal comma, and ParseTimePartsInfo reads that form again. Both rely on one table of
 * names, whose positions are the numeric values of TimeTypeEnum. HoursAndMinutes serves the
 * readable form in ToString.
 */
#include "store/TimeParts.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace korvane {

namespace {

// The order must follow TimeTypeEnum, as positions are cast to the enum and back. A renamed entry
// would no longer be recognised in texts written before.
constexpr std::array<QStringView, 8> TypeNames{u"TimeTo",      u"WorkingTime",   u"CommuteTime", u"TimeToHome",
                                               u"NormalNight", u"OverNightStay", u"FreeTime",    u"WeekEnd"};

} // namespace

QString TimeParts::ToString() const
{
    return HoursAndMinutes(static_cast<int>(QuarterCount * MinutesPerQuarter)) + "  " + TimeTypeName(TimeType);
}

QString TimeTypeName(TimeTypeEnum type)
{
    return TypeNames.at(static_cast<std::size_t>(type)).toString();
}

QString ToTimePartsInfo(std::span<const TimeParts> parts)
{
    QStringList pieces;
    // For example, 2.5 quarters of the first type give TimeTo:2,5.
    for (const TimeParts& part : parts)
        pieces << TimeTypeName(part.TimeType) + u':' + QString::number(part.QuarterCount, 'g', 15).replace(u'.', u',');
    return pieces.isEmpty() ? QString("") : pieces.join(u'@');
}

std::vector<TimeParts> ParseTimePartsInfo(const QString& info)
{
    std::vector<TimeParts> parts;
    for (const QStringView piece : QStringView(info).split(u'@', Qt::SkipEmptyParts)) {
        const auto halves = piece.split(u':');
        const auto name = std::ranges::find(TypeNames, halves.first());
        bool isNumber = false;
        const double quarters = halves.last().toString().replace(u',', u'.').toDouble(&isNumber);
        // A piece with a missing half, an unknown name or an unreadable number is skipped without
        // a report.
        if (halves.size() == 2 && name != TypeNames.end() && isNumber)
            parts.push_back({static_cast<TimeTypeEnum>(name - TypeNames.begin()), quarters});
    }
    return parts;
}

QString HoursAndMinutes(int minutes)
{
    // The sign is written apart, since -30 / 60 is 0 and would lose it: -30 gives -0:30 and -90
    // gives -1:30.
    return QString::asprintf("%s%d:%02d", minutes < 0 ? "-" : "", std::abs(minutes / 60), std::abs(minutes % 60));
}

} // namespace korvane
