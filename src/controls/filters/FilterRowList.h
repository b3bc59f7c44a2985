#pragma once

#include "controls/filters/FilterRow.h"

namespace korvane {

/// The conditions, or the sort items, of the filter editor. It always keeps at least one row.
class FilterRowList : public QWidget
{
    Q_OBJECT

public:
    FilterRowList(const QString& name, FilterRow::Kind kind, const QString& tableName);

    /// For the rows that are made from now on.
    void SetFields(std::vector<filters::Field> fields) { m_fields = std::move(fields); }
    void SetItems(const FilterDef& items);
    /// Those of the complete rows.
    FilterDef Items(bool isOrFilter) const;

private:
    FilterRow* AddRow();
    void RemoveRow(FilterRow* row);
    void CheckRows();

    FilterRow::Kind m_kind;
    QString m_tableName;
    std::vector<filters::Field> m_fields;
    std::vector<FilterRow*> m_rows;
};

} // namespace korvane
