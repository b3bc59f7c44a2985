/*
 * Finds the map key and drops shared records. Forgetting a company leaves the settings row and the
 * calendar entries alone; a full reset includes that step and clears these too.
 */
#include "store/Globals.h"

#include "core/LocalSettings.h"
#include "store/tables/system/KorvaneSettings.h"

namespace korvane {

QString Globals::BingGeoKey()
{
    if (!korvaneSettings)
        return "";
    return korvaneSettings->BingGeoKey.isEmpty() ? LocalSettings::Get("MapServiceKey").toString()
                                                 : korvaneSettings->BingGeoKey;
}

void Globals::ForgetCompany()
{
    CurrentKorvaneCompany.reset();
    korvaneZipMainCollection.clear();
}

void Globals::Reset()
{
    korvaneSettings.reset();
    ForgetCompany();
    CalendarEntries.clear();
}

} // namespace korvane
