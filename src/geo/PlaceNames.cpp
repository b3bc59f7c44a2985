/*
 * Reduces place and country names to keys, so that different spellings compare as equal.
 * ShortPlaceKey and CountryCode both build on PlaceKey, so a change to its rules affects them and
 * the country table too.
 */
#include "geo/PlaceNames.h"

#include <QHash>

#include <QRegularExpression>
#include <array>

namespace korvane {

QString PlaceKey(const QString& name)
{
    QString key = name.toLower().replace(u'ä', "ae").replace(u'ö', "oe").replace(u'ü', "ue").replace(u'ß', "ss");
    // Replacing instead of removing keeps words apart: "Castrop-Rauxel" gives "castrop rauxel".
    for (QChar& character : key) {
        if (!character.isLetterOrNumber())
            character = u' ';
    }
    return key.simplified();
}

QString ShortPlaceKey(const QString& name)
{
    // Runs on the name as written, since PlaceKey would remove the brackets, slashes and dots it
    // looks for. Brackets go alone; a slash, a lower-case preposition or an abbreviation such as
    // "i." takes the rest of the name along.
    static const QRegularExpression additions(
        R"(\s*\([^)]*\)|\s*/.*|\s+(?:(?:am|an|auf|bei|im|in|ob|unter|vor)\s|[abiou]\.).*)");
    // Most names are a single word, which has nothing to remove.
    const bool mayHaveAdditions =
        std::ranges::any_of(name, [](QChar c) { return c == u' ' || c == u'(' || c == u'/'; });
    return PlaceKey(mayHaveAdditions ? QString(name).remove(additions) : name);
}

QString CountryCode(const QString& country)
{
    struct Spellings
    {
        const char* code;
        // Written as PlaceKey returns them, or they would not be found. Shorter lists are filled
        // up with null pointers, which the loop below skips.
        std::array<const char*, 7> names;
    };
    static constexpr Spellings Countries[] = {
        {"DE", {"deutschland", "de", "d", "deu", "brd", "bundesrepublik deutschland", "germany"}},
        {"AT", {"oesterreich", "at", "a", "aut", "austria"}},
        {"CH", {"schweiz", "ch", "che", "switzerland", "suisse"}},
        {"NL", {"niederlande", "nl", "nld", "holland", "netherlands"}},
        {"BE", {"belgien", "be", "b", "bel", "belgium"}},
        {"LU", {"luxemburg", "lu", "l", "lux", "luxembourg"}},
        {"FR", {"frankreich", "fr", "f", "fra", "france"}},
        {"DK", {"daenemark", "dk", "dnk", "denmark"}},
        {"PL", {"polen", "pl", "pol", "poland"}},
        {"CZ", {"tschechien", "cz", "cze", "tschechische republik", "czechia", "czech republic"}}};
    static const QHash<QString, QString> codes = [] {
        // The empty key also covers a country of nothing but blanks or punctuation.
        QHash<QString, QString> codes{{QString(), "DE"}};
        for (const Spellings& country : Countries) {
            for (const char* name : country.names) {
                if (name)
                    codes.insert(name, country.code);
            }
        }
        return codes;
    }();
    return codes.value(PlaceKey(country));
}

} // namespace korvane
