#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvane {

/// Names and texts of XML attributes, in the order in which they are sent.
using RequestAttributes = std::vector<std::pair<QString, QString>>;

/// Base64 of the text's UTF-8 bytes.
QString BuildEncodedString(const QString& text);

/// `<address>WORD?<Base64 of "WORD=<xml>">`
QString BuildRequestString(const QString& remoteUri, const QString& word, const QString& xml);
/// The same in UTF-8, from the XML in UTF-8, as the transport sends it.
QByteArray BuildRequestBytes(const QString& remoteUri, const char* word, const QByteArray& xml);

/// What a request string carries, in UTF-8.
struct DecodedRequest
{
    std::string Word;
    std::string Xml;
};

/// The server's side of BuildRequestString. Nothing when the text is no request string.
std::optional<DecodedRequest> DecodeRequestString(std::string_view request);

} // namespace korvane
