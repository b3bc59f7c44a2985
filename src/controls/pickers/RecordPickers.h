#pragma once

#include "store/Table.h"

/// The small picking dialogs, each opened at once and awaited for its result.
namespace korvane {

/// Searches a table's three picker columns as the user types. Gives the id, or -1 when cancelled.
Task<int> UniversalRowDialog(const TableInfo& table);

/// Searches customers by name and address. Null when cancelled.
Task<KorvaneCustomerPtr> CustomerSelectionDialog();

/// Each lists all rows of its table and gives the id, or 0 when cancelled.
Task<int> SelectionListCompany();
Task<int> SelectionListGroup();

/// Offers the texts and gives the position of the chosen one; nothing when cancelled.
Task<std::optional<int>> ListDialog(QString title, QStringList items);

} // namespace korvane
