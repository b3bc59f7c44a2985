/*
 * Checks whether a record's stored position fits its postcode, or looks for a position if it has
 * none, and can write the outcome back. SelectRecords picks the records, and CheckRecord then
 * handles them one at a time. Columns hides the different column names, so customers, employees
 * and orders share the same path. Verify and Find both answer with a Verdict, whose reason is
 * meant for the user and whose correction is meant for the table.
 */
#include "features/routing/GeoCheck.h"

#include "features/routing/Places.h"
#include "geo/Geocoder.h"
#include "store/OrderStateId.h"
#include "store/WriteError.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"

#include <QSet>

namespace korvane::geocheck {
namespace {

/// Where a kind of record keeps its names and its address.
struct Columns
{
    const TableInfo& table;
    QString first;
    QString second;
    QString addressPrefix;

    // Orders keep the address under a prefix, so "Zip" becomes "CustomerZip" there and stays "Zip"
    // for customers and employees. The two name columns are already complete and don't pass
    // through here.
    QString Of(const char* addressColumn) const { return addressPrefix + addressColumn; }
    QString Text(const Table& record, const char* column) const { return record.GetField(Of(column)).toString(); }

    Position PositionOf(const Table& record) const
    {
        return {record.GetField(Of("Lat")).toDouble(), record.GetField(Of("Lng")).toDouble()};
    }
};

Columns ColumnsOf(Kind kind)
{
    if (kind == Kind::Customers)
        return {KorvaneCustomer::StaticInfo(), "Name", "Name2", ""};
    if (kind == Kind::Employees)
        return {KorvaneEmployee::StaticInfo(), "FirstName", "LastName", ""};
    return {KorvaneOrders::StaticInfo(), "OrderNumber", "CustomerName", "Customer"};
}

// The two parts are independent. A correction without a reason is a newly confirmed position, both
// together are a reset, and a reason alone leaves the record untouched.
struct Verdict
{
    QString reason; ///< Empty when all is well.
    std::optional<Position> correction;
};

Task<Verdict> Verify(Position position, QString zip)
{
    const ZipCheck check = co_await Geocoder::GetReversePosition(zip, position.lat, position.lng);
    if (check == ZipCheck::Matches)
        co_return Verdict{};
    // Without an answer nothing is known about the position, so there is a reason but no
    // correction, and the stored values stay.
    if (check == ZipCheck::CouldNotAsk)
        co_return Verdict{Geocoder::CouldNotAskReason()};
    Verdict verdict{"Adresse nicht plausibel"};
    // Only a clear answer that the place lies in another postcode's area resets the position.
    // Other doubtful answers are merely reported.
    if (check == ZipCheck::OtherZip)
        verdict.correction = Position();
    co_return verdict;
}

Task<Verdict> Find(QString street, QString zip, QString city, QString country)
{
    // An incomplete address is reported without asking the geocoder.
    if (street.isEmpty() || zip.isEmpty() || city.isEmpty() || country.isEmpty())
        co_return Verdict{GetAddressReason(street, zip, city, country)};
    const FoundPosition found = co_await Geocoder::GetPosition(street, zip, city, country);
    if (found.outcome == LookupOutcome::CouldNotAsk)
        co_return Verdict{Geocoder::CouldNotAskReason()};
    if (!routing::IsPlaced(found))
        co_return Verdict{"Adresse scheint fehlerhaft"};

    // A position that was just found is checked in the opposite direction too, and becomes the
    // correction only if it leads back to the same postcode.
    Verdict verdict = co_await Verify(found, zip);
    if (verdict.reason.isEmpty())
        verdict.correction = found;
    co_return verdict;
}

} // namespace

Task<Records<Table>> SelectRecords(Kind kind, bool onlyMissing)
{
    const Columns columns = ColumnsOf(kind);
    if (kind != Kind::Orders && onlyMissing) {
        // The records at zero come first, then those that never had a position; a record that is both comes once.
        Records<Table> records = co_await Table::Select(columns.table, Where("Lat", 0).Or("Lng", 0));
        // A record with Lat 0 and an empty Lng matches both queries; the set of ids keeps it from
        // being checked twice.
        QSet<int> taken;
        for (const TablePtr& record : records)
            taken.insert(record->Id);
        for (TablePtr& record :
             co_await Table::Select(columns.table, Where("Lat", "IS NULL", {}).Or("Lng", "IS NULL", {}))) {
            if (!taken.contains(record->Id))
                records.push_back(std::move(record));
        }
        co_return records;
    }

    // Customers and employees get here only if all of them are wanted, and the filter then stays
    // empty. Orders always come here, and the missing positions are sorted out in memory
    // afterwards.
    FilterDef filter;
    if (kind == Kind::Orders)
        filter = Where(&KorvaneOrders::OrderState, int(OrderStateId::New));
    Records<Table> records = co_await Table::Select(columns.table, filter);
    if (onlyMissing)
        std::erase_if(records, [&](const TablePtr& record) { return routing::IsPlaced(columns.PositionOf(*record)); });
    co_return records;
}

Task<std::optional<Result>> CheckRecord(Kind kind, TablePtr record, bool save)
{
    const Columns columns = ColumnsOf(kind);
    const QString zip = columns.Text(*record, "Zip");
    const QString city = columns.Text(*record, "City");
    Verdict verdict;
    if (const Position stored = columns.PositionOf(*record); routing::IsPlaced(stored))
        verdict = co_await Verify(stored, zip);
    else
        verdict = co_await Find(columns.Text(*record, "Address1"), zip, city, columns.Text(*record, "Country"));

    // Without `save` the correction is dropped, but the reason is still reported.
    if (save && verdict.correction) {
        try {
            co_await record->SaveValues(
                {{columns.Of("Lat"), verdict.correction->lat}, {columns.Of("Lng"), verdict.correction->lng}});
        } catch (const WriteError&) {
            // A failed write doesn't end the run but becomes part of the reason. A record that was
            // otherwise in order thus appears in the list as well. The text has to stay last,
            // since the page recognises it by the end of the reason.
            verdict.reason += (verdict.reason.isEmpty() ? "" : ", ") + NotSaved;
        }
    }
    if (verdict.reason.isEmpty())
        co_return std::nullopt;
    co_return Result{record->Id,    record->FieldText(columns.first), record->FieldText(columns.second), zip, city,
                     verdict.reason};
}

QString GetAddressReason(const QString& street, const QString& zip, const QString& city, const QString& country)
{
    // The missing parts are named in the order street, postcode, town, country, whatever their
    // number.
    QStringList missing;
    for (const auto& [part, word] :
         {std::pair(street, "Straße "), {zip, "PLZ "}, {city, "Stadt "}, {country, "Land "}}) {
        if (part.isEmpty())
            missing << word;
    }
    return missing.isEmpty() ? QString("anderer Grund") : missing.join(", ") + " fehlt";
}

} // namespace korvane::geocheck
