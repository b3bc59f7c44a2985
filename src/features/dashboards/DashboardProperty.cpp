/*
 * Converts the layout of a dashboard item between XML text and a list of columns. Read parses the
 * stored text, gathers the column elements and numbers those with a series type. Write turns a
 * list back into XML, and Merge lines the stored columns up with those a view has now. The numbers
 * are not stored and come only from Read, so a list from Merge has to go through Write and Read
 * before a chart can use it.
 */
#include "features/dashboards/DashboardProperty.h"

#include "core/Error.h"
#include "features/dashboards/LayoutMerge.h"
#include "features/dashboards/SystemColorHelper.h"

#include <pugixml.hpp>

#include <sstream>

namespace korvane {
namespace {

bool IsBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// Case does not matter, but the text is not trimmed: "true" and "True" are set, while " True" and
// "1" are not.
bool ReadFlag(const QString& text)
{
    return text.toUpper() == "TRUE";
}

// Walks the tree depth first and so finds the columns in document order, at any depth and under a
// root of any name.
void Collect(pugi::xml_node node, std::vector<pugi::xml_node>& columns)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (std::string_view(child.name()) == "column")
            columns.push_back(child);
        Collect(child, columns);
    }
}

DashboardProperty ReadColumn(pugi::xml_node column)
{
    // Only a missing attribute throws. An empty one is accepted, as a column without a series type
    // has.
    const auto required = [&](const char* name) {
        const pugi::xml_attribute attribute = column.attribute(name);
        if (!attribute)
            throw Error(QString("Im Layout fehlt einer Spalte das Attribut „%1“.").arg(name));
        return QString::fromUtf8(attribute.value());
    };
    DashboardProperty property;
    property.ColumnName = required("ColumnName");
    property.ColumnHeader = required("ColumnHeader");
    property.Visible = ReadFlag(required("Visible"));
    property.Alignment = required("Alignment");
    property.SeriesType = required("SeriesType");
    property.IsDocument = ReadFlag(required("IsDocument"));
    // Optional: without the attribute the default "unsortiert" stays in place.
    if (const pugi::xml_attribute order = column.attribute("OrderDirection"))
        property.OrderDirection = QString::fromUtf8(order.value());
    // An absent attribute reads as an empty text in pugixml, which means no colour of its own.
    property.CustomColorName = QString::fromUtf8(column.attribute("CustomColorName").value());
    return property;
}

std::vector<pugi::xml_node> Columns(const pugi::xml_document& document)
{
    std::vector<pugi::xml_node> columns;
    Collect(document, columns);
    return columns;
}

// Blank text is no error: the document stays empty and Read returns no columns. The buffer is
// copied by load_buffer, so the bytes may go when this returns.
void Parse(pugi::xml_document& document, const QString& layoutXml)
{
    const QByteArray text = layoutXml.toUtf8();
    if (!text.trimmed().isEmpty() && !document.load_buffer(text.constData(), text.size()))
        throw Error("Das Layout des Dashboardelements ist kein XML.");
}

} // namespace

std::optional<QColor> DashboardProperty::CustomColorModel() const
{
    if (IsBlank(CustomColorName))
        return std::nullopt;
    return SystemColorHelper::ColorFromText(CustomColorName);
}

namespace DashboardLayout {

std::vector<DashboardProperty> Read(const QString& layoutXml)
{
    pugi::xml_document document;
    Parse(document, layoutXml);
    std::vector<DashboardProperty> properties;
    // Counts only the columns with a series type: Category, blank, Spline become "Value1", no name
    // and "Value2". Moving a column or clearing its type therefore shifts the numbers after it.
    int numbered = 0;
    for (const pugi::xml_node column : Columns(document)) {
        DashboardProperty property = ReadColumn(column);
        // A "Category" column takes a number too, so that the numbers of stored layouts stay as they are.
        if (!IsBlank(property.SeriesType))
            property.TempColumnName = QString("Value%1").arg(++numbered);
        properties.push_back(std::move(property));
    }
    return properties;
}

// TempColumnName is left out because Read derives it again from the order of the columns.
QString Write(const std::vector<DashboardProperty>& columns)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("root");
    for (const DashboardProperty& property : columns) {
        pugi::xml_node column = root.append_child("column");
        const auto set = [&](const char* name, const QString& value) {
            column.append_attribute(name).set_value(value.toUtf8().constData());
        };
        set("ColumnName", property.ColumnName);
        set("ColumnHeader", property.ColumnHeader);
        set("Visible", property.Visible ? "True" : "False");
        set("Alignment", property.Alignment);
        set("IsDocument", property.IsDocument ? "True" : "False");
        set("SeriesType", property.SeriesType);
        set("OrderDirection", property.OrderDirection);
        set("CustomColorName", property.CustomColorName);
    }
    std::ostringstream text;
    // Raw format without a declaration keeps the stored text free of added line breaks and
    // indentation.
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return QString::fromStdString(text.str());
}

std::vector<DashboardProperty> Merge(const QStringList& viewColumns, const QString& layoutXml)
{
    std::vector<DashboardProperty> merged;
    for (const LayoutColumn& column : MergeLayout(viewColumns, layoutXml, "column", "ColumnName")) {
        DashboardProperty property;
        property.ColumnName = column.name;
        // A column the layout does not know yet appears under its own name, visible, left-aligned
        // and unsorted.
        property.ColumnHeader = column.name;
        property.Visible = true;
        if (column.stored) {
            property.ColumnHeader = column.Attribute("ColumnHeader");
            property.Visible = ReadFlag(column.Attribute("Visible"));
            property.Alignment = column.Attribute("Alignment");
            property.IsDocument = ReadFlag(column.Attribute("IsDocument"));
            property.SeriesType = column.Attribute("SeriesType");
            // Checked first, because an absent attribute must not replace the default
            // "unsortiert".
            if (column.Has("OrderDirection"))
                property.OrderDirection = column.Attribute("OrderDirection");
            property.CustomColorName = column.Attribute("CustomColorName");
        }
        merged.push_back(std::move(property));
    }
    return merged;
}

} // namespace DashboardLayout
} // namespace korvane
