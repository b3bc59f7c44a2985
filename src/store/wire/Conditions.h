#pragma once

#include "protocol/XmlSqlBuilder.h"
#include "store/FilterDef.h"

namespace korvane::wire {

/// How an operation turns filter items into parameters. Servers rely on the differences.
struct ConditionRules
{
    enum class Lists { AsGiven, QuotedByType, AllQuoted };

    Lists lists = Lists::AsGiven;
    bool sendsOrFlag = false;
    bool sendsSort = false;
    /// Names may carry a table in front, and may be columns of this table instead.
    const TableInfo* joined = nullptr;
};

inline constexpr ConditionRules QueryRules{ConditionRules::Lists::QuotedByType, true, true};

/// Throws Error for a name that is no property of the table.
const Column& PropertyOf(const TableInfo& table, const QString& name);

void AddConditions(XmlSqlBuilder& request, const TableInfo& table, const FilterDef& filter,
                   const ConditionRules& rules = {});

/// A company is selected, and the table's rows belong to companies.
bool IsScopedToCompany(const TableInfo& table);
void AddCompanyCondition(XmlSqlBuilder& request, const TableInfo& table);

} // namespace korvane::wire
