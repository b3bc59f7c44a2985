#pragma once

#include <QVersionNumber>

namespace korvane {

/// Major, minor and build number of this client.
QVersionNumber InstalledVersion();

} // namespace korvane
