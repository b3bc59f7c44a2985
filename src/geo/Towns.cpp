#include "geo/Towns.h"

#include "geo/GeoCoordinate.h"

#include <QFile>
#include <QMultiHash>
#include <QRegularExpression>

namespace korvane {
namespace {

constexpr auto ListPath = "/usr/share/libtimezonemap/ui/cities15000.txt";
enum Field { Name = 1, AlternateNames = 3, Latitude = 4, Longitude = 5, Kind = 7, Population = 14, TimeZone = 17 };

/// Lower case, umlauts spelt out, and single blanks in place of punctuation.
QString Key(const QString& name)
{
    QString key = name.toLower().replace(u'ä', "ae").replace(u'ö', "oe").replace(u'ü', "ue").replace(u'ß', "ss");
    for (QChar& character : key) {
        if (!character.isLetter())
            character = u' ';
    }
    return key.simplified();
}

/// The list calls a few towns by their English name.
QString GermanName(const QString& listed)
{
    static const QHash<QString, QString> names{
        {"Munich", "München"},  {"Nuremberg", "Nürnberg"},    {"Hanover", "Hannover"},     {"Cologne", "Köln"},
        {"Vienna", "Wien"},     {"Prague", "Prag"},           {"Brussels", "Brüssel"},     {"The Hague", "Den Haag"},
        {"Warsaw", "Warschau"}, {"Copenhagen", "Kopenhagen"}, {"Luxembourg", "Luxemburg"}, {"Rome", "Rom"}};
    return names.value(listed, listed);
}

struct TownList
{
    std::vector<Town> towns;
    QMultiHash<QString, size_t> byName;
    QMultiHash<QString, size_t> byAlternateName;
};

std::vector<QList<QByteArray>> ReadEuropeanRows()
{
    std::vector<QList<QByteArray>> rows;
    QFile file(ListPath);
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (!line.contains("\tEurope/"))
            continue;
        if (QList<QByteArray> fields = line.split('\t'); fields.size() > TimeZone)
            rows.push_back(std::move(fields));
    }
    std::ranges::stable_sort(rows, std::greater(), [](const auto& row) { return row[Population].toInt(); });
    return rows;
}

TownList Read()
{
    static const QRegularExpression addition(R"( (am|an|auf|bei|im|in|ob|unter|vor) .*| ?[(/].*)");

    TownList list;
    for (const QList<QByteArray>& row : ReadEuropeanRows()) {
        const size_t index = list.towns.size();
        const QString name = GermanName(QString::fromUtf8(row[Name]));
        list.towns.push_back({name,
                              {row[Latitude].toDouble(), row[Longitude].toDouble()},
                              row[Population].toInt(),
                              row[Kind] == "PPLX"});
        list.byName.insert(Key(name), index);
        list.byAlternateName.insert(Key(QString(name).remove(addition)), index);
        for (const QByteArray& alternate : row[AlternateNames].split(','))
            list.byAlternateName.insert(Key(QString::fromUtf8(alternate)), index);
    }
    return list;
}

const TownList& List()
{
    static const TownList list = Read();
    return list;
}

const Town* Nearest(const QList<size_t>& candidates, Position hint)
{
    const auto nearest = std::ranges::min_element(candidates, {}, [hint](size_t index) {
        const Position centre = List().towns[index].centre;
        return GeoCoordinate::DistanceKM(hint.lat, hint.lng, centre.lat, centre.lng);
    });
    return nearest == candidates.end() ? nullptr : &List().towns[*nearest];
}

} // namespace

const std::vector<Town>& Towns::All()
{
    return List().towns;
}

const Town* Towns::Find(const QString& name, Position hint)
{
    for (QString key = Key(name); !key.isEmpty(); key = key.section(u' ', 0, -2)) {
        for (const auto* index : {&List().byName, &List().byAlternateName}) {
            if (const Town* town = Nearest(index->values(key), hint))
                return town;
        }
        // On its own, this word starts the names of a hundred spas and is the name of none.
        if (!key.contains(u' ') || key.section(u' ', 0, -2) == "bad")
            break;
    }
    return nullptr;
}

} // namespace korvane
