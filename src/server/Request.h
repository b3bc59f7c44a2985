#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::server {

/// One PARAMETER element: a condition, a value to write or a column to create.
struct Parameter
{
    std::string name;
    std::string compare;
    std::string value;
    std::string typeWord = {};
    std::string sort = {};
    bool isOr = false;
    bool indexed = false;
    bool unique = false;
};

/// A decoded request, record command or file command.
class Request
{
public:
    /// Takes the body of a POST or the target of a GET; refuses what is no request.
    explicit Request(std::string_view requestString);

    const std::string& Word() const { return m_word; }
    const std::string& Xml() const { return m_xml; }

    /// The text of TABLE or OBJECT: the table, view, procedure or path that the command is about.
    std::string Subject() const { return m_subject.text().get(); }
    /// An attribute of TABLE or OBJECT; empty when it is missing.
    std::string Attribute(const char* name) const { return m_subject.attribute(name).value(); }
    /// The same for a whole number; 0 when it is missing.
    std::int64_t IntegerAttribute(const char* name) const;
    bool FlagAttribute(const char* name) const;
    /// The text of another child of the root, such as ORDERFIELD.
    std::string Element(const char* name) const { return m_document.document_element().child(name).text().get(); }
    /// The row limit; negative for none.
    std::int64_t Top() const;

    const std::vector<Parameter>& Parameters() const { return m_parameters; }

private:
    std::string m_word;
    std::string m_xml;
    pugi::xml_document m_document;
    pugi::xml_node m_subject;
    std::vector<Parameter> m_parameters;
};

} // namespace korvane::server
