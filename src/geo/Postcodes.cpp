#include "geo/Postcodes.h"

#include "core/Error.h"
#include "core/Log.h"
#include "geo/PlaceNames.h"

#include <QCoreApplication>
#include <QFile>

#include <zlib.h>

#include <mutex>

namespace korvane {
namespace {

constexpr auto FileName = "postcodes-de.gz";
constexpr int GzipWindowBits = 16 + MAX_WBITS;

// A place's gap to the nearest place of another postcode says how wide its postcode is there: some hundred metres
// in a city, up to eight kilometres between villages. A postcode reaches beyond its places to its border, so a
// position within twice that gap of one of them counts as in it; at least 3 km, for the postcodes of large recipients
// of mail amid a city, and at most 15 km. Such a recipient is a point, not an area: it narrows no other postcode's
// reach, or a town beside a firm's postcode would reach no farther than 3 km.
constexpr double ReachPerGap = 2;
constexpr double LeastReach = 3;
constexpr double GreatestReach = 15;
/// Beyond this many times its reach from every place, and beyond ElsewhereKm, a position is clearly not in the
/// postcode.
constexpr double ClearlyElsewhere = 2;
/// Of the towns and villages that share their postcode with others, 99.9 % lie within 18 km of another place of it and
/// all but one within 30 km. A village of a wide rural postcode that the table has no row for can be as far from the
/// postcode's places, so only a position farther away than this says that the postcode is wrong.
constexpr double ElsewhereKm = 30;

/// Kilometres, flat over the short distances that matter here: within half a percent of the ellipsoid.
double Kilometres(Position a, Position b)
{
    constexpr double KmPerDegree = 111.195;
    const double dLat = b.lat - a.lat;
    const double dLng = (b.lng - a.lng) * std::cos((a.lat + b.lat) / 2 * std::numbers::pi / 180);
    return std::hypot(dLat, dLng) * KmPerDegree;
}

QByteArray Inflate(const QByteArray& packed)
{
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK)
        throw Error("zlib");
    const auto release = qScopeGuard([&] { inflateEnd(&stream); });
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = uInt(packed.size());

    QByteArray text;
    int status = Z_OK;
    while (status == Z_OK) {
        const qsizetype done = text.size();
        text.resize(done + std::max<qsizetype>(packed.size() * 2, 1 << 16));
        stream.next_out = reinterpret_cast<Bytef*>(text.data() + done);
        stream.avail_out = uInt(text.size() - done);
        status = inflate(&stream, Z_NO_FLUSH);
        text.resize(text.size() - stream.avail_out);
    }
    if (status != Z_STREAM_END || stream.avail_in != 0)
        throw Error("Die Datei ist kein vollständiges gzip.");
    return text;
}

std::optional<double> Degrees(const QByteArray& text, double least, double greatest)
{
    bool isNumber = false;
    const double degrees = text.toDouble(&isNumber);
    return isNumber && degrees >= least && degrees <= greatest ? std::optional(degrees) : std::nullopt;
}

/// One row: postcode, place, latitude, longitude, and G for a large recipient of mail. Germany lies between 47 and 56
/// degrees north, 5 and 16 east.
std::optional<PostcodePlace> ReadRow(const QByteArray& line)
{
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() < 4 || fields.size() > 5 || (fields.size() == 5 && fields[4] != "G") || fields[0].size() != 5 ||
        !std::ranges::all_of(fields[0], isdigit) || fields[1].isEmpty())
        return std::nullopt;
    const std::optional<double> lat = Degrees(fields[2], 47, 56), lng = Degrees(fields[3], 5, 16);
    if (!lat || !lng)
        return std::nullopt;
    const QString name = QString::fromUtf8(fields[1]);
    return PostcodePlace{.zip = QString::fromLatin1(fields[0]),
                         .name = name,
                         .position = {*lat, *lng},
                         .key = PlaceKey(name),
                         .shortKey = ShortPlaceKey(name),
                         .isRecipient = fields.size() == 5};
}

double Median(std::vector<double> values)
{
    const size_t middle = values.size() / 2;
    std::ranges::nth_element(values, values.begin() + middle);
    if (values.size() % 2 == 1)
        return values[middle];
    return (values[middle] + *std::max_element(values.begin(), values.begin() + middle)) / 2;
}

/// Cells of a tenth of a degree, about 11 by 7 kilometres.
qint64 CellOf(Position position, int latOffset = 0, int lngOffset = 0)
{
    return (qint64(std::floor(position.lat * 10)) + latOffset) * 100000 + qint64(std::floor(position.lng * 10)) +
           lngOffset;
}

/// The gap to the nearest town or village of another postcode, searched in the cells around that reach at least 11 km.
/// The table has thousands of places in a large city, so this compares squared degrees of whole-number postcodes.
void SetReaches(std::vector<PostcodePlace>& places)
{
    constexpr double KmPerDegree = 111.195;
    QHash<qint64, std::vector<size_t>> cells;
    std::vector<int> zips;
    for (size_t index = 0; index < places.size(); ++index) {
        if (!places[index].isRecipient)
            cells[CellOf(places[index].position)].push_back(index);
        zips.push_back(places[index].zip.toInt());
    }

    for (size_t index = 0; index < places.size(); ++index) {
        const Position here = places[index].position;
        const double lngScale = std::cos(here.lat * std::numbers::pi / 180);
        double nearest = std::pow(GreatestReach / ReachPerGap / KmPerDegree, 2);
        for (int dLat = -1; dLat <= 1; ++dLat) {
            for (int dLng = -2; dLng <= 2; ++dLng) {
                const auto cell = cells.constFind(CellOf(here, dLat, dLng));
                if (cell == cells.cend())
                    continue;
                for (const size_t other : *cell) {
                    if (zips[other] == zips[index])
                        continue;
                    const double north = places[other].position.lat - here.lat;
                    const double east = (places[other].position.lng - here.lng) * lngScale;
                    nearest = std::min(nearest, north * north + east * east);
                }
            }
        }
        places[index].reach = std::clamp(ReachPerGap * std::sqrt(nearest) * KmPerDegree, LeastReach, GreatestReach);
    }
}

struct Installation
{
    std::mutex mutex;
    QString path;
    std::shared_ptr<const Postcodes> table;
};

Installation& Installed()
{
    static Installation installation;
    return installation;
}

} // namespace

QString Postcodes::InstalledPath()
{
    // The package puts the programs into bin/ and the table into share/korvane/; a build keeps the same layout.
    return QCoreApplication::applicationDirPath() + "/../share/korvane/" + FileName;
}

std::shared_ptr<const Postcodes> Postcodes::Installed()
{
    Installation& installed = korvane::Installed();
    const std::lock_guard lock(installed.mutex);
    if (!installed.table) {
        const QString path = installed.path.isEmpty() ? InstalledPath() : installed.path;
        try {
            installed.table = std::make_shared<const Postcodes>(Read(path));
        } catch (const Error& error) {
            Log::LogError(QString("Die Postleitzahlentabelle %1 ist nicht zu lesen (%2). Ohne Geodienst werden "
                                  "Adressen nur über die Liste der größeren Städte gefunden.")
                              .arg(path, MessageOf(error)));
            installed.table = std::make_shared<const Postcodes>();
        }
    }
    return installed.table;
}

void Postcodes::UseFile(const QString& path)
{
    Installation& installed = korvane::Installed();
    const std::lock_guard lock(installed.mutex);
    installed.path = path;
    installed.table.reset();
}

Postcodes Postcodes::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(file.errorString());
    const QByteArray text = Inflate(file.readAll());

    Postcodes table;
    int lineNumber = 0;
    for (qsizetype start = 0, end = 0; start < text.size(); start = end + 1) {
        end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = QByteArrayView(text).sliced(start, end - start);
        ++lineNumber;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        std::optional<PostcodePlace> place = ReadRow(line.toByteArray());
        if (!place || (!table.m_places.empty() && place->zip < table.m_places.back().zip))
            throw Error(QString("Zeile %1 ist beschädigt.").arg(lineNumber));
        table.m_places.push_back(std::move(*place));
    }
    if (table.m_places.empty())
        throw Error("Sie ist leer.");
    table.Index();
    return table;
}

void Postcodes::Index()
{
    SetReaches(m_places);
    for (qsizetype index = 0; index < qsizetype(m_places.size()); ++index) {
        const PostcodePlace& place = m_places[index];
        Area& area = m_areas[place.zip];
        if (area.count++ == 0)
            area.first = index;
        area.reach = std::max(area.reach, place.reach);
        m_byKey.insert(place.key, index);
        m_byShortKey.insert(place.shortKey, index);
    }
    for (Area& area : m_areas) {
        std::vector<double> lats, lngs;
        for (const PostcodePlace& place : std::span(m_places).subspan(area.first, area.count)) {
            lats.push_back(place.position.lat);
            lngs.push_back(place.position.lng);
        }
        area.centre = {Median(lats), Median(lngs)};
    }
}

std::span<const PostcodePlace> Postcodes::PlacesOf(const QString& zip) const
{
    const auto area = m_areas.constFind(zip.trimmed());
    return area == m_areas.cend() ? std::span<const PostcodePlace>()
                                  : std::span(m_places).subspan(area->first, area->count);
}

std::optional<Position> Postcodes::Locate(const QString& zip, const QString& city) const
{
    const auto area = m_areas.constFind(zip.trimmed());
    if (area == m_areas.cend())
        return std::nullopt;
    const std::span<const PostcodePlace> places = std::span(m_places).subspan(area->first, area->count);
    const QString key = PlaceKey(city), shortKey = ShortPlaceKey(city);
    for (const auto& [member, wanted] : {std::pair(&PostcodePlace::key, key), {&PostcodePlace::shortKey, shortKey}}) {
        if (wanted.isEmpty())
            continue;
        if (const auto place = std::ranges::find(places, wanted, member); place != places.end())
            return place->position;
    }
    return area->centre;
}

ZipCheck Postcodes::Check(const QString& zip, Position position) const
{
    const auto area = m_areas.constFind(zip.trimmed());
    if (area == m_areas.cend())
        return ZipCheck::CouldNotAsk;
    if (!IsOnEarth(position))
        return ZipCheck::NothingFound;
    bool isNear = false;
    const auto within = [&](Position place, double reach) {
        const double km = Kilometres(position, place);
        isNear = isNear || km <= std::max(ClearlyElsewhere * reach, ElsewhereKm);
        return km <= reach;
    };
    if (within(area->centre, area->reach))
        return ZipCheck::Matches;
    for (const PostcodePlace& place : std::span(m_places).subspan(area->first, area->count)) {
        if (within(place.position, place.reach))
            return ZipCheck::Matches;
    }
    return isNear ? ZipCheck::NothingFound : ZipCheck::OtherZip;
}

bool Postcodes::NamesPlacesApart(const QString& key) const
{
    QList<qsizetype> named = m_byKey.values(key) + m_byShortKey.values(key);
    std::ranges::sort(named);
    named.erase(std::ranges::unique(named).begin(), named.end());
    if (named.size() < 2)
        return false;
    // Spreads from the first place over every place whose reach meets that of one already reached.
    std::vector<bool> reached(size_t(named.size()));
    std::vector<qsizetype> open{0};
    reached[0] = true;
    qsizetype count = 1;
    while (!open.empty()) {
        const PostcodePlace& from = m_places[named[open.back()]];
        open.pop_back();
        for (qsizetype other = 0; other < named.size(); ++other) {
            const PostcodePlace& to = m_places[named[other]];
            if (!reached[size_t(other)] && Kilometres(from.position, to.position) <= from.reach + to.reach) {
                reached[size_t(other)] = true;
                open.push_back(other);
                ++count;
            }
        }
    }
    return count < named.size();
}

bool Postcodes::HasNamesakeFarFrom(const QString& key, Position position, double kilometres) const
{
    const auto isFar = [&](qsizetype index) { return Kilometres(position, m_places[index].position) > kilometres; };
    return std::ranges::any_of(m_byKey.values(key), isFar) || std::ranges::any_of(m_byShortKey.values(key), isFar);
}

} // namespace korvane
