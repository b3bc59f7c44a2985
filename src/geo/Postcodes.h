#pragma once

#include "geo/Lookup.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace korvane {

struct PostcodePlace
{
    QString zip;
    QString name; ///< A town, a part of one, or a large recipient of mail such as a firm or an office.
    Position position;
    QString key;
    QString shortKey;
    /// How far from here a position may lie and still count as in this postcode, in kilometres.
    double reach = 0;
    /// A firm or an office with a postcode of its own, amid the postcode of its town.
    bool isRecipient = false;
};

/// The German postcodes with their places and positions, from the table that the package installs: what places an
/// address without a geocoding service. GeoNames, CC BY 4.0.
class Postcodes
{
public:
    /// Read when first asked for. Empty when the file is missing or damaged, which the log then says once.
    static std::shared_ptr<const Postcodes> Installed();
    static QString InstalledPath();
    /// Another file in the place of the installed one, read anew when next asked for; an empty path restores it.
    static void UseFile(const QString& path);
    /// Throws Error when the file is missing or damaged.
    static Postcodes Read(const QString& path);

    bool IsEmpty() const { return m_places.empty(); }
    /// Sorted by postcode.
    const std::vector<PostcodePlace>& All() const { return m_places; }
    std::span<const PostcodePlace> PlacesOf(const QString& zip) const;

    /// The place of the postcode whose name is the city's, else the postcode's centre; nothing for a postcode that
    /// the table lacks.
    std::optional<Position> Locate(const QString& zip, const QString& city) const;
    /// Near one of the postcode's places: Matches; far from all of them, farther than a rural postcode reaches:
    /// OtherZip; in between, NothingFound.
    /// CouldNotAsk for a postcode that the table lacks.
    ZipCheck Check(const QString& zip, Position position) const;
    /// Whether a place of this name, with or without its additions, lies farther than `kilometres` from `position`:
    /// a namesake that an address without postcode may mean as well.
    bool HasNamesakeFarFrom(const QString& key, Position position, double kilometres) const;
    /// Whether the places of this name, with or without their additions, lie apart: not all of them joined by places
    /// whose reaches meet, as the two Burgdorfs 37 km apart are not, while the postcodes of a city are.
    bool NamesPlacesApart(const QString& key) const;

private:
    struct Area
    {
        qsizetype first = 0;
        qsizetype count = 0;
        Position centre; ///< Half of the places lie north of it, half of them east.
        double reach = 0;
    };

    void Index();

    std::vector<PostcodePlace> m_places;
    QHash<QString, Area> m_areas;
    QMultiHash<QString, qsizetype> m_byKey;
    QMultiHash<QString, qsizetype> m_byShortKey;
};

} // namespace korvane
