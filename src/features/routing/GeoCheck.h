#pragma once

#include "core/Task.h"
#include "store/Table.h"

/// Checks the stored positions of addresses, and finds the missing ones.
namespace korvane::geocheck {

enum class Kind { Customers, Employees, Orders };

/// A record whose address or position is doubtful.
struct Result
{
    int Id = 0;
    QString Column1;
    QString Column2;
    QString Column3; ///< The postcode.
    QString Column4; ///< The town.
    QString Reason;
};

inline const QString NotSaved = "Position konnte nicht gespeichert werden";

/// Of the orders, only the new ones are checked.
Task<Records<Table>> SelectRecords(Kind kind, bool onlyMissing);
/// Nothing when all is well. With `save`, a confirmed new position is stored, and one in another postcode's area is
/// reset; no other column is written.
Task<std::optional<Result>> CheckRecord(Kind kind, TablePtr record, bool save);
/// Names the parts of an address that are missing.
QString GetAddressReason(const QString& street, const QString& zip, const QString& city, const QString& country);

} // namespace korvane::geocheck
