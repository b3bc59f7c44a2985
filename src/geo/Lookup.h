#pragma once

#include "geo/Position.h"

namespace korvane {

/// An outage says nothing about an address: on CouldNotAsk, leave stored positions as they are.
enum class LookupOutcome { Found, NothingFound, CouldNotAsk };

/// 0 and 0 unless something was found.
struct FoundPosition : Position
{
    LookupOutcome outcome = LookupOutcome::NothingFound;
    bool isEstimate = false; ///< A postcode's place or a town's centre, because no geocoding service is set up.

    bool IsFound() const { return outcome == LookupOutcome::Found; }
};

enum class ZipCheck { Matches, OtherZip, NothingFound, CouldNotAsk };

} // namespace korvane
