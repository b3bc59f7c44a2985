/*
 * Converts the column settings of a relation to XML text and back. `Write` stores every row as
 * given, while `Apply` starts from the view's present columns and lays the stored settings over
 * them by name, so the view decides which columns exist and in what order.
 */
#include "features/catalogues/RelationLayout.h"

#include <pugixml.hpp>

#include <sstream>

namespace korvane::relation_layout {

namespace {

const char* Flag(bool value)
{
    return value ? "True" : "False";
}

// Upper and lower case are the same here. A missing attribute reads as an empty text and so as
// false.
bool ReadFlag(const pugi::xml_node& column, const char* name)
{
    return QString::fromUtf8(column.attribute(name).value()).toUpper() == u"TRUE";
}

} // namespace

QString Write(const std::vector<RelationGridProperty>& rows)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("root");
    for (const RelationGridProperty& row : rows) {
        pugi::xml_node column = root.append_child("column");
        column.append_attribute("ColumnName") = row.ColumnName.toUtf8().constData();
        column.append_attribute("ColumnHeader") = row.ColumnHeader.toUtf8().constData();
        column.append_attribute("Visible") = Flag(row.Visible);
        column.append_attribute("AlignmentLeft") = Flag(row.AlignmentLeft);
        column.append_attribute("ShowDocument") = Flag(row.ShowDocument);
    }
    std::ostringstream text;
    // Raw format adds no indentation or line breaks.
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return QString::fromStdString(text.str());
}

std::vector<RelationGridProperty> Apply(const QStringList& viewColumns, const QString& layout)
{
    std::vector<RelationGridProperty> rows;
    for (const QString& name : viewColumns)
        rows.push_back({.ColumnName = name, .ColumnHeader = name});
    pugi::xml_document document;
    // The rows already carry the defaults, with the column's name as its header.
    if (layout.isEmpty() || !document.load_string(layout.toUtf8().constData()))
        return rows;
    for (const pugi::xpath_node& found : document.select_nodes("//column")) {
        const pugi::xml_node column = found.node();
        const QString name = QString::fromUtf8(column.attribute("ColumnName").value());
        // A stored column that the view no longer has is skipped. If a name is stored twice, the
        // later element wins.
        const auto row = std::ranges::find(rows, name, &RelationGridProperty::ColumnName);
        if (row == rows.end())
            continue;
        // Without the attribute the header stays the column's name; an empty one that is present
        // replaces it.
        if (const pugi::xml_attribute header = column.attribute("ColumnHeader"))
            row->ColumnHeader = QString::fromUtf8(header.value());
        // Unlike the header, a flag missing from a stored column becomes false, even where the
        // default is true.
        row->Visible = ReadFlag(column, "Visible");
        row->AlignmentLeft = ReadFlag(column, "AlignmentLeft");
        row->ShowDocument = ReadFlag(column, "ShowDocument");
    }
    return rows;
}

} // namespace korvane::relation_layout
