#pragma once

#include "geo/Position.h"

#include <QString>

#include <vector>

namespace korvane {

struct Town
{
    QString name;
    Position centre;
    int population = 0;
    bool isDistrict = false; ///< Part of a larger town that is listed too.
    QString country;         ///< Its ISO code.
};

/// A town found by its name, if the name is that of one town alone.
struct TownMatch
{
    const Town* town = nullptr;
    bool isAmbiguous = false; ///< Several towns have this name, and nothing tells which is meant.
};

/// The installed list of Europe's towns with 15,000 inhabitants or more: all the geography we have without a network.
class Towns
{
public:
    /// Largest first. Empty when the list is not installed.
    static const std::vector<Town>& All();

    /// The town of a country that has this whole name: "Frankfurt (Oder)" is found as it is and "Frankfurt am Main"
    /// also as "Frankfurt", unless both are meant by it. "Bad Essen OT Lintorf" is not "Bad Essen".
    static TownMatch Find(const QString& name, const QString& country);
};

} // namespace korvane
