#pragma once

#include <QString>

namespace korvane {

/// Unpacks a ZIP archive below a folder. Throws Error for a damaged one, and before anything is written for one with
/// an entry that has an absolute path, climbs with ".." or is a link.
void Unzip(const QString& archivePath, const QString& folder);

} // namespace korvane
