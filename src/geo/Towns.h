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
};

/// The installed list of Europe's towns with 15,000 inhabitants or more: all the geography we have without a network.
class Towns
{
public:
    /// Largest first. Empty when the list is not installed.
    static const std::vector<Town>& All();

    /// The town of that name nearest to the hint, or null. "Bad Essen OT Lintorf" falls back to "Bad Essen".
    static const Town* Find(const QString& name, Position hint);
};

} // namespace korvane
