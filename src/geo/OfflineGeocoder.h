#pragma once

#include "geo/Lookup.h"

#include <QStringList>

namespace korvane {

/// An address as far as it can be placed without a geocoding service.
struct AddressParts
{
    QString zip;
    QStringList cities; ///< What may name the town, the likeliest first.
    QString country;
};

/// The answers without a geocoding service: an address lies at its postcode's place or centre, else at the centre of
/// a town of that name in its country; a position lies in a postcode when it is near one of the postcode's places.
class OfflineGeocoder
{
public:
    /// Free text such as "Markt 1, 48431 Rheine, Deutschland", "48431, Rheine" or "Markt 1 48431 Rheine".
    static AddressParts ReadAddress(const QString& text);
    static FoundPosition Locate(const AddressParts& address);
    static ZipCheck Check(const QString& zip, Position position);
};

} // namespace korvane
