#pragma once

#include "core/Task.h"
#include "geo/Position.h"

#include <QString>

namespace korvane {

/// An outage says nothing about an address: on CouldNotAsk, leave stored positions as they are.
enum class LookupOutcome { Found, NothingFound, CouldNotAsk };

/// 0 and 0 unless something was found.
struct FoundPosition : Position
{
    LookupOutcome outcome = LookupOutcome::NothingFound;
    bool isEstimate = false; ///< The town's centre, because no geocoding service is set up.

    bool IsFound() const { return outcome == LookupOutcome::Found; }
};

enum class ZipCheck { Matches, OtherZip, NothingFound, CouldNotAsk };

/// Turns addresses into positions and back, through the Nominatim server of the local settings. Without one, an
/// address resolves to its town's centre. Requests go out one a second, and answers are kept for the run.
class Geocoder
{
public:
    /// The first hit for a free text.
    static Task<FoundPosition> GetPosition(QString address);
    /// The last hit that has exactly this postcode.
    static Task<FoundPosition> GetPosition(QString street, QString zip, QString city, QString country);
    /// Whether a position lies in a postcode's area. Always CouldNotAsk without a service.
    static Task<ZipCheck> GetReversePosition(QString zip, double lat, double lng);
};

} // namespace korvane
