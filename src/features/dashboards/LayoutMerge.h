#pragma once

#include <QStringList>

#include <utility>
#include <vector>

namespace korvane {

/// One column of a stored column layout: the attributes of its element, in their stored order.
struct LayoutColumn
{
    QString name;
    /// Empty for a column that the stored layout does not know.
    std::vector<std::pair<QString, QString>> attributes;
    bool stored = false;

    /// Empty when the attribute is missing.
    QString Attribute(const QString& attribute) const;
    bool Has(const QString& attribute) const;
};

/// Lays a stored layout over the columns that a view has now: the result has one column per (non-empty) view column,
/// in the view's order, with the attributes of the stored element whose key attribute names it. Stored columns that
/// the view no longer has are dropped. A layout that is no XML counts as empty.
std::vector<LayoutColumn> MergeLayout(const QStringList& viewColumns, const QString& layoutXml,
                                      const QString& elementName, const QString& keyAttribute);

} // namespace korvane
