/*
 * Turns attribute texts of the markup into fields of Element and Track. SetAttribute looks the
 * name up in two tables of setters, and the setter found passes the text to a reader for its kind
 * of value: number, thickness, word, brush or binding. Readers either return a usable value or
 * throw an Error through Refuse. Numbers outside a permitted range are mostly pulled to its edge,
 * while malformed text is refused. Names of attributes are case-sensitive, but the words used as
 * values are not.
 */
#include "core/Error.h"
#include "ui/markup/Element.h"

#include <QRegularExpression>

namespace korvane::markup {
namespace {

// Bounds the magnitude of every number read, which also keeps the cast to int in ReadCount within
// range.
constexpr double LargestNumber = 10000;
constexpr int LargestFont = 200;
constexpr int MostCells = 100;

// Being noreturn lets ReadWord end in this call without a return value.
[[noreturn]] void Refuse(const QString& text)
{
    throw Error("Der Wert „" + text + "“ ist hier nicht möglich.");
}

// A negative size is raised to 0 rather than refused.
double ReadSize(const QString& text)
{
    return std::max(0.0, ReadNumber(text));
}

// An empty result means Auto, which leaves the size to the layout.
std::optional<double> ReadSizeOrAuto(const QString& text)
{
    return text.compare("Auto", Qt::CaseInsensitive) == 0 ? std::nullopt : std::optional(ReadSize(text));
}

// Fractions are cut off and the result is pulled into the range: "2.9" gives 2, and a span of "0"
// gives 1.
int ReadCount(const QString& text, int least, int most)
{
    return std::clamp(static_cast<int>(ReadNumber(text)), least, most);
}

std::vector<double> ReadNumbers(const QString& text)
{
    // A run of commas and spaces is one separator, so "4, 8" is two numbers. Empty text gives an
    // empty list, which the callers refuse by its length.
    static const QRegularExpression separator("[, ]+");
    std::vector<double> numbers;
    for (const QString& part : text.split(separator, Qt::SkipEmptyParts))
        numbers.push_back(ReadNumber(part));
    return numbers;
}

QMarginsF ReadThickness(const QString& text)
{
    const std::vector<double> sides = ReadNumbers(text);
    if (sides.size() != 1 && sides.size() != 2 && sides.size() != 4)
        Refuse(text);
    // The remainder repeats short lists in the order left, top, right, bottom: "4,8" gives 4, 8,
    // 4, 8, and a single number fills all sides. The count is checked first because an empty list
    // would divide by zero.
    const auto side = [&](size_t index) { return sides[index % sides.size()]; };
    return {side(0), side(1), side(2), side(3)};
}

QPointF ReadPoint(const QString& text)
{
    const std::vector<double> numbers = ReadNumbers(text);
    if (numbers.size() != 2)
        Refuse(text);
    return {numbers[0], numbers[1]};
}

// Callers must name T, since it cannot be deduced from the nested braces of the list.
template <class T>
T ReadWord(const QString& text, std::initializer_list<std::pair<const char*, T>> words)
{
    for (const auto& [word, value] : words) {
        if (text.trimmed().compare(word, Qt::CaseInsensitive) == 0)
            return value;
    }
    Refuse(text);
}

// The words for the two ends depend on the direction, so "Top" is refused as a horizontal
// alignment.
Align ReadAlign(const QString& text, const char* start, const char* end)
{
    using enum Align;
    return ReadWord<Align>(text, {{start, Start}, {"Center", Center}, {end, End}, {"Stretch", Stretch}});
}

QFont::Weight ReadWeight(const QString& text)
{
    using enum QFont::Weight;
    // Qt has no weight between Light and Normal, so SemiLight becomes Light.
    return ReadWord<QFont::Weight>(text, {{"Thin", Thin},
                                          {"ExtraLight", ExtraLight},
                                          {"Light", Light},
                                          {"SemiLight", Light},
                                          {"Normal", Normal},
                                          {"Medium", Medium},
                                          {"SemiBold", DemiBold},
                                          {"Bold", Bold},
                                          {"ExtraBold", ExtraBold},
                                          {"Black", Black}});
}

/// "{Binding Name}", "{Binding Path=A.B, Mode=OneWay, Converter={StaticResource DateConverter}}"
Value ReadBinding(const QString& text)
{
    static const QRegularExpression whole(R"(^\{\s*Binding\s+(.*)\}$)");
    static const QRegularExpression path(R"(^(?:Path\s*=\s*)?([\p{L}\w.]+)$)");
    static const QRegularExpression converter(R"(^Converter\s*=\s*\{\s*StaticResource\s+(\w+)\s*\}$)");
    // These settings are accepted and dropped, since a Value has no place for them.
    static const QRegularExpression mode(R"(^(Mode|UpdateSourceTrigger)\s*=\s*\w+$)");

    Value value;
    // Simplifying first joins a binding written over several lines, as the dot in `whole` does not
    // match a line break. Text that does not match `whole` captures nothing, so no path is found
    // and it is refused.
    for (const QString& untrimmed : whole.match(text.simplified()).captured(1).split(u',')) {
        const QString part = untrimmed.trimmed();
        // The path may stand with or without "Path=". In "{Binding Path=A.B, Mode=OneWay}" the
        // first part sets the path to "A.B" and the second goes on to `mode`.
        if (const QRegularExpressionMatch match = path.match(part); match.hasMatch()) {
            value.path = match.captured(1);
        } else if (const QRegularExpressionMatch named = converter.match(part); named.hasMatch()) {
            value.converter = converters::Find(named.captured(1));
            // An unknown converter must fail here, because Value::Resolve takes a null converter
            // to mean no conversion and would show the raw value.
            if (!value.converter)
                throw Error("Der Konverter „" + named.captured(1) + "“ ist unbekannt.");
        } else if (!mode.match(part).hasMatch()) {
            Refuse(text);
        }
    }
    if (value.path.isEmpty())
        Refuse(text);
    return value;
}

Value ReadText(const QString& text)
{
    // The leading "{}" is an escape for text that itself begins with a brace: "{}{A}" shows "{A}".
    // It has to be tested before the binding, which starts with a brace too.
    if (text.startsWith("{}"))
        return {text.sliced(2)};
    return text.startsWith(u'{') ? ReadBinding(text) : Value{text};
}

// A written colour is checked now and stored as a QColor. For a bound one only the binding's
// syntax is checked, as its value comes with the record.
Value ReadBrush(const QString& text)
{
    if (text.startsWith(u'{'))
        return ReadBinding(text);
    const QColor color = QColor::fromString(text.trimmed());
    if (!color.isValid())
        Refuse(text);
    return {color};
}

// The words become a bool, which is what IsVisible reads.
Value ReadVisibility(const QString& text)
{
    return text.startsWith(u'{') ? ReadBinding(text)
                                 : Value{ReadWord<bool>(text, {{"Visible", true}, {"Collapsed", false}})};
}

using Text = const QString&;
using Setters = QHash<QString, void (*)(Element&, Text)>;

// Built once, on first use. The lambdas capture nothing, so they fit the plain function pointers
// of Setters.
const Setters& LayoutSetters()
{
    static const Setters setters{
        {"Width", [](Element& e, Text t) { e.horizontal.size = ReadSizeOrAuto(t); }},
        {"Height", [](Element& e, Text t) { e.vertical.size = ReadSizeOrAuto(t); }},
        {"MinWidth", [](Element& e, Text t) { e.horizontal.minimum = ReadSize(t); }},
        {"MinHeight", [](Element& e, Text t) { e.vertical.minimum = ReadSize(t); }},
        {"MaxWidth", [](Element& e, Text t) { e.horizontal.maximum = ReadSize(t); }},
        {"MaxHeight", [](Element& e, Text t) { e.vertical.maximum = ReadSize(t); }},
        {"HorizontalAlignment", [](Element& e, Text t) { e.horizontal.align = ReadAlign(t, "Left", "Right"); }},
        {"VerticalAlignment", [](Element& e, Text t) { e.vertical.align = ReadAlign(t, "Top", "Bottom"); }},
        {"Grid.Column", [](Element& e, Text t) { e.horizontal.cell = ReadCount(t, 0, MostCells); }},
        {"Grid.Row", [](Element& e, Text t) { e.vertical.cell = ReadCount(t, 0, MostCells); }},
        {"Grid.ColumnSpan", [](Element& e, Text t) { e.horizontal.span = ReadCount(t, 1, MostCells); }},
        {"Grid.RowSpan", [](Element& e, Text t) { e.vertical.span = ReadCount(t, 1, MostCells); }},
        {"ColumnSpacing", [](Element& e, Text t) { e.horizontal.spacing = ReadSize(t); }},
        {"RowSpacing", [](Element& e, Text t) { e.vertical.spacing = ReadSize(t); }},
        {"Spacing", [](Element& e, Text t) { e.horizontal.spacing = e.vertical.spacing = ReadSize(t); }},
        {"Margin", [](Element& e, Text t) { e.margin = ReadThickness(t); }},
        {"Padding", [](Element& e, Text t) { e.padding = ReadThickness(t); }},
        {"Visibility", [](Element& e, Text t) { e.visibility = ReadVisibility(t); }},
        {"RenderTransformOrigin", [](Element& e, Text t) { e.rotationOrigin = ReadPoint(t); }},
        {"Orientation",
         [](Element& e, Text t) {
             e.orientation = ReadWord<Qt::Orientation>(t, {{"Horizontal", Qt::Horizontal}, {"Vertical", Qt::Vertical}});
         }},
    };
    return setters;
}

const Setters& LookSetters()
{
    // CornerRadius uses just the first number of a thickness, so "4,8" gives 4. FontSize starts at
    // 1 because QFont::setPixelSize needs a value above zero.
    static const Setters setters{
        {"Background", [](Element& e, Text t) { e.background = ReadBrush(t); }},
        {"Foreground", [](Element& e, Text t) { e.foreground = ReadBrush(t); }},
        {"BorderBrush", [](Element& e, Text t) { e.borderBrush = ReadBrush(t); }},
        {"BorderThickness", [](Element& e, Text t) { e.borderThickness = ReadThickness(t); }},
        {"CornerRadius", [](Element& e, Text t) { e.cornerRadius = ReadThickness(t).left(); }},
        {"Opacity", [](Element& e, Text t) { e.opacity = std::clamp(ReadNumber(t), 0.0, 1.0); }},
        {"Text", [](Element& e, Text t) { e.text = ReadText(t); }},
        {"FontSize", [](Element& e, Text t) { e.font.setPixelSize(ReadCount(t, 1, LargestFont)); }},
        {"FontFamily", [](Element& e, Text t) { e.font.setFamilies({t}); }},
        {"FontWeight", [](Element& e, Text t) { e.font.setWeight(ReadWeight(t)); }},
        {"FontStyle",
         [](Element& e, Text t) {
             e.font.setItalic(ReadWord<bool>(t, {{"Normal", false}, {"Italic", true}, {"Oblique", true}}));
         }},
        {"MaxLines", [](Element& e, Text t) { e.maxLines = ReadCount(t, 0, MostCells); }},
        {"TextWrapping",
         [](Element& e, Text t) {
             e.wraps = ReadWord<bool>(t, {{"NoWrap", false}, {"Wrap", true}, {"WrapWholeWords", true}});
         }},
        {"TextAlignment",
         [](Element& e, Text t) {
             e.textAlignment = ReadWord<Qt::Alignment>(
                 t, {{"Left", Qt::AlignLeft}, {"Center", Qt::AlignHCenter}, {"Right", Qt::AlignRight}});
         }},
    };
    return setters;
}

/// Text that does not fit always ends in an ellipsis, and nothing refers to an element by its name.
bool HasNoEffect(const QString& name)
{
    // These attributes are accepted without effect, so that markup carrying them still loads.
    return name == "TextTrimming" || name == "Name" || name == "x:Name" || name.startsWith("xmlns");
}

[[noreturn]] void RefuseAttribute(const QString& name)
{
    throw Error("Das Attribut „" + name + "“ wird nicht unterstützt.");
}

} // namespace

// Reads the C locale's form whatever the user's settings, with a point for decimals.
double ReadNumber(const QString& text)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    // The negated comparison also refuses "nan", for which every comparison is false; "number >
    // LargestNumber" would let it through.
    if (!ok || !(std::abs(number) <= LargestNumber))
        Refuse(text);
    return number;
}

void SetAttribute(Element& element, const QString& name, const QString& text)
{
    // A name missing from both tables yields a null pointer, and then it is either ignored or
    // refused.
    if (const auto set = LayoutSetters().value(name, LookSetters().value(name)))
        set(element, text);
    else if (!HasNoEffect(name))
        RefuseAttribute(name);
}

void SetAttribute(Track& track, const QString& name, const QString& text)
{
    // Rows and columns share one Track type, so the width and height names mean the same here.
    if (name == "MinWidth" || name == "MinHeight") {
        track.minimum = ReadSize(text);
    } else if (name == "MaxWidth" || name == "MaxHeight") {
        track.maximum = ReadSize(text);
    } else if (name != "Width" && name != "Height") {
        if (!HasNoEffect(name))
            RefuseAttribute(name);
    } else if (const QString size = text.trimmed(); size.endsWith(u'*')) {
        // "*" is one share and "2*" is two. The sizing is left alone, as a new Track already
        // starts out as Share.
        track.amount = size.size() == 1 ? 1 : ReadSize(size.chopped(1));
    } else {
        const std::optional<double> pixels = ReadSizeOrAuto(size);
        // "120" gives a Fixed track of 120, and "Auto" an Auto track with amount 0.
        track.sizing = pixels ? Track::Sizing::Fixed : Track::Sizing::Auto;
        track.amount = pixels.value_or(0);
    }
}

} // namespace korvane::markup
