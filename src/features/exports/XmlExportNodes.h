#pragma once

#include "core/Task.h"
#include "store/RecordPtrs.h"

#include <vector>

namespace korvane {

/// The node list of an XML export definition: flat, in the order of `Sequence`, nested by `IndentLevel`.
namespace XmlExportNodes {

using Nodes = std::vector<KorvaneXmlExportNodePtr>;

enum NodeType { Element = 0, While = 1, Wend = 2 };

/// The definition's nodes by `Sequence`, each with its attributes.
Task<Nodes> AssignNodes(KorvaneXmlExportHeaderPtr header);
/// Sorted by `Sequence`; nodes of equal number keep their order.
Nodes Sorted(Nodes nodes);
/// Inserts a node after the reference (the selected node, or the last), on its level, and numbers all nodes 10, 20,
/// 30 … again, storing those whose number changed. Returns the new node.
Task<KorvaneXmlExportNodePtr> AddNode(KorvaneXmlExportHeaderPtr header, Nodes* nodes, int selectedIndex, QString name,
                                      int nodeType);
/// Replaces the definition's nodes by the elements, attributes, comments and sections of a sample file, the document
/// element on level 1. The text is read before anything is deleted, and nested no deeper than a file can sensibly be.
/// Throws Error for text that is no XML, and WriteError when the server refuses a step, which stops there.
Task<> ImportSample(KorvaneXmlExportHeaderPtr header, QByteArray text);

} // namespace XmlExportNodes
} // namespace korvane
