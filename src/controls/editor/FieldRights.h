#pragma once

#include "store/Table.h"

namespace korvane {

class FieldBinding;

/// What the signed-in user's role may do with single columns.
struct FieldRights
{
    /// The values of `KorvaneColumnRights::ColumnRight`.
    enum Right { Invisible = 0, ReadOnly = 1, ReadWrite = 2 };

    /// Reads the rights unless they are cached.
    static Task<> Load();
    static Right Of(const TableInfo& table, const QString& column);
    /// Hides or locks the input. It never shows or unlocks one.
    static void Apply(const TableInfo& table, FieldBinding* binding);
};

} // namespace korvane
