#pragma once

#include "store/Table.h"

/// The words that filters are made of, and how users read them.
namespace korvane::filters {

inline constexpr char16_t DateExpression[] = u"DATEEXPRESSION";

/// An operator: the word that is stored and sent, and its caption key.
struct Operator
{
    QString word;
    QString captionKey;
};

/// A column that a filter can test or sort by.
struct Field
{
    const Column* column;
    QString caption;
};

std::vector<Operator> OperatorsFor(ColumnType type);
/// The periods that the server resolves. Each is its own caption key.
const QStringList& DateExpressions();

/// The stored columns with a caption, sorted by it. Order flags go by the selected company's titles.
Task<std::vector<Field>> ReadFields(const TableInfo& table);

QString ModeCaption(bool isOrFilter);
/// "Ort enthält Berlin"
QString Describe(const FilterItem& condition);

} // namespace korvane::filters
