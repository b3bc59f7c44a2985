/*
 * Packs a word and its XML into a request string and unpacks them again. The word stands in it
 * twice, readable after the address and once more inside the Base64 text, and decoding reads the
 * second.
 */
#include "protocol/RequestString.h"

namespace korvane {

QString BuildEncodedString(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString BuildRequestString(const QString& remoteUri, const QString& word, const QString& xml)
{
    return QString::fromUtf8(BuildRequestBytes(remoteUri, word.toUtf8().constData(), xml.toUtf8()));
}

QByteArray BuildRequestBytes(const QString& remoteUri, const char* word, const QByteArray& xml)
{
    // The inner parentheses make the first sum a QByteArray; word + '=' alone would be pointer
    // arithmetic. Word "A" with the text "x" gives "A=x", encoded as "QT14".
    const QByteArray encoded = (word + ('=' + xml)).toBase64();
    return remoteUri.toUtf8() + word + '?' + encoded;
}

std::optional<DecodedRequest> DecodeRequestString(std::string_view request)
{
    // The address may lack its final slash, so only the encoded half tells the word reliably.
    const size_t questionMark = request.rfind('?');
    // Base64 has no question mark, so the last one separates the halves even when the address
    // contains another.
    if (questionMark == std::string_view::npos)
        return std::nullopt;
    request.remove_prefix(questionMark + 1);
    const auto bytes = QByteArray::fromBase64Encoding(QByteArray(request.data(), qsizetype(request.size())),
                                                      QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        return std::nullopt;
    const std::string_view text(bytes.decoded.constData(), size_t(bytes.decoded.size()));
    // The first equals sign ends the word; later ones, as in attributes, stay in the XML.
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return DecodedRequest{std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

} // namespace korvane
