#pragma once

#include <QString>
#include <QVariant>

namespace korvane {

/// The definition of a column that users added to a table.
struct CustomTableDetail
{
    QString TableName;
    QString ColumnName;
    QString ColumnHeader;
    QString ColumnType;
    QString ColumnDefault;
    bool ColumnIndexed = false;
    int ColumnRow = 0;
    int ColumnColumn = 0;
};

/// A user-defined column of one record.
struct CustomField
{
    int FieldRow = 0;
    int FieldColumn = 0;
    QString FieldName;
    QString FieldHeader;
    QString FieldType;
    QVariant FieldValue; ///< Invalid until it is read or set.
    bool Indexed = false;

    /// A caption in the editor, with no column behind it.
    bool IsLabel() const { return FieldType == u"LABEL"; }

    bool operator==(const CustomField&) const = default;
};

} // namespace korvane
