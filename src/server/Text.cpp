/*
 * Folds, orders, checks, cuts and encodes UTF-8 text. In Folded and CompareGerman, ASCII takes a
 * short path that needs no QString. The two have to agree on which texts are equal, because
 * Catalogue keeps its relations by the one and searches the schema with the other.
 */
#include "server/Text.h"

#include "server/Refusal.h"

#include <QByteArray>
#include <QString>

#include <algorithm>

namespace korvane::server {
namespace {

bool IsAscii(char c)
{
    // A plain char may be signed: a byte of an umlaut would then be negative and pass.
    return static_cast<unsigned char>(c) < 0x80;
}

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

QString Decoded(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString BaseLetters(const QString& folded)
{
    // Form D splits "ä" into "a" and a mark, which the next line drops. "ß" has no such form and
    // is replaced by hand.
    QString letters = folded.normalized(QString::NormalizationForm_D);
    letters.removeIf([](QChar c) { return c.isMark(); });
    return letters.replace(u'ß', QStringLiteral("ss"));
}

} // namespace

std::string Folded(std::string_view text)
{
    if (!std::ranges::all_of(text, IsAscii))
        return Decoded(text).toCaseFolded().toStdString();
    std::string folded(text);
    std::ranges::transform(folded, folded.begin(), AsciiLower);
    return folded;
}

int CompareGerman(std::string_view a, std::string_view b)
{
    // Sorting calls this millions of times, and most pairs differ before their first umlaut.
    std::size_t i = 0;
    for (; i < a.size() && i < b.size() && IsAscii(a[i]) && IsAscii(b[i]); ++i) {
        if (const int difference = AsciiLower(a[i]) - AsciiLower(b[i]))
            return difference;
    }
    // The shorter text comes first: "Haus" against "Hausbau" gives 0 - 1 = -1.
    if (i == a.size() || i == b.size())
        return (i < a.size()) - (i < b.size());
    if (a.substr(i) == b.substr(i))
        return 0;

    // Everything before `i` was ASCII in both texts, so neither cut falls inside a character.
    // Marks count only between equal base letters: "Ärger" comes before "Arzt" by g and z, but
    // "Äpfel" after "Apfel".
    const QString restOfA = Decoded(a.substr(i)).toCaseFolded();
    const QString restOfB = Decoded(b.substr(i)).toCaseFolded();
    const int byLetters = BaseLetters(restOfA).compare(BaseLetters(restOfB));
    return byLetters != 0 ? byLetters : restOfA.compare(restOfB);
}

bool IsPlainName(std::string_view name)
{
    constexpr std::size_t longestName = 128;
    // The letters below "À" that are not ASCII, such as "µ", are not allowed in XML names.
    const auto mayStart = [](QChar c) { return c == u'_' || (c.isLetter() && (c < u'\x7f' || c >= u'À')); };
    // No blank, quote or slash passes, and a digit, hyphen or dot only after the first character:
    // "A-1" is plain, "1A" is not.
    const auto mayFollow = [&](QChar c) { return mayStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.'; };
    const QString text = Decoded(name);
    // The limit counts bytes, so 64 umlauts reach it.
    return !text.isEmpty() && name.size() <= longestName && mayStart(text.front()) &&
           std::ranges::all_of(text, mayFollow);
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (const std::string_view piece = Trimmed(text.substr(start, end - start)); !piece.empty())
            pieces.emplace_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::string Joined(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not texts, so that a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

std::string ToBase64(std::string_view bytes)
{
    return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64().toStdString();
}

std::string FromBase64(std::string_view text)
{
    // Without this option Qt would skip characters that are not Base64 and decode the rest.
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray(text.data(), static_cast<qsizetype>(text.size())),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw Refusal("not Base64");
    return decoded.decoded.toStdString();
}

} // namespace korvane::server
