#pragma once

#include "store/Table.h"

namespace korvane {

/// The records, in their order, in which a property contains the text as users read it, whatever its case. With a
/// column name only that property is searched. Secret columns never are. An empty text finds all.
Records<Table> SearchRecords(const Records<Table>& records, const QString& text, const QString& column = {});

template <class R>
Records<R> SearchRecords(const Records<R>& records, const QString& text, const QString& column = {})
{
    Records<R> found;
    for (const TablePtr& record : SearchRecords(Records<Table>(records.begin(), records.end()), text, column))
        found.push_back(std::static_pointer_cast<R>(record));
    return found;
}

} // namespace korvane
