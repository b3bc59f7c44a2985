#pragma once

#include "core/LocalTime.h"
#include "store/ColumnRef.h"

#include <QStringList>

#include <initializer_list>
#include <ranges>

namespace korvane {

/// One condition or one sort item. The headers, isActive and IsSortItem serve the filter editor and are never sent.
struct FilterItem
{
    QString FieldName;
    QString FieldHeader;
    /// "=", "<>", "<", ">", "<=", ">=", "LIKE", "IN", "IS NULL", "IS NOT NULL", "EMPTY", "NOTEMPTY", "DATEEXPRESSION"
    QString CompareName;
    QString CompareHeader;
    /// The items of an "IN" list are separated by "|".
    QString Value;
    bool isActive = true;
    QString Sort = QStringLiteral("NONE");
    /// Joins the previous condition with OR; the groups that result are joined with AND.
    bool IsOrFilter = false;
    bool IsSortItem = false;
    /// The value is an "IN" list in the server's own form, which no query rewrites.
    bool IsFinishedList = false;

    bool operator==(const FilterItem&) const = default;
};

/// The values of an "IN" condition, from any collection of numbers or texts. An empty one matches nothing.
class InList
{
public:
    template <std::ranges::input_range Range>
    InList(Range&& values)
    {
        for (const auto& value : values)
            Add(value);
    }
    InList(std::initializer_list<int> values) : InList(std::span(values)) {}

    QString Text() const { return m_items.join(u','); }

private:
    void Add(int number);
    void Add(const QString& text);

    QStringList m_items;
};

/// The conditions of a query, in their order. `Where(a).Or(b).And(c)` reads "(a or b) and c".
class FilterDef : public std::vector<FilterItem>
{
public:
    FilterDef() = default;
    FilterDef(std::vector<FilterItem> items) : vector(std::move(items)) {}
    FilterDef(const QString& fieldName, const QString& compareName, const QString& value);

    void AddFilter(const QString& fieldName, const QString& compareName, const QString& value,
                   const QString& sort = QStringLiteral("NONE"), const QString& fieldHeader = {},
                   bool isOrFilter = false, bool isSortItem = false);

    // Each adds a condition to this filter. Without a compare word it is "=".
    FilterDef& And(const ColumnRef& column, const AnyValue& value);
    FilterDef& And(const ColumnRef& column, const QString& compare, const AnyValue& value);
    FilterDef& AndIn(const ColumnRef& column, const InList& values);
    FilterDef& Or(const ColumnRef& column, const AnyValue& value);
    FilterDef& Or(const ColumnRef& column, const QString& compare, const AnyValue& value);
};

FilterDef Where(const ColumnRef& column, const AnyValue& value);
FilterDef Where(const ColumnRef& column, const QString& compare, const AnyValue& value);
FilterDef WhereIn(const ColumnRef& column, const InList& values);

/// A stored filter. Queries read its conditions, its sort items and its or-flag, which stands for that of every item.
struct FilterObject
{
    FilterDef FilterItems;
    FilterDef SortItems;
    int Id = 0;
    QString Name = "";
    int CompanyId = 0;
    QString Owner = "";
    QString TableObjectName;
    int DependingFilterId = 0;
    bool IsOrFilter = false;
    bool IsAdminFilter = false;
    /// When the stored filter had last been changed as it was read. Saving it refuses once somebody else has stored it
    /// since; unset, what is stored now is replaced.
    LocalTime Modified;

    /// The conditions, each with the filter's or-flag.
    FilterDef Conditions() const;
    /// "Name ASC, Created DESC"; empty without sort items.
    QString OrderClause() const;
};

} // namespace korvane
