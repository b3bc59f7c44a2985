#include "geo/OfflineGeocoder.h"

#include "geo/PlaceNames.h"
#include "geo/Postcodes.h"
#include "geo/Towns.h"

#include <QRegularExpression>

namespace korvane {
namespace {

constexpr auto Germany = "DE";
/// A town of the list whose namesake in the postcode table lies farther than this is not told apart from it. The
/// largest towns reach some 25 km from their centre.
constexpr double TownWidthKm = 40;

FoundPosition Estimated(Position position)
{
    return {position, LookupOutcome::Found, true};
}

/// "Rheine Deutschland" is Rheine in Germany.
void SplitOffCountry(QString& city, QString& country)
{
    const QStringList words = city.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype count = std::min<qsizetype>(2, words.size() - 1); count > 0; --count) {
        const QString last = words.sliced(words.size() - count).join(u' ');
        // A single letter ends many a town's name, as in "Frankfurt a. M.".
        if (PlaceKey(last).size() > 1 && !CountryCode(last).isEmpty()) {
            country = last;
            city = words.first(words.size() - count).join(u' ');
            return;
        }
    }
}

/// Nothing when the list does not know the name.
std::optional<FoundPosition> FromTownList(const QString& city, const QString& country)
{
    const TownMatch match = Towns::Find(city, country);
    if (!match.town && !match.isAmbiguous)
        return std::nullopt;
    if (match.isAmbiguous)
        return FoundPosition{{}, LookupOutcome::CouldNotAsk};
    // The list holds the larger towns only, and a village of the same name may be meant just as well: one far from
    // the town, or one that lies apart from the other places of that name, wherever the town is.
    const std::shared_ptr<const Postcodes> postcodes = Postcodes::Installed();
    if (country == Germany && (postcodes->HasNamesakeFarFrom(PlaceKey(city), match.town->centre, TownWidthKm) ||
                               postcodes->NamesPlacesApart(PlaceKey(city))))
        return FoundPosition{{}, LookupOutcome::CouldNotAsk};
    return Estimated(match.town->centre);
}

} // namespace

AddressParts OfflineGeocoder::ReadAddress(const QString& text)
{
    static const QRegularExpression startsWithZip(R"(^(?:[A-Za-z]{1,3}-)?(\d{4,5})\b\s*(.*)$)");
    // Typed in one line, "Markt 1 48431 Rheine": five digits after the street are its postcode.
    static const QRegularExpression zipAfterStreet(R"(\s(?:[A-Za-z]{1,3}-)?(\d{5})\b\s*(.*)$)");
    static const QRegularExpression digit(R"(\d)");

    QStringList parts = text.split(u',');
    for (QString& part : parts)
        part = part.simplified();
    AddressParts address;
    if (parts.size() > 1 && !CountryCode(parts.back()).isEmpty())
        address.country = parts.takeLast();

    for (const QRegularExpression* zipAndCity : {&startsWithZip, &zipAfterStreet}) {
        for (qsizetype index = 0; index < parts.size(); ++index) {
            const QRegularExpressionMatch match = zipAndCity->match(parts[index]);
            if (!match.hasMatch())
                continue;
            address.zip = match.captured(1);
            QString city = match.captured(2);
            if (city.isEmpty() && index + 1 < parts.size())
                city = parts[index + 1];
            SplitOffCountry(city, address.country);
            address.cities = QStringList{city};
            return address;
        }
    }
    // Without a postcode, any part without a number may be the town, the last most likely.
    for (auto part = parts.crbegin(); part != parts.crend(); ++part) {
        if (!part->isEmpty() && !part->contains(digit))
            address.cities << *part;
    }
    return address;
}

FoundPosition OfflineGeocoder::Locate(const AddressParts& address)
{
    const QString zip = address.zip.trimmed();
    const bool namesTown =
        std::ranges::any_of(address.cities, [](const QString& city) { return !PlaceKey(city).isEmpty(); });
    if (zip.isEmpty() && !namesTown)
        return {};

    const QString country = CountryCode(address.country);
    if (country.isEmpty())
        return {{}, LookupOutcome::CouldNotAsk};
    if (country == Germany) {
        if (const std::optional<Position> place = Postcodes::Installed()->Locate(zip, address.cities.value(0)))
            return Estimated(*place);
    }
    for (const QString& city : address.cities) {
        if (const std::optional<FoundPosition> found = FromTownList(city, country))
            return *found;
    }
    return {{}, LookupOutcome::CouldNotAsk};
}

ZipCheck OfflineGeocoder::Check(const QString& zip, Position position)
{
    if (!IsOnEarth(position))
        return ZipCheck::NothingFound;
    return Postcodes::Installed()->Check(zip, position);
}

} // namespace korvane
