/*
 * Loads, extends and replaces the node rows of an XML export definition. The tree is stored flat
 * in document order, so Sequence and IndentLevel together are what describes the nesting. AddNode
 * squeezes a row into the gap behind its reference and then renumbers the list. ImportSample
 * parses a sample, checks its depth, lets a Converter insert the new rows and removes the old ones
 * last; each of these steps must succeed before the next begins.
 */
#include "features/exports/XmlExportNodes.h"

#include "core/Error.h"
#include "store/NewRows.h"
#include "store/Table.h"
#include "store/tables/exports/KorvaneXmlExportAttribute.h"
#include "store/tables/exports/KorvaneXmlExportHeader.h"
#include "store/tables/exports/KorvaneXmlExportNode.h"

#include <pugixml.hpp>

namespace korvane::XmlExportNodes {
namespace {

using Node = KorvaneXmlExportNode;
using Attribute = KorvaneXmlExportAttribute;

constexpr int SequenceStep = 10;
// Bounds the recursion of Depth and, as ImportSample runs Depth first, that of Converter::Convert
// as well.
constexpr int MaxDepth = 64;

// Comments and CDATA sections have no name in pugixml, so they get a fixed one here.
QString NameOf(pugi::xml_node node)
{
    switch (node.type()) {
    case pugi::node_comment:
        return "#comment";
    case pugi::node_cdata:
        return "#cdata-section";
    default:
        return QString::fromUtf8(node.name());
    }
}

// Throws on the first node below the limit instead of walking on. Text nodes count as a level too:
// an element on level 64 passes when empty, but text inside it would be level 65.
int Depth(pugi::xml_node node, int level)
{
    if (level > MaxDepth)
        throw Error(QString("Die Beispieldatei ist tiefer als %1 Ebenen verschachtelt.").arg(MaxDepth));
    int deepest = level;
    for (pugi::xml_node child : node.children())
        deepest = std::max(deepest, Depth(child, level + 1));
    return deepest;
}

struct Converter
{
    KorvaneXmlExportHeaderPtr header;
    // Shared by all recursion levels, so numbers keep rising in document order: <a><b/><c/></a>
    // gives a 10 on level 1, then b 20 and c 30 on level 2.
    int sequence = SequenceStep;

    Task<> Convert(NewRows* rows, pugi::xml_node parent, int level)
    {
        for (pugi::xml_node node : parent.children()) {
            // Text gets no row of its own; it survives as the default value of its element if it
            // is the sole child. <Name>Meier</Name> becomes one row with default "Meier", while
            // text beside other children is not stored.
            if (node.type() == pugi::node_pcdata || node.type() == pugi::node_declaration)
                continue;
            const pugi::xml_node only = node.first_child();
            const bool onlyText = only && !only.next_sibling() && only.type() == pugi::node_pcdata;
            auto record = std::make_shared<Node>();
            record->Name = NameOf(node);
            record->NodeType = Element;
            record->IndentLevel = level;
            record->Sequence = sequence;
            record->XmlExportHeaderId = header->Id;
            record->TableName = header->TableName;
            record->Value = "";
            record->DefaultValue = onlyText ? QString::fromUtf8(only.value()) : QString("");
            sequence += SequenceStep;
            // Must come before the attributes, which refer to the node by record->Id.
            co_await rows->Insert(record);
            for (pugi::xml_attribute xmlAttribute : node.attributes()) {
                auto attribute = std::make_shared<Attribute>();
                attribute->AttributeName = QString::fromUtf8(xmlAttribute.name());
                attribute->XmlExportNodeId = record->Id;
                attribute->TableName = header->TableName;
                attribute->Value = "";
                attribute->DefaultValue = QString::fromUtf8(xmlAttribute.value());
                co_await rows->Insert(attribute);
            }
            if (node.first_child())
                co_await Convert(rows, node, level + 1);
        }
    }
};

} // namespace

Task<Nodes> AssignNodes(KorvaneXmlExportHeaderPtr header)
{
    Nodes nodes = co_await Table::Select<Node>(Where(&Node::XmlExportHeaderId, header->Id), "Sequence");
    for (const auto& node : nodes)
        node->Attributes = co_await Table::Select<Attribute>(Where(&Attribute::XmlExportNodeId, node->Id));
    co_return nodes;
}

Nodes Sorted(Nodes nodes)
{
    std::ranges::stable_sort(nodes, {}, &Node::Sequence);
    return nodes;
}

Task<KorvaneXmlExportNodePtr> AddNode(KorvaneXmlExportHeaderPtr header, Nodes* nodes, int selectedIndex, QString name,
                                      int nodeType)
{
    // selectedIndex counts in this sorted order, not in that of *nodes, which may differ because
    // new nodes are appended at its end.
    const Nodes shown = Sorted(*nodes);
    auto node = std::make_shared<Node>();
    node->Sequence = SequenceStep;
    if (!shown.empty()) {
        const auto& reference =
            selectedIndex >= 0 && selectedIndex < int(shown.size()) ? shown[selectedIndex] : shown.back();
        // Half a step lands between the reference and a follower 10 further on. With 10, 20, 30
        // and index 0 the new node gets 15; the loop below then makes it 20, moves the later two
        // to 30 and 40 and leaves the first unsaved.
        node->Sequence = reference->Sequence + SequenceStep / 2;
        node->IndentLevel = reference->IndentLevel;
    }
    node->Name = name;
    node->NodeType = nodeType;
    node->XmlExportHeaderId = header->Id;
    node->ContentType = 1;
    node->TableName = header->TableName;
    co_await node->Insert();
    nodes->push_back(node);

    int number = 0;
    for (const auto& each : Sorted(*nodes)) {
        number += SequenceStep;
        if (each->Sequence != number)
            co_await each->SaveValues({{&Node::Sequence, number}});
    }
    co_return node;
}

Task<> ImportSample(KorvaneXmlExportHeaderPtr header, QByteArray text)
{
    const auto document = std::make_shared<pugi::xml_document>();
    // Comments must be asked for, as the default options drop them. Whitespace between elements is
    // dropped by default, so indentation in the sample does not hide an element's sole text.
    const pugi::xml_parse_result parsed =
        document->load_buffer(text.constData(), text.size(), pugi::parse_default | pugi::parse_comments);
    if (!parsed) {
        // The place helps the user to mend the file; the parser's own words, in English, are for the log.
        const QString before = QString::fromUtf8(text.left(std::max<qsizetype>(parsed.offset, 0)));
        ThrowWithCause(QString("Die Beispieldatei ist kein gültiges XML (Zeile %1, Spalte %2). Die Knoten bleiben, wie "
                               "sie waren.")
                           .arg(before.count(u'\n') + 1)
                           .arg(before.size() - before.lastIndexOf(u'\n')),
                       QString("pugixml: %1").arg(QString::fromUtf8(parsed.description())));
    }
    // Called for its exception alone. The document itself is level 0, which puts the document
    // element on level 1, as in the Convert call below.
    Depth(*document, 0);

    // The old nodes go once the new ones are all stored, so that a refusal leaves them as they were.
    const Nodes old = co_await Table::Select<Node>(Where(&Node::XmlExportHeaderId, header->Id));
    const auto converter = std::make_shared<Converter>(header);
    co_await Together([converter, document](NewRows* rows) { return converter->Convert(rows, *document, 1); });
    // Old rows were read before the insert because the new ones carry the same header id and a
    // later query would return both. Attributes go before the node they refer to.
    for (const auto& node : old) {
        for (const auto& attribute : co_await Table::Select<Attribute>(Where(&Attribute::XmlExportNodeId, node->Id)))
            co_await attribute->Remove();
        co_await node->Remove();
    }
}

} // namespace korvane::XmlExportNodes
