/*
 * Finds positions for addresses and compares a position's postcode with a given one. With a
 * geocoding address set, lookups go through Ask, which answers from memory or waits its turn,
 * sends the request and checks the reply; without one, OfflineGeocoder answers in the background.
 * Between the helpers, an empty optional means no usable answer and an empty list means no hit,
 * and callers must keep the two apart. The next turn and the remembered answers are statics
 * without a lock, so calls belong on one thread.
 */
#include "geo/Geocoder.h"

#include "core/Log.h"
#include "geo/MapService.h"
#include "geo/OfflineGeocoder.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace korvane {
namespace {

/// Around the point near which the service prefers its answers, 52° north and 7° east.
constexpr auto BoxAroundHint = "4,54,10,50";
constexpr std::chrono::seconds Pace(1);

/// Shared servers allow one request a second.
Task<> WaitForTurn()
{
    using Clock = std::chrono::steady_clock;
    static Clock::time_point nextTurn;

    // The slot is claimed before the wait, so callers that arrive together line up: with an
    // unscaled pace, three calls at 0 s get their turns at 0, 1 and 2 s.
    const Clock::time_point turn = std::max(Clock::now(), nextTurn);
    nextTurn = turn + ScaledDelay(Pace);
    const Deferred<> due;
    // Rounded up, because a wait cut to whole milliseconds would end before the turn. The clock
    // has moved on since turn was set, so the difference can be negative and is raised to zero.
    QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(std::max(turn - Clock::now(), Clock::duration())),
                       Qt::PreciseTimer, [due] { due.Resolve(); });
    return due.Result();
}

bool IsHit(const QJsonValue& value)
{
    return value["lat"].isString() && value["lon"].isString();
}

/// The places in an answer, or nothing if it is not one. A search gives a list, a reverse lookup one place or an error.
std::optional<QJsonArray> ReadPlaces(const MapService::Answer& answer)
{
    if (answer.status != 200)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(answer.body);
    // This error comes with status 200 and means that nothing was found there, so it must not
    // count as an outage.
    if (document["error"] == "Unable to geocode")
        return QJsonArray();
    // A body that is not JSON ends up as one empty object, which IsHit rejects; an empty list
    // passes and means no hit.
    const QJsonArray places = document.isArray() ? document.array() : QJsonArray{document.object()};
    return std::all_of(places.begin(), places.end(), IsHit) ? std::optional(places) : std::nullopt;
}

Task<std::optional<QJsonArray>> Ask(QString path, QString query)
{
    // Keyed by the whole URL, so a changed server address asks anew. Empty lists are kept too, but
    // failures are not, so a later call tries again.
    static QHash<QUrl, QJsonArray> known;

    const QUrl url = MapService::Geocoding.Url(path, query);
    if (known.contains(url))
        co_return known[url];

    co_await WaitForTurn();
    const MapService::Answer answer = co_await MapService::Get(url);
    const std::optional<QJsonArray> places = ReadPlaces(answer);
    if (places)
        known.insert(url, *places);
    else
        Log::LogError(QString("Geocoder: keine brauchbare Antwort (Status %1)").arg(answer.status));
    co_return places;
}

bool NamesAnything(const QString& text)
{
    return std::ranges::any_of(text, [](QChar character) { return character.isLetterOrNumber(); });
}

Task<std::optional<QJsonArray>> Search(QString text)
{
    // The service refuses an empty question, which would look like an outage.
    if (!NamesAnything(text))
        co_return QJsonArray();
    // Encoding keeps an & or # in the text from cutting the question short. ZipOf relies on the
    // address details.
    co_return co_await Ask("search",
                           "q=" + QString::fromLatin1(QUrl::toPercentEncoding(text)) +
                               "&format=jsonv2&addressdetails=1&limit=3&accept-language=de&viewbox=" + BoxAroundHint);
}

FoundPosition PositionOf(const QJsonValue& place)
{
    return {{place["lat"].toString().toDouble(), place["lon"].toString().toDouble()}, LookupOutcome::Found};
}

QString ZipOf(const QJsonValue& place)
{
    return place["address"]["postcode"].toString();
}

} // namespace

Task<FoundPosition> Geocoder::GetPosition(QString address)
{
    // Locate may have to unpack and read the postcode table, which would hold up the calling
    // thread.
    if (!MapService::Geocoding.IsConfigured())
        co_return co_await RunInBackground(
            [address] { return OfflineGeocoder::Locate(OfflineGeocoder::ReadAddress(address)); });

    const std::optional<QJsonArray> places = co_await Search(address);
    if (!places)
        co_return {{}, LookupOutcome::CouldNotAsk};
    co_return places->isEmpty() ? FoundPosition() : PositionOf(places->first());
}

Task<FoundPosition> Geocoder::GetPosition(QString street, QString zip, QString city, QString country)
{
    if (!MapService::Geocoding.IsConfigured())
        co_return co_await RunInBackground(
            [zip, city, country] { return OfflineGeocoder::Locate({zip, {city}, country}); });

    const std::optional<QJsonArray> places = co_await Search(street + ", " + zip + " " + city + ", " + country);
    if (!places)
        co_return {{}, LookupOutcome::CouldNotAsk};
    // Stays NothingFound unless a postcode matches. Later matches overwrite earlier ones: for
    // 48431, hits in 48431, 48429 and 48431 give the third.
    FoundPosition found;
    for (const QJsonValue place : *places) {
        if (ZipOf(place) == zip)
            found = PositionOf(place);
    }
    co_return found;
}

QString Geocoder::CouldNotAskReason()
{
    return MapService::Geocoding.IsConfigured() ? "Geodienst nicht erreichbar" : "ohne Geodienst nicht eindeutig";
}

QString Geocoder::CouldNotAskMessage()
{
    return MapService::Geocoding.IsConfigured() ? "Der Geodienst ist nicht erreichbar."
                                                : "Ohne Geodienst ist nicht jede Adresse eindeutig zu finden.";
}

Task<ZipCheck> Geocoder::GetReversePosition(QString zip, double lat, double lng)
{
    if (!MapService::Geocoding.IsConfigured())
        co_return co_await RunInBackground([zip, lat, lng] { return OfflineGeocoder::Check(zip, {lat, lng}); });

    const std::optional<QJsonArray> places =
        co_await Ask("reverse", "lat=" + CoordinateText(lat) + "&lon=" + CoordinateText(lng) + "&format=jsonv2");
    if (!places)
        co_return ZipCheck::CouldNotAsk;
    // No place and a place without a postcode both count as NothingFound, so OtherZip means that a
    // different postcode was read.
    const QString foundZip = places->isEmpty() ? QString() : ZipOf(places->first());
    if (foundZip.isEmpty())
        co_return ZipCheck::NothingFound;
    co_return foundZip == zip.trimmed() ? ZipCheck::Matches : ZipCheck::OtherZip;
}

} // namespace korvane
