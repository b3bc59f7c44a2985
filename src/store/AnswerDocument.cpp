#include "store/AnswerDocument.h"

#include "core/Error.h"
#include "protocol/Answers.h"

#include <cstring>

namespace korvane {

namespace {

/// The next node in document order that is not inside this one.
pugi::xml_node After(pugi::xml_node node)
{
    while (node && !node.next_sibling())
        node = node.parent();
    return node.next_sibling();
}

constexpr std::string_view RowStart = "<RECORD>";
constexpr std::string_view RowEnd = "</RECORD>";

/// Where `needle` next stands in `text` from `from` on. memmem skips ahead by the needle's length, where
/// std::string_view::find stops at each '<', of which a row of an answer has a few hundred.
size_t Find(std::string_view text, std::string_view needle, size_t from)
{
    if (from > text.size())
        return std::string_view::npos;
    const void* found = ::memmem(text.data() + from, text.size() - from, needle.data(), needle.size());
    return found ? size_t(static_cast<const char*>(found) - text.data()) : std::string_view::npos;
}

/// Whether the text holds "<!", the start of a comment or CDATA section: looked for by its '!', which is rare in an
/// answer, where '<' begins every tag.
bool HasMarkupDeclaration(std::string_view text)
{
    for (const char* at = text.data();
         (at = static_cast<const char*>(std::memchr(at, '!', size_t(text.data() + text.size() - at)))); ++at) {
        if (at != text.data() && at[-1] == '<')
            return true;
    }
    return false;
}

void RequireAnswer(std::string_view text)
{
    if (text.empty() || text == answers::Refused)
        throw Error("Der Server hat die Abfrage abgelehnt.");
}

/// Tags in the text, not counting a declaration such as <?xml …?>.
size_t TagCount(std::string_view text)
{
    size_t count = 0;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1))
        count += text.substr(at + 1, 1) != "?";
    return count;
}

/// The end tag of the root element whose start tag is the last tag of `head`, such as "</root>".
std::string RootEnd(std::string_view head)
{
    const size_t start = head.rfind('<') + 1;
    const size_t nameEnd = head.find_first_of(" \t\r\n/>", start);
    return "</" + std::string(head.substr(start, nameEnd - start)) + ">";
}

/// Where the slices of about `rowsPerSlice` rows begin, and last where the rows end; nothing when the text is not a
/// root element around a plain sequence of rows, which alone can be cut between rows without reading it. A comment
/// or CDATA section might hide a row's end tag, and rows within rows or other elements would be cut apart.
std::vector<size_t> SliceBounds(std::string_view text, size_t rowsPerSlice)
{
    const size_t first = Find(text, RowStart, 0);
    if (first == std::string_view::npos || HasMarkupDeclaration(text) || TagCount(text.substr(0, first)) != 1)
        return {};
    std::vector<size_t> bounds{first};
    size_t rows = 0;
    for (size_t start = first;;) {
        const size_t end = Find(text, RowEnd, start + RowStart.size());
        if (end == std::string_view::npos)
            return {};
        start = end + RowEnd.size();
        if (!text.substr(start).starts_with(RowStart)) {
            // Only the root's own end may follow, or the whole text is read and its fault told.
            const std::string_view rest = text.substr(start);
            const std::string rootEnd = RootEnd(text.substr(0, first));
            if (!rest.starts_with(rootEnd) || rest.find_first_not_of(" \t\r\n", rootEnd.size()) != rest.npos)
                return {};
            bounds.push_back(start);
            return bounds;
        }
        if (++rows % rowsPerSlice == 0)
            bounds.push_back(start);
    }
}

} // namespace

AnswerDocument::AnswerDocument(std::string utf8) : m_text(std::move(utf8))
{
    RequireAnswer(m_text);
    Parse(m_text.data(), m_text.size(), 0);
}

AnswerDocument::AnswerDocument(Slice, char* text, size_t size)
{
    Parse(text, size, pugi::parse_fragment);
}

void AnswerDocument::ReadInSlices(std::string utf8, size_t rowsPerSlice,
                                  const std::function<void(const AnswerDocument&)>& read)
{
    RequireAnswer(utf8);
    const std::vector<size_t> bounds = SliceBounds(utf8, rowsPerSlice);
    if (bounds.empty()) {
        read(AnswerDocument(std::move(utf8)));
        return;
    }
    for (size_t slice = 0; slice + 1 < bounds.size(); ++slice)
        read(AnswerDocument(Slice{}, utf8.data() + bounds[slice], bounds[slice + 1] - bounds[slice]));
}

void AnswerDocument::Parse(char* text, size_t size, unsigned extraOptions)
{
    const unsigned options =
        pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata | extraOptions;
    if (!m_document.load_buffer_inplace(text, size, options, pugi::encoding_utf8))
        throw Error("Die Antwort des Servers ist nicht lesbar.");

    for (pugi::xml_node node = m_document.first_child(); node;) {
        const bool isRow = std::string_view(node.name()) == "RECORD";
        if (isRow)
            m_rows.push_back(node);
        node = !isRow && node.first_child() ? node.first_child() : After(node);
    }
}

QString AnswerDocument::Text(pugi::xml_node row, const QString& column)
{
    return QString::fromUtf8(row.child_value(column.toUtf8().constData()));
}

} // namespace korvane
