#pragma once

#include <QString>
#include <pugixml.hpp>

#include <functional>
#include <string>
#include <vector>

namespace korvane {

/// An answer made of RECORD elements, each with one child per column.
class AnswerDocument
{
public:
    /// Without rows.
    AnswerDocument() = default;
    /// Throws Error when the text is no XML document, as with "NOK".
    explicit AnswerDocument(std::string utf8);
    AnswerDocument(const AnswerDocument&) = delete;
    AnswerDocument& operator=(const AnswerDocument&) = delete;

    const pugi::xml_document& Document() const { return m_document; }
    /// The RECORD elements at any depth, in document order.
    const std::vector<pugi::xml_node>& Rows() const { return m_rows; }

    /// The text of a row's column; empty when the row has none of that name.
    static QString Text(pugi::xml_node row, const QString& column);

    /// Hands the rows to `read` in documents of about `rowsPerSlice` rows each, one after the other, so that the
    /// nodes of one slice exist at a time: the document of 50,000 customers took twice the memory of the records
    /// made from it. An answer that is not a plain sequence of rows is read as one document.
    static void ReadInSlices(std::string utf8, size_t rowsPerSlice,
                             const std::function<void(const AnswerDocument&)>& read);

private:
    struct Slice
    {
    };
    /// Rows in place in a part of a text that somebody else keeps.
    AnswerDocument(Slice, char* text, size_t size);
    void Parse(char* text, size_t size, unsigned extraOptions);

    std::string m_text;
    pugi::xml_document m_document;
    std::vector<pugi::xml_node> m_rows;
};

} // namespace korvane
