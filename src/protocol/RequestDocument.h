#pragma once

#include <QString>
#include <pugixml.hpp>

namespace korvane {

/// The XML document that both request builders fill: the declaration and `<root TYPE="...">`.
class RequestDocument
{
public:
    explicit RequestDocument(const char* type);

    pugi::xml_node AddElement(const char* name, const QString& text);
    /// An attribute of the same name is removed first, so the new one always stands last.
    static void SetAttribute(pugi::xml_node element, const QString& name, const QString& value);

    /// Without indentation or line breaks, in UTF-8.
    QByteArray ToBytes() const;

private:
    pugi::xml_document m_document;
    pugi::xml_node m_root;
};

} // namespace korvane
