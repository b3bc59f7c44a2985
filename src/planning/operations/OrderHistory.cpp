/*
 * Builds the lines of an order's history and stores them: the factory functions pair a base event
 * with its note, and WriteHistory copies such an entry into a new row.
 */
#include "planning/operations/OrderHistory.h"

#include "store/WriteError.h"
#include "store/tables/orders/KorvaneOrdersHistory.h"

namespace korvane::planning {

HistoryEntry HistoryEntry::Planned(int orderId, int employeeId)
{
    return {orderId, employeeId, "PLANNED", "eingeplant"};
}

HistoryEntry HistoryEntry::Moved(int orderId)
{
    // Shares its base event with a first planning; the note and the employee id 0 tell them apart.
    return {orderId, 0, "PLANNED", "eingeplant (verschoben)"};
}

HistoryEntry HistoryEntry::SplitPlanned(int orderId, int employeeId)
{
    return {orderId, employeeId, "SPLIT_PLANNED", "split eingeplant"};
}

HistoryEntry HistoryEntry::Unplanned(int orderId, int employeeId)
{
    return {orderId, employeeId, "NEW"};
}

Task<> WriteHistory(HistoryEntry entry)
{
    const auto row = std::make_shared<KorvaneOrdersHistory>();
    row->OrderId = entry.orderId;
    row->EmployeeId = entry.employeeId;
    row->State = entry.state;
    row->Note = entry.note;
    row->OrderFileName = entry.fileName;
    try {
        co_await row->Insert();
    } catch (const WriteError&) {
        // Only a WriteError ends here; any other exception still reaches the caller.
        ReportError(Error("Der Eintrag im Auftragsverlauf konnte nicht gespeichert werden."), "WriteHistory");
    }
}

} // namespace korvane::planning
