/*
 * Looks up the role's right to a column in the cached rows and applies it to a binding. Load has
 * to finish before Apply, because without the cache each column counts as ReadWrite.
 */
#include "controls/editor/FieldRights.h"

#include "controls/editor/FieldBinding.h"
#include "store/Generell.h"
#include "store/tables/staff/KorvaneColumnRights.h"

namespace korvane {

Task<> FieldRights::Load()
{
    if (!Table::columnRights)
        co_await Table::ReadColumRights();
}

// The first matching row decides; no row, or a value other than 0 or 1, means ReadWrite.
FieldRights::Right FieldRights::Of(const TableInfo& table, const QString& column)
{
    if (!Table::columnRights)
        return ReadWrite;
    for (const KorvaneColumnRightsPtr& row : *Table::columnRights) {
        if (row->RoleId == Generell::RoleId && row->TableName == table.Name() && row->ColumnName == column)
            return row->ColumnRight == Invisible || row->ColumnRight == ReadOnly ? Right(row->ColumnRight) : ReadWrite;
    }
    return ReadWrite;
}

void FieldRights::Apply(const TableInfo& table, FieldBinding* binding)
{
    for (const QString& column : binding->Columns()) {
        const Right right = Of(table, column);
        if (right == Invisible)
            binding->Hide();
        else if (right == ReadOnly)
            binding->Lock();
    }
}

} // namespace korvane
