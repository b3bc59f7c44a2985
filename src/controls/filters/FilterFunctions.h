#pragma once

#include "store/Table.h"

namespace korvane {

/// Lists, loads, saves and deletes stored filters. The writes throw WriteError when they are refused.
struct FilterFunctions
{
    /// The filters of a table that the signed-in user may see: their own and the administrators'.
    static Task<Records<KorvaneFilterMaster>> GetMasterList(QString tableName);
    /// An empty filter, without a table name, when it no longer exists.
    static Task<FilterObject> GetFilterObjectById(int filterId);
    /// Replaces the filter with this Id, or with Id 0 stores a new one. Returns its id. Throws ConflictError, and
    /// leaves the stored filter as it is, when somebody else has stored it since `filter.Modified`.
    static Task<int> SaveFilterObject(FilterObject filter);
    static Task<> DeleteFilter(int filterId);

    /// Only its owner and the administrators may change or delete a filter.
    static bool MayChange(const QString& owner, bool isAdminFilter);
    /// The owner of what the signed-in user saves; administrators' filters have none.
    static QString OwnerName();
};

} // namespace korvane
