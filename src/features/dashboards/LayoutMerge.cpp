/*
 * Combines the columns a view has now with the attributes stored for them in an XML layout.
 * MergeLayout first makes a bare column per view name, then gathers the matching elements with
 * Collect and copies their attributes onto the columns of the same name.
 */
#include "features/dashboards/LayoutMerge.h"

#include <pugixml.hpp>

namespace korvane {
namespace {

// Walks depth first and appends in document order. It also descends into matching elements, so
// nested ones are found at any depth.
void Collect(pugi::xml_node node, const std::string& elementName, std::vector<pugi::xml_node>& found)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (child.name() == elementName)
            found.push_back(child);
        Collect(child, elementName, found);
    }
}

} // namespace

QString LayoutColumn::Attribute(const QString& attribute) const
{
    for (const auto& [name, value] : attributes) {
        if (name == attribute)
            return value;
    }
    return {};
}

bool LayoutColumn::Has(const QString& attribute) const
{
    return std::ranges::any_of(attributes, [&](const auto& pair) { return pair.first == attribute; });
}

std::vector<LayoutColumn> MergeLayout(const QStringList& viewColumns, const QString& layoutXml,
                                      const QString& elementName, const QString& keyAttribute)
{
    std::vector<LayoutColumn> merged;
    for (const QString& name : viewColumns) {
        if (!name.isEmpty())
            merged.push_back({name});
    }
    pugi::xml_document document;
    const QByteArray text = layoutXml.toUtf8();
    // Text that cannot be parsed, including an empty one, leaves the columns bare with stored
    // false.
    if (!document.load_buffer(text.constData(), text.size()))
        return merged;
    std::vector<pugi::xml_node> elements;
    Collect(document, elementName.toStdString(), elements);
    const std::string key = keyAttribute.toStdString();
    for (const pugi::xml_node element : elements) {
        // A missing key attribute yields an empty name, which matches nothing because empty view
        // names were skipped above.
        const QString name = QString::fromUtf8(element.attribute(key.c_str()).value());
        for (LayoutColumn& column : merged) {
            if (column.name != name)
                continue;
            // Clearing first lets the last of several elements with the same key win, instead of
            // mixing their attributes.
            column.attributes.clear();
            for (const pugi::xml_attribute attribute : element.attributes())
                column.attributes.emplace_back(QString::fromUtf8(attribute.name()),
                                               QString::fromUtf8(attribute.value()));
            column.stored = true;
        }
    }
    return merged;
}

} // namespace korvane
