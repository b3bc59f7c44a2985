#pragma once

#include <QString>

namespace korvane {

/// The captions of resources/captions.txt.
class Lang
{
public:
    /// The text of a key. Anything else comes back unchanged, so a literal German caption may stand in for a key.
    static QString GetString(const QString& key);
};

} // namespace korvane
