/*
 * Parses template XML into a tree of Elements and refuses what it does not know. Read parses the
 * bytes, then ReadChildren and ReadElement call each other down the tree, while ReadTracks and
 * ReadRotation take the property elements that describe their parent instead of being children.
 * Errors end in Fail, which turns a byte offset into a line and a column. That works because
 * m_source keeps the very bytes that were parsed.
 */
#include "core/Error.h"
#include "ui/markup/Element.h"

#include <pugixml.hpp>

namespace korvane::markup {
namespace {

/// Measuring an element measures its children again, so the cost doubles with every level.
constexpr int DeepestNesting = 12;

QString NameOf(pugi::xml_node node)
{
    return QString::fromUtf8(node.name());
}

class Reader
{
public:
    explicit Reader(const QString& content) : m_source(content.toUtf8()) {}

    Element Read() const
    {
        pugi::xml_document document;
        // parse_fragment lets an empty text through as a template without children, and leaves a
        // second outer element to the check below. Under parse_default, white space alone between
        // two tags makes no node, so indentation is not refused as text.
        const pugi::xml_parse_result parsed = document.load_buffer(
            m_source.constData(), m_source.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
        if (!parsed)
            Fail(parsed.offset, parsed.status == pugi::status_end_element_mismatch
                                    ? "Öffnendes und schließendes Element passen nicht zusammen."
                                    : "Der Text ist kein gültiges XML.");
        Element root;
        ReadChildren(document, root, 0);
        if (root.children.size() > 1)
            Fail(document.last_child().offset_debug(), "Eine Vorlage hat nur ein äußeres Element.");
        return root;
    }

private:
    [[noreturn]] void Fail(ptrdiff_t offset, const QString& reason) const
    {
        // The offset counts UTF-8 bytes, so the part before it is decoded first and an umlaut
        // counts as one column. With "ab", a line end and "cd" before the fault, the line is 1 + 1
        // = 2 and the column 5 - 2 = 3. On the first line lastIndexOf gives -1, which makes
        // columns start at 1. A negative offset, meaning unknown, reads as the start.
        const QString before = QString::fromUtf8(m_source.left(std::max<ptrdiff_t>(offset, 0)));
        throw Error(QString("Vorlage, Zeile %1, Spalte %2: %3")
                        .arg(before.count(u'\n') + 1)
                        .arg(before.size() - before.lastIndexOf(u'\n'))
                        .arg(reason));
    }

    [[noreturn]] void Refuse(pugi::xml_node node) const
    {
        Fail(node.offset_debug(), node.type() == pugi::node_element
                                      ? "Das Element „" + NameOf(node) + "“ wird hier nicht unterstützt."
                                      : QString("Text steht nur in einem TextBlock."));
    }

    void ForEachAttribute(pugi::xml_node node, const std::function<void(QString, QString)>& use) const
    {
        // The callbacks throw an Error without a place; it is thrown again here with the position
        // of the element that holds the attribute.
        try {
            for (const pugi::xml_attribute attribute : node.attributes())
                use(QString::fromUtf8(attribute.name()), QString::fromUtf8(attribute.value()));
        } catch (const Error& error) {
            Fail(node.offset_debug(), MessageOf(error));
        }
    }

    std::vector<Track> ReadTracks(pugi::xml_node list, const QString& trackName) const
    {
        std::vector<Track> tracks;
        for (const pugi::xml_node node : list) {
            // A text node has an empty name, so stray text between the definitions is refused here
            // too.
            if (NameOf(node) != trackName)
                Refuse(node);
            Track& track = tracks.emplace_back();
            ForEachAttribute(node, [&](QString name, QString text) { SetAttribute(track, name, text); });
        }
        return tracks;
    }

    double ReadRotation(pugi::xml_node transform) const
    {
        // Stays 0 when no transform gives an angle, and 0 paints unrotated. Of several angles the
        // last one counts; they are not added up.
        double angle = 0;
        for (const pugi::xml_node node : transform) {
            if (NameOf(node) != "CompositeTransform" && NameOf(node) != "RotateTransform")
                Refuse(node);
            ForEachAttribute(node, [&](QString name, QString text) {
                if (name != "Rotation" && name != "Angle")
                    throw Error("Eine Transformation kann nur drehen.");
                angle = ReadNumber(text);
            });
        }
        return angle;
    }

    void ReadChildren(pugi::xml_node node, Element& element, int depth) const
    {
        for (const pugi::xml_node child : node) {
            // Property elements have to be matched before the general branch, where ReadElement
            // would refuse their dotted names. Track definitions count only directly below an
            // element named Grid, although Border and others share its kind.
            const QString name = NameOf(child);
            if (name == "Grid.ColumnDefinitions" && NameOf(node) == "Grid")
                element.horizontal.tracks = ReadTracks(child, "ColumnDefinition");
            else if (name == "Grid.RowDefinitions" && NameOf(node) == "Grid")
                element.vertical.tracks = ReadTracks(child, "RowDefinition");
            else if (name == NameOf(node) + ".RenderTransform")
                element.rotation = ReadRotation(child);
            else if (child.type() == pugi::node_element)
                element.children.push_back(ReadElement(child, element.kind, depth + 1));
            else if (element.kind == Element::Kind::TextBlock)
                element.children.push_back({.kind = Element::Kind::Run, .text = {PlainText(child)}});
            else if (element.kind == Element::Kind::Run)
                element.text = {PlainText(child)};
            else
                Refuse(child);
        }
    }

    /// Runs of white space count as one blank, and as none at either end of the element.
    static QString PlainText(pugi::xml_node node)
    {
        const QString text = QString::fromUtf8(node.value());
        // The blanks at the ends are looked up first because simplified() strips them. The text
        // "Name:  " before a Run becomes "Name: " with one blank; as the last node of its element
        // it becomes "Name:".
        const bool blankBefore = node.previous_sibling() && !text.isEmpty() && text.front().isSpace();
        const bool blankAfter = node.next_sibling() && !text.isEmpty() && text.back().isSpace();
        return (blankBefore ? " " : "") + text.simplified() + (blankAfter ? " " : "");
    }

    Element ReadElement(pugi::xml_node node, Element::Kind parent, int depth) const
    {
        using enum Element::Kind;
        static const QHash<QString, Element::Kind> kinds{
            {"DataTemplate", Grid},     {"UserControl", Grid},    {"Grid", Grid}, {"Border", Grid},
            {"StackPanel", StackPanel}, {"TextBlock", TextBlock}, {"Run", Run}};

        const auto kind = kinds.find(NameOf(node));
        // The last test ties both ways: a Run stands only in a TextBlock, and a TextBlock takes no
        // other element. A Run takes no elements at all.
        if (kind == kinds.end() || parent == Run || (*kind == Run) != (parent == TextBlock))
            Refuse(node);
        // The outer element has depth 1, so twelve levels pass and the thirteenth fails, before
        // its children are read.
        if (depth > DeepestNesting)
            Fail(node.offset_debug(), "Die Elemente sind zu tief verschachtelt.");

        Element element{.kind = *kind};
        ForEachAttribute(node, [&](QString name, QString text) { SetAttribute(element, name, text); });
        ReadChildren(node, element, depth);
        return element;
    }

    QByteArray m_source;
};

} // namespace

Element ReadMarkup(const QString& content)
{
    return Reader(content).Read();
}

} // namespace korvane::markup
