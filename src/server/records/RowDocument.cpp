/*
 * Builds the XML answer by appending to one string, without a document tree. Rows and lists can be
 * added repeatedly; Finish closes the root element and moves the text out, so it has to be the
 * last call on the object. Values are escaped, but element names are written as they are.
 */
#include "server/records/RowDocument.h"

#include <algorithm>

namespace korvane::server {
namespace {

bool IsPlain(char c)
{
    // As a signed char, a UTF-8 byte from 0x80 up would be negative and pass for a control
    // character.
    const auto code = static_cast<unsigned char>(c);
    return c != '&' && c != '<' && c != '>' && (code >= ' ' || c == '\n' || c == '\t');
}

void AppendEscaped(std::string& xml, std::string_view text)
{
    // Nearly every value is plain, and goes in as a whole.
    const auto plainEnd = std::ranges::find_if_not(text, IsPlain);
    xml.append(text.begin(), plainEnd);
    // The rest goes in one character at a time: A&B and a carriage return become A&amp;B&#13;, and
    // a NUL is dropped.
    for (const char c : text.substr(std::size_t(plainEnd - text.begin()))) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '&')
            xml += "&amp;";
        else if (c == '<')
            xml += "&lt;";
        else if (c == '>')
            xml += "&gt;";
        else if (code >= ' ' || c == '\n' || c == '\t')
            xml += c;
        else if (code != 0)
            xml += "&#" + std::to_string(code) + ';';
    }
}

} // namespace

RowDocument& RowDocument::Add(Rows rows, const std::vector<Field>& fields)
{
    std::string value;
    while (rows.Next()) {
        m_text += "<RECORD>";
        int column = 0;
        // A field's place in the list is its column number in the row.
        for (const Field& field : fields) {
            rows.WireText(column++, field.type, value);
            AddElement(field.name, value);
        }
        m_text += "</RECORD>";
    }
    return *this;
}

RowDocument& RowDocument::AddList(std::string_view column, const std::vector<std::string>& values)
{
    for (const std::string& value : values) {
        m_text += "<RECORD>";
        AddElement(column, value);
        m_text += "</RECORD>";
    }
    return *this;
}

std::string RowDocument::Finish()
{
    return std::move(m_text) + "</root>";
}

void RowDocument::AddElement(std::string_view name, std::string_view text)
{
    m_text += '<';
    m_text += name;
    if (text.empty()) {
        m_text += "/>";
        return;
    }
    m_text += '>';
    AppendEscaped(m_text, text);
    m_text += "</";
    m_text += name;
    m_text += '>';
}

} // namespace korvane::server
