/*
 * Builds an XML request as a pugixml tree and writes it out as compact bytes. Elements hang under
 * the root in the order of the AddElement calls. Writing leaves the tree unchanged, so more can be
 * added and written again.
 */
#include "protocol/RequestDocument.h"

#include <QByteArray>

namespace korvane {

RequestDocument::RequestDocument(const char* type)
{
    pugi::xml_node declaration = m_document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    m_root = m_document.append_child("root");
    m_root.append_attribute("TYPE") = type;
}

pugi::xml_node RequestDocument::AddElement(const char* name, const QString& text)
{
    pugi::xml_node element = m_root.append_child(name);
    element.text().set(text.toUtf8().constData());
    return element;
}

void RequestDocument::SetAttribute(pugi::xml_node element, const QString& name, const QString& value)
{
    const QByteArray key = name.toUtf8();
    element.remove_attribute(key.constData());
    element.append_attribute(key.constData()) = value.toUtf8().constData();
}

QByteArray RequestDocument::ToBytes() const
{
    struct Appender : pugi::xml_writer
    {
        QByteArray text;
        // pugixml delivers a long document in several pieces, so each call appends.
        void write(const void* data, size_t size) override
        {
            text.append(static_cast<const char*>(data), qsizetype(size));
        }
    } xml;
    // An empty element gets a start and an end tag instead of the short form. Carriage returns are
    // replaced only after saving, since an ampersand put in before would itself be escaped.
    m_document.save(xml, "", pugi::format_raw | pugi::format_no_empty_element_tags, pugi::encoding_utf8);
    // A parser would fold a literal carriage return into the line feed.
    if (xml.text.contains('\r'))
        xml.text.replace('\r', "&#13;");
    return xml.text;
}

} // namespace korvane
