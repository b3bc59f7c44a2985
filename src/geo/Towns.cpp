/*
 * Looks up European towns by name in a list read from disk. The rows are filtered and sorted by
 * population, then turned into towns with two indexes, one by main name and one by other names.
 * This happens once, at the first access through List, and the result is kept for the rest of the
 * program. Find asks the main names first and the others only if those give nothing.
 */
#include "geo/Towns.h"

#include "geo/PlaceNames.h"

#include <QFile>
#include <QMultiHash>
#include <QRegularExpression>

namespace korvane {
namespace {

constexpr auto ListPath = "/usr/share/libtimezonemap/ui/cities15000.txt";
// Zero-based columns of the tab-separated rows. TimeZone is the highest, so a row long enough for
// it has all the others.
enum Field {
    Name = 1,
    AlternateNames = 3,
    Latitude = 4,
    Longitude = 5,
    Kind = 7,
    Country = 8,
    Population = 14,
    TimeZone = 17
};

/// The list calls a few towns by their English name.
QString GermanName(const QString& listed)
{
    static const QHash<QString, QString> names{
        {"Munich", "München"},  {"Nuremberg", "Nürnberg"},    {"Hanover", "Hannover"},     {"Cologne", "Köln"},
        {"Vienna", "Wien"},     {"Prague", "Prag"},           {"Brussels", "Brüssel"},     {"The Hague", "Den Haag"},
        {"Warsaw", "Warschau"}, {"Copenhagen", "Kopenhagen"}, {"Luxembourg", "Luxemburg"}, {"Rome", "Rom"}};
    return names.value(listed, listed);
}

// The indexes hold positions in `towns`, which stay right while the vector grows, as pointers
// would not. Reordering the towns afterwards would break both.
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
        // A quick test on the raw line spares splitting the rows of other continents.
        if (!line.contains("\tEurope/"))
            continue;
        if (QList<QByteArray> fields = line.split('\t'); fields.size() > TimeZone)
            rows.push_back(std::move(fields));
    }
    // Towns of equal population keep the order of the file, so the result is the same on each run.
    std::ranges::stable_sort(rows, std::greater(), [](const auto& row) { return row[Population].toInt(); });
    return rows;
}

TownList Read()
{
    TownList list;
    for (const QList<QByteArray>& row : ReadEuropeanRows()) {
        const size_t index = list.towns.size();
        const QString name = GermanName(QString::fromUtf8(row[Name]));
        list.towns.push_back({name,
                              {row[Latitude].toDouble(), row[Longitude].toDouble()},
                              row[Population].toInt(),
                              row[Kind] == "PPLX",
                              QString::fromLatin1(row[Country])});
        const QString key = PlaceKey(name);
        list.byName.insert(key, index);
        // The set drops repeated spellings, and the main key is taken out below, so a town stands
        // once under each key and in one index only for it.
        QSet<QString> others{ShortPlaceKey(name)};
        for (const QByteArray& alternate : row[AlternateNames].split(','))
            others.insert(PlaceKey(QString::fromUtf8(alternate)));
        others.remove(key);
        for (const QString& other : others)
            list.byAlternateName.insert(other, index);
    }
    return list;
}

const TownList& List()
{
    // Being static, the list never moves or dies while the program runs its course, so the
    // pointers in a TownMatch stay valid.
    static const TownList list = Read();
    return list;
}

/// The one town of the country among these, a whole town before its districts.
TownMatch OneOf(const QList<size_t>& candidates, const QString& country)
{
    std::vector<const Town*> inCountry;
    for (const size_t index : candidates) {
        if (const Town& town = List().towns[index]; town.country == country && !std::ranges::count(inCountry, &town))
            inCountry.push_back(&town);
    }
    // Districts give way only if a whole town is among the candidates. One town and two districts
    // give the town; two districts alone remain ambiguous.
    if (std::ranges::count(inCountry, false, &Town::isDistrict) > 0)
        std::erase_if(inCountry, [](const Town* town) { return town->isDistrict; });
    if (inCountry.size() > 1)
        return {.isAmbiguous = true};
    return {.town = inCountry.empty() ? nullptr : inCountry.front()};
}

} // namespace

const std::vector<Town>& Towns::All()
{
    return List().towns;
}

TownMatch Towns::Find(const QString& name, const QString& country)
{
    const QString key = PlaceKey(name);
    if (key.isEmpty())
        return {};
    // An ambiguous main name ends the search too: another town's alternate name must not settle
    // it.
    if (const TownMatch match = OneOf(List().byName.values(key), country); match.town || match.isAmbiguous)
        return match;
    return OneOf(List().byAlternateName.values(key), country);
}

} // namespace korvane
