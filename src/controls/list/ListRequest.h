#pragma once

#include "store/FilterDef.h"

namespace korvane {

/// What a record list wants to show. Its host answers with `Table::Select<R>(request.filter)`, and where it searches
/// with `SearchRecords(records, request.searchText, request.column)`.
struct ListRequest
{
    /// The stored or ad-hoc filter, without the conditions that the user has switched off.
    FilterObject filter;
    QString searchText;
    /// The property to search in; empty for all.
    QString column;
    /// The state of the toggle beside the column chooser.
    bool bound = false;
};

} // namespace korvane
