/*
 * Decodes a request string into its command word and XML, and parses the XML once for the
 * accessors. The constructor does all the work that can refuse a request; afterwards the accessors
 * read from the kept document, where something missing yields a default instead of an error.
 */
#include "server/Request.h"

#include "protocol/RequestString.h"
#include "server/Refusal.h"
#include "server/database/Value.h"

namespace korvane::server {
namespace {

/// Values are stored as they were typed: neither line ends nor blanks are normalised.
constexpr unsigned parseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single;

// pugixml answers for a missing attribute with an empty text or false, so none needs a check here.
// ISORFILTER="TRUE" reads as true, because as_bool looks at the first character.
Parameter ReadParameter(pugi::xml_node node)
{
    return {.name = node.attribute("NAME").value(),
            .compare = node.attribute("COMPARE").value(),
            .value = node.text().get(),
            .typeWord = node.attribute("FIELDTYPE").value(),
            .sort = node.attribute("SORT").value(),
            .isOr = node.attribute("ISORFILTER").as_bool(),
            .indexed = node.attribute("FIELDINDEXED").as_bool(),
            .unique = node.attribute("FIELDUNIQUEINDEXED").as_bool()};
}

// The fallback stands in when ParseValue yields null.
std::int64_t IntegerOr(std::string_view text, std::int64_t fallback)
{
    const Value value = ParseValue(text, ValueType::Integer);
    return IsNull(value) ? fallback : std::get<std::int64_t>(value);
}

} // namespace

Request::Request(std::string_view requestString)
{
    std::optional<DecodedRequest> decoded = DecodeRequestString(requestString);
    if (!decoded)
        throw Refusal("no request string");
    m_word = std::move(decoded->Word);
    m_xml = std::move(decoded->Xml);

    // load_buffer parses a copy, so m_xml stays as it was received and Xml() can still return it.
    if (!m_document.load_buffer(m_xml.data(), m_xml.size(), parseOptions, pugi::encoding_utf8))
        throw Refusal("malformed XML");
    const pugi::xml_node root = m_document.document_element();
    // TABLE wins when both are present. With neither, m_subject is a null node: Subject() is empty
    // and FlagAttribute gives false.
    m_subject = root.child("TABLE") ? root.child("TABLE") : root.child("OBJECT");
    for (const pugi::xml_node node : root.children("PARAMETER"))
        m_parameters.push_back(ReadParameter(node));
}

std::int64_t Request::IntegerAttribute(const char* name) const
{
    return IntegerOr(Attribute(name), 0);
}

bool Request::FlagAttribute(const char* name) const
{
    return m_subject.attribute(name).as_bool();
}

std::int64_t Request::Top() const
{
    // Here the fallback is -1, not 0, so that a missing limit reads as no limit.
    return IntegerOr(Element("TOP"), -1);
}

} // namespace korvane::server
