#pragma once

#include "core/Task.h"
#include "geo/Lookup.h"

#include <QString>

namespace korvane {

/// Turns addresses into positions and back, through the Nominatim server of the local settings. Without one, the
/// answers come from the postcode table and the town list (OfflineGeocoder). Requests go out one a second, and
/// answers are kept for the run.
class Geocoder
{
public:
    /// The first hit for a free text.
    static Task<FoundPosition> GetPosition(QString address);
    /// The last hit that has exactly this postcode.
    static Task<FoundPosition> GetPosition(QString street, QString zip, QString city, QString country);
    /// Whether a position lies in a postcode's area.
    static Task<ZipCheck> GetReversePosition(QString zip, double lat, double lng);

    /// Why an answer was CouldNotAsk, for a list: the service did not answer, or without one the address is not
    /// clear enough, such as a town's name that several towns have.
    static QString CouldNotAskReason();
    /// The same as a sentence of its own.
    static QString CouldNotAskMessage();
};

} // namespace korvane
