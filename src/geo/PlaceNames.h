#pragma once

#include <QString>

namespace korvane {

/// What a place's name is compared by: lower case, umlauts spelt out, and single blanks in place of
/// punctuation.
/// "Halle (Saale)" gives "halle saale".
QString PlaceKey(const QString& name);

/// The key without the additions that tell namesakes apart: "Halle (Saale)", "Frankfurt am Main", "Baruth/Mark" and
/// "Weiden i.d.OPf." give "halle", "frankfurt", "baruth" and "weiden".
QString ShortPlaceKey(const QString& name);

/// The ISO code of Germany or of a neighbouring country, from its German name, its English name or its code;
/// "DE" when no country is given, and empty for any other country.
QString CountryCode(const QString& country);

} // namespace korvane
