#include "store/wire/Conditions.h"

#include "core/Error.h"
#include "store/Generell.h"
#include "store/wire/WireText.h"

namespace korvane::wire {

namespace {

QString QuotedList(const QString& list)
{
    QStringList items = list.split('|');
    std::ranges::transform(items, items.begin(), Quoted);
    return items.join(',');
}

QString ConvertFieldValue(const FilterItem& item, ColumnType type, ConditionRules::Lists lists)
{
    using enum ConditionRules::Lists;
    if (item.IsFinishedList)
        return item.Value;
    if (lists == AllQuoted && item.CompareName.toUpper() == u"IN")
        return QuotedList(item.Value);
    if (lists == QuotedByType && item.CompareName == u"IN" && !item.Value.startsWith('|')) {
        const bool isNumber = type == ColumnType::Integer || type == ColumnType::Double;
        return isNumber ? QString(item.Value).replace('|', ',') : QuotedList(item.Value);
    }
    return item.Value;
}

const Column& JoinedPropertyOf(const TableInfo& table, const TableInfo& joined, const QString& fullName)
{
    const QString name = fullName.mid(fullName.indexOf('.') + 1);
    return PropertyOf(!table.Has(name) && joined.Has(name) ? joined : table, name);
}

} // namespace

const Column& PropertyOf(const TableInfo& table, const QString& name)
{
    if (const Column* column = table.Find(name))
        return *column;
    throw Error(QString("Die Tabelle %1 hat keine Spalte „%2“.").arg(table.Name(), name));
}

void AddConditions(XmlSqlBuilder& request, const TableInfo& table, const FilterDef& filter, const ConditionRules& rules)
{
    for (const FilterItem& item : filter) {
        const Column& column =
            rules.joined ? JoinedPropertyOf(table, *rules.joined, item.FieldName) : PropertyOf(table, item.FieldName);
        XmlSqlParameter& parameter = request.Parameters.emplace_back();
        parameter.FieldName = item.FieldName;
        parameter.FieldCompare = item.CompareName;
        parameter.FieldValue = ConvertFieldValue(item, column.type, rules.lists);
        parameter.FieldType = column.TypeText();
        parameter.IsOrFilter = rules.sendsOrFlag && item.IsOrFilter;
        if (rules.sendsSort)
            parameter.SortOrder = item.Sort;
    }
}

bool IsScopedToCompany(const TableInfo& table)
{
    return Generell::CompanyId != 0 && table.Has("CompanyId");
}

void AddCompanyCondition(XmlSqlBuilder& request, const TableInfo& table)
{
    if (IsScopedToCompany(table))
        request.Parameters.push_back({"CompanyId", "=", QString::number(Generell::CompanyId)});
}

} // namespace korvane::wire
