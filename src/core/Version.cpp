/*
 * Parses KORVANE_VERSION into a QVersionNumber, which compares number by number.
 */
#include "core/Version.h"

namespace korvane {

QVersionNumber InstalledVersion()
{
    return QVersionNumber::fromString(KORVANE_VERSION);
}

} // namespace korvane
