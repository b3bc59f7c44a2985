/*
 * Holds the colour names offered for chart series and converts between names, colours and text.
 * The list, the hash and the parser all draw on the same table and resolve names through
 * NamedColor, so a name gives the same colour in each.
 */
#include "features/dashboards/SystemColorHelper.h"

#include "core/Error.h"

namespace korvane {
namespace {

// GetSystemColorList keeps this order, which is not alphabetical, and so do the choices built from
// it. Each entry must be a name that NamedColor can resolve.
constexpr const char* Names[] = {
    "AliceBlue",
    "MintCream",
    "MistyRose",
    "Moccasin",
    "NavajoWhite",
    "Navy",
    "OldLace",
    "MidnightBlue",
    "Olive",
    "Orange",
    "OrangeRed",
    "Orchid",
    "PaleGoldenrod",
    "PaleGreen",
    "PaleTurquoise",
    "OliveDrab",
    "PaleVioletRed",
    "MediumVioletRed",
    "MediumSpringGreen",
    "LightSkyBlue",
    "LightSlateGray",
    "LightSteelBlue",
    "LightYellow",
    "Lime",
    "LimeGreen",
    "MediumTurquoise",
    "Linen",
    "Maroon",
    "MediumAquamarine",
    "MediumBlue",
    "MediumOrchid",
    "MediumSeaGreen",
    "MediumSlateBlue",
    "Magenta",
    "LightSeaGreen",
    "PapayaWhip",
    "Peru",
    "SpringGreen",
    "SteelBlue",
    "Tan",
    "Teal",
    "Thistle",
    "Tomato",
    "Snow",
    "Transparent",
    "Violet",
    "Wheat",
    "White",
    "WhiteSmoke",
    "Yellow",
    "YellowGreen",
    "Turquoise",
    "PeachPuff",
    "SlateGray",
    "SkyBlue",
    "Pink",
    "Plum",
    "PowderBlue",
    "Purple",
    "Red",
    "RosyBrown",
    "SlateBlue",
    "RoyalBlue",
    "Salmon",
    "SandyBrown",
    "SeaGreen",
    "SeaShell",
    "Sienna",
    "Silver",
    "SaddleBrown",
    "LightSalmon",
    "MediumPurple",
    "LightGreen",
    "Crimson",
    "Cyan",
    "LightPink",
    "DarkCyan",
    "DarkGoldenrod",
    "DarkGray",
    "Cornsilk",
    "DarkGreen",
    "DarkMagenta",
    "DarkOliveGreen",
    "DarkOrange",
    "DarkOrchid",
    "DarkRed",
    "DarkSalmon",
    "DarkKhaki",
    "DarkSeaGreen",
    "CornflowerBlue",
    "Chocolate",
    "AntiqueWhite",
    "Aqua",
    "Aquamarine",
    "Azure",
    "Beige",
    "Bisque",
    "Coral",
    "Black",
    "Blue",
    "BlueViolet",
    "Brown",
    "BurlyWood",
    "CadetBlue",
    "Chartreuse",
    "BlanchedAlmond",
    "DarkSlateBlue",
    "DarkBlue",
    "DarkTurquoise",
    "HotPink",
    "IndianRed",
    "Indigo",
    "Ivory",
    "Khaki",
    "Lavender",
    "Honeydew",
    "LavenderBlush",
    "LemonChiffon",
    "LightBlue",
    "LightCoral",
    "DarkSlateGray",
    "LightGoldenrodYellow",
    "LightGray",
    "Gray",
    "Green",
    "DarkViolet",
    "DeepPink",
    "DeepSkyBlue",
    "DodgerBlue",
    "Firebrick",
    "FloralWhite",
    "DimGray",
    "Fuchsia",
    "Gainsboro",
    "Goldenrod",
    "GhostWhite",
    "Gold",
    "ForestGreen",
};

// Qt's own "transparent" is a black without cover, hence the special case; Representation gives
// "#00FFFFFF" for it.
QColor NamedColor(const QString& name)
{
    // The web colours, except that transparent is a white without cover.
    if (name.compare("Transparent", Qt::CaseInsensitive) == 0)
        return QColor(255, 255, 255, 0);
    return QColor::fromString(name.toLower());
}

} // namespace

// Alpha comes first, as in the eight-digit form that ColorFromText reads. Each part is padded to
// two hex digits: an opaque colour with red 0, green 128 and blue 255 gives "#FF0080FF", where an
// unpadded 0 would shorten the text.
QString ColorItem::Representation() const
{
    return QString("#%1%2%3%4")
        .arg(Color.alpha(), 2, 16, QChar('0'))
        .arg(Color.red(), 2, 16, QChar('0'))
        .arg(Color.green(), 2, 16, QChar('0'))
        .arg(Color.blue(), 2, 16, QChar('0'))
        .toUpper();
}

std::vector<ColorItem> SystemColorHelper::GetSystemColorList()
{
    std::vector<ColorItem> list;
    for (const char* name : Names)
        list.push_back({NamedColor(name), name});
    return list;
}

// The keys keep the spelling of the table and are matched by exact case, unlike the names in
// ColorFromText. The hash has no order; use GetSystemColorList where order matters.
QHash<QString, QColor> SystemColorHelper::ColorNames()
{
    QHash<QString, QColor> names;
    for (const ColorItem& item : GetSystemColorList())
        names.insert(item.Name, item.Color);
    return names;
}

// Tries the hex form first, then the table, then a few further names. Surrounding blanks are
// ignored: " #80ff0000 " gives red with alpha 128.
QColor SystemColorHelper::ColorFromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    // The pattern limits hex texts to six or eight digits. QColor::fromString alone would accept
    // other lengths too, such as "#F00", which here ends in the error.
    static const QRegularExpression hex("^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$");
    if (hex.match(trimmed).hasMatch())
        return QColor::fromString(trimmed);
    for (const char* name : Names) {
        if (trimmed.compare(name, Qt::CaseInsensitive) == 0)
            return NamedColor(name);
    }
    // Named colours that the list leaves out are colours all the same.
    for (const char* name : {"GreenYellow", "LawnGreen", "LightCyan"}) {
        if (trimmed.compare(name, Qt::CaseInsensitive) == 0)
            return NamedColor(name);
    }
    // Quotes the text as it was passed in, before trimming.
    throw Error(QString("„%1“ ist keine Farbe.").arg(text));
}

} // namespace korvane
