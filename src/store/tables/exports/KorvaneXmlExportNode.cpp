/*
 * Turns the stored level and type of a node into the pixel indent and the icon name that a tree
 * display needs.
 */
#include "store/tables/exports/KorvaneXmlExportNode.h"

namespace korvane {

int KorvaneXmlExportNode::Indent() const
{
    constexpr int PixelsPerLevel = 30;
    return IndentLevel * PixelsPerLevel;
}

QString KorvaneXmlExportNode::NodeIcon() const
{
    // The position in this list is the NodeType: 0 is "Document", 1 "Refresh", 2 "Clear". A
    // NodeType outside 0 to 2, negative ones included, gets the fallback passed to value() instead
    // of an out-of-range access.
    static const QStringList icons{"Document", "Refresh", "Clear"};
    return icons.value(NodeType, "");
}

} // namespace korvane
