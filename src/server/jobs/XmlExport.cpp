/*
 * Builds an XML file for one record from a definition stored in the database. The definition is a
 * flat list of nodes whose levels give the nesting and whose while and wend nodes enclose loops.
 * TreeBuilder walks that list with a stack of current rows, from which Content fills elements and
 * attributes, and a map of open elements, from which AddElement finds the parent. ExportXml loads
 * the record and the nodes, runs the builder and writes the tree.
 */
#include "server/jobs/XmlExport.h"

#include "server/Refusal.h"
#include "server/Text.h"
#include "server/database/ProductSchema.h"
#include "server/records/Selection.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <ranges>
#include <span>
#include <sstream>

namespace korvane::server {
namespace {

// The database stores these as the numbers 0, 1 and 2, so their order must stay. Add passes over a
// node with any other number.
enum class NodeType { Element, While, Wend };

/// What elements and attributes have in common: a name, and a column or fixed text as their content.
struct Item
{
    std::string name;
    std::string table;
    std::string column;
    // Stands in when the column is not found or its value is empty; with no column named, it is
    // the fixed text.
    std::string defaultValue;
};

struct Node
{
    Item item;
    NodeType type = NodeType::Element;
    std::int64_t level = 0;
    std::vector<Item> attributes;
};

/// A row that the export is at. Names are folded.
struct SourceRow
{
    std::string table;
    std::map<std::string, std::string> values;
};

// Relies on both queries in ReadNodes naming these four columns first and in this order.
Item ReadItem(const Rows& rows)
{
    return {rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3)};
}

std::vector<Node> ReadNodes(Database& database, std::int64_t definition)
{
    std::vector<Node> nodes;
    Rows rows = database.Query("SELECT Name, TableName, Value, DefaultValue, NodeType, IndentLevel, Id FROM "
                               "KorvaneXmlExportNode WHERE XmlExportHeaderId = " +
                               Bound(definition) + " ORDER BY Sequence, Id");
    while (rows.Next()) {
        nodes.push_back({ReadItem(rows), static_cast<NodeType>(rows.Integer(4)), rows.Integer(5), {}});
        Rows attributes = database.Query("SELECT AttributeName, TableName, Value, DefaultValue FROM "
                                         "KorvaneXmlExportAttribute WHERE XmlExportNodeId = " +
                                         Bound(rows.Integer(6)) + " ORDER BY Sequence, Id");
        while (attributes.Next())
            nodes.back().attributes.push_back(ReadItem(attributes));
    }
    return nodes;
}

std::vector<SourceRow> ReadRows(Backend& backend, const std::string& table, const std::string& column, std::string key)
{
    const RelationPtr relation = backend.catalogue.Get(table);
    const Selection selection(relation);
    Rows rows = backend.database.Query(selection.Select(relation->fields) + " WHERE " +
                                       selection.Filter({{column, "=", std::move(key)}}) + selection.OrderBy());
    // The rows are read completely before any is used, so nested loops run their own queries on
    // finished data.
    std::vector<SourceRow> result;
    while (rows.Next()) {
        SourceRow& row = result.emplace_back(SourceRow{Folded(table), {}});
        for (int index = 0; const Field& field : relation->fields) {
            if (!IsSecret(*relation, field))
                row.values[Folded(field.name)] = rows.WireText(index, field.type);
            // Counts secret fields too, since the index is the position in the selected columns;
            // skipping one would shift the values after it.
            ++index;
        }
    }
    return result;
}

/// Names are typed freely; a new node is called "neues Node".
std::string XmlName(const std::string& name)
{
    // "neues Node" becomes "neues_Node", and "2nd" becomes "_2nd", as a name must not start with a
    // digit.
    static const QRegularExpression forbidden(R"([^\p{L}0-9_.:-])");
    const QString cleaned = QString::fromStdString(name).replace(forbidden, "_");
    const bool startsWell = !cleaned.isEmpty() && (cleaned.front().isLetter() || cleaned.front() == u'_');
    return (startsWell ? cleaned : '_' + cleaned).toStdString();
}

/// The number of nodes before the "wend" that closes a loop; all of them when it is missing.
std::size_t LoopLength(std::span<const Node> body)
{
    // Starts inside the loop, at 1. For element, while, element, wend, wend the depth runs 1, 2,
    // 2, 1, 0, so the length is 4 and the inner wend does not end the outer loop.
    int depth = 1;
    const auto end = std::ranges::find_if(body, [&](const Node& node) {
        depth += (node.type == NodeType::While) - (node.type == NodeType::Wend);
        return depth == 0;
    });
    return static_cast<std::size_t>(end - body.begin());
}

/// Walks the flat node list and builds the tree that its levels describe.
class TreeBuilder
{
public:
    TreeBuilder(Backend& backend, pugi::xml_node root, SourceRow record)
        : m_backend(backend), m_root(root), m_rows{std::move(record)}
    {}

    void Add(std::span<const Node> nodes)
    {
        while (!nodes.empty()) {
            const Node& node = nodes.front();
            nodes = nodes.subspan(1);
            if (node.type == NodeType::Element) {
                AddElement(node);
            } else if (node.type == NodeType::While) {
                const std::size_t length = LoopLength(nodes);
                Repeat(node.item, nodes.first(length));
                // The closing wend is now in front and fits neither branch, so the next turn drops
                // it.
                nodes = nodes.subspan(length);
            }
        }
    }

private:
    /// A loop runs over the rows of its table whose column holds the Id of the row around it.
    void Repeat(const Item& loop, std::span<const Node> body)
    {
        // Restored after each row, so that elements made for one row do not become parents for the
        // next row or for the nodes after the loop.
        const auto openBefore = m_open;
        const std::string column = loop.column.empty() ? "Id" : loop.column;
        // Without a column, the loop finds the row of its table that has the same Id as the row
        // around it. The key is passed as a copy, so growing m_rows below does not disturb it.
        for (SourceRow& row : ReadRows(m_backend, loop.table, column, m_rows.back().values["id"])) {
            m_rows.push_back(std::move(row));
            Add(body);
            m_rows.pop_back();
            m_open = openBefore;
        }
    }

    void AddElement(const Node& node)
    {
        // Closes the elements at this level and deeper; the deepest one left is the parent, even
        // if levels are skipped. With 0, 1 and 2 open, a node of level 1 closes 1 and 2 and goes
        // under 0.
        m_open.erase(m_open.lower_bound(node.level), m_open.end());
        pugi::xml_node parent = m_open.empty() ? m_root : m_open.rbegin()->second;
        const std::string content = Content(node.item);
        // An imported sample file leaves "#cdata-section" and "#comment" nodes.
        if (node.item.name.starts_with('#')) {
            // CDATA becomes a child of the parent and a comment is dropped. Neither is entered in
            // m_open, as it cannot take children.
            if (node.item.name == "#cdata-section")
                parent.append_child(pugi::node_cdata).set_value(content.c_str());
            return;
        }
        pugi::xml_node element = parent.append_child(XmlName(node.item.name).c_str());
        for (const Item& attribute : node.attributes) {
            const std::string name = XmlName(attribute.name);
            // Different typed names can become equal once cleaned, and XML allows an attribute
            // only once per element, so the last one wins.
            element.remove_attribute(name.c_str());
            element.append_attribute(name.c_str()) = Content(attribute).c_str();
        }
        if (!content.empty())
            element.text() = content.c_str();
        m_open[node.level] = element;
    }

    std::string Content(const Item& item) const
    {
        // Searches from the innermost row outwards. Without a table name, the first row that has
        // the column decides. An empty value there ends the search with the default instead of
        // going on to an outer row.
        for (auto row = m_rows.rbegin(); row != m_rows.rend(); ++row) {
            const auto value = row->values.find(Folded(item.column));
            if (value != row->values.end() && (item.table.empty() || Folded(item.table) == row->table))
                return value->second.empty() ? item.defaultValue : value->second;
        }
        return item.defaultValue;
    }

    Backend& m_backend;
    pugi::xml_node m_root;
    /// The exported record, then the current row of each open loop.
    std::vector<SourceRow> m_rows;
    /// The elements that can still take children, by level.
    std::map<std::int64_t, pugi::xml_node> m_open;
};

/// A definition made from a sample file brings its own root element.
pugi::xml_node DocumentElement(pugi::xml_node root, const std::string& rootName)
{
    const pugi::xml_node first = root.first_child();
    // With the root name "order" and a single child "order", the child is written and the doubled
    // level disappears. Without a root name, any lone element replaces the "root" made by
    // ExportXml.
    const bool isAlone = first.type() == pugi::node_element && first == root.last_child();
    return isAlone && (rootName.empty() || XmlName(rootName) == first.name()) ? first : root;
}

} // namespace

std::string ExportXml(Backend& backend, const Request& request)
{
    const std::int64_t definition = request.IntegerAttribute("DEFINITIONID");
    // Goes through an integer because it becomes part of the file name as well as the key.
    const std::string recordId = std::to_string(request.IntegerAttribute("RECORDID"));
    Rows header = backend.database.Query("SELECT TableName, coalesce(nullif(TableField, ''), 'Id'), RootName, "
                                         "DestinationDirectory, FilePrefix FROM KorvaneXmlExportHeader WHERE Id = " +
                                         Bound(definition));
    if (!header.Next())
        throw Refusal("no such export definition");
    // A column other than Id can match several rows; only the first is exported.
    std::vector<SourceRow> records = ReadRows(backend, header.Text(0), header.Text(1), recordId);
    if (records.empty())
        throw Refusal("no such record to export");

    const std::string rootName = header.Text(2);
    pugi::xml_document document;
    const pugi::xml_node root = document.append_child(rootName.empty() ? "root" : XmlName(rootName).c_str());
    TreeBuilder(backend, root, std::move(records.front())).Add(ReadNodes(backend.database, definition));

    std::ostringstream text;
    text << R"(<?xml version="1.0" encoding="UTF-8"?>)" << '\n';
    // Only this element is printed, not the document around it, so the declaration is written by
    // hand above.
    DocumentElement(root, rootName).print(text, "  ");
    WriteFile(backend.files.Resolve(header.Text(3), header.Text(4) + recordId + ".xml"), text.str());
    return "OK";
}

} // namespace korvane::server
