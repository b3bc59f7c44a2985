/*
 * Builds the condition lists that queries are made of. The chainable calls end in AddFilter, which
 * appends one item whose value is already text, and the free functions start such a chain on an
 * empty filter. The order of calls matters, since an OR item joins the condition right before it.
 * FilterObject brings a stored filter into the same form and adds its sort order.
 */
#include "store/FilterDef.h"

#include "store/wire/WireText.h"

namespace korvane {

void InList::Add(int number)
{
    m_items << QString::number(number);
}

void InList::Add(const QString& text)
{
    // Quoted on entry, because Text joins the items with bare commas and adds nothing to them.
    m_items << wire::Quoted(text);
}

FilterDef::FilterDef(const QString& fieldName, const QString& compareName, const QString& value)
{
    AddFilter(fieldName, compareName, value);
}

void FilterDef::AddFilter(const QString& fieldName, const QString& compareName, const QString& value,
                          const QString& sort, const QString& fieldHeader, bool isOrFilter, bool isSortItem)
{
    push_back({.FieldName = fieldName,
               .FieldHeader = fieldHeader,
               .CompareName = compareName,
               .Value = value,
               .Sort = sort,
               .IsOrFilter = isOrFilter,
               .IsSortItem = isSortItem});
}

FilterDef& FilterDef::And(const ColumnRef& column, const AnyValue& value)
{
    return And(column, "=", value);
}

FilterDef& FilterDef::And(const ColumnRef& column, const QString& compare, const AnyValue& value)
{
    AddFilter(column.name, compare, wire::ColumnText(value.value));
    return *this;
}

FilterDef& FilterDef::AndIn(const ColumnRef& column, const InList& values)
{
    AddFilter(column.name, "IN", values.Text());
    // Has to follow AddFilter, since back() is the item just appended.
    back().IsFinishedList = true;
    return *this;
}

FilterDef& FilterDef::Or(const ColumnRef& column, const AnyValue& value)
{
    return Or(column, "=", value);
}

FilterDef& FilterDef::Or(const ColumnRef& column, const QString& compare, const AnyValue& value)
{
    // And returns this same filter, so back() is the new condition and earlier ones keep their
    // flags.
    And(column, compare, value).back().IsOrFilter = true;
    return *this;
}

FilterDef Where(const ColumnRef& column, const AnyValue& value)
{
    return FilterDef().And(column, value);
}

FilterDef Where(const ColumnRef& column, const QString& compare, const AnyValue& value)
{
    return FilterDef().And(column, compare, value);
}

FilterDef WhereIn(const ColumnRef& column, const InList& values)
{
    return FilterDef().AndIn(column, values);
}

FilterDef FilterObject::Conditions() const
{
    // A copy, so the stored items keep their own flags.
    FilterDef conditions = FilterItems;
    for (FilterItem& item : conditions)
        item.IsOrFilter = IsOrFilter;
    return conditions;
}

QString FilterObject::OrderClause() const
{
    QStringList terms;
    for (const FilterItem& item : SortItems) {
        // Skipping items without a field keeps stray commas out of the clause.
        if (!item.FieldName.isEmpty())
            terms << item.FieldName + ' ' + item.Sort;
    }
    return terms.join(", ");
}

} // namespace korvane
