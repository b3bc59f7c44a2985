#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace korvane {

/// How one column of a server view is shown where a registered table lists its related rows.
struct RelationGridProperty
{
    QString ColumnName;
    QString ColumnHeader;
    bool Visible = true;
    bool AlignmentLeft = true;
    bool ShowDocument = false;
};

/// The stored layout of a relation: `<root><column ColumnName=… ColumnHeader=… Visible="True" AlignmentLeft="True"
/// ShowDocument="False"/></root>`, without a declaration.
namespace relation_layout {

QString Write(const std::vector<RelationGridProperty>& rows);
/// One row per column of the view, in its order, with what the stored layout says of it; the rest keep the defaults.
/// A layout that cannot be read changes nothing.
std::vector<RelationGridProperty> Apply(const QStringList& viewColumns, const QString& layout);

} // namespace relation_layout

} // namespace korvane
