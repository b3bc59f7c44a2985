#include "store/AnswerDocument.h"

#include "core/Error.h"
#include "protocol/Answers.h"

namespace korvane {

namespace {

/// The next node in document order that is not inside this one.
pugi::xml_node After(pugi::xml_node node)
{
    while (node && !node.next_sibling())
        node = node.parent();
    return node.next_sibling();
}

} // namespace

AnswerDocument::AnswerDocument(std::string utf8) : m_text(std::move(utf8))
{
    if (m_text.empty() || m_text == answers::Refused)
        throw Error("Der Server hat die Abfrage abgelehnt.");
    constexpr unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata;
    if (!m_document.load_buffer_inplace(m_text.data(), m_text.size(), options, pugi::encoding_utf8))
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
