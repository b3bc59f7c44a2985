/*
 * Converts record values into texts, colours, symbols and flags for display. The typed functions
 * can be called directly, while Find hands markup a wrapper that unpacks a QVariant, calls the
 * typed function and packs the result again. Wrappers must cope with any value, an invalid one
 * included, because a binding may find nothing.
 */
#include "ui/markup/Converters.h"

#include "core/Format.h"
#include "core/Lang.h"
#include "store/PartnerOrderStates.h"

namespace korvane::converters {
namespace {

// Compares the exact type, without the conversions that QVariant would otherwise make.
template <class T>
bool Holds(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<T>();
}

// QVariant::toBool would also accept numbers and most texts; here they count as false.
bool IsTrue(const QVariant& value)
{
    return Holds<bool>(value) && value.toBool();
}

// The format is a template argument because a Converter is a plain function pointer and cannot
// carry it as state.
template <QString (*Format)(LocalTime)>
QVariant DateText(const QVariant& value)
{
    const std::optional<LocalTime> time = Holds<LocalTime>(value) ? value.value<LocalTime>()
                                          : Holds<QDate>(value)   ? LocalTime(value.toDate())
                                                                  : LocalTime::Parse(value.toString());
    // Text that is no date is passed through unchanged instead of being blanked.
    if (!time)
        return value;
    // A time in the year 1 is shown as empty text.
    return time->Year() == 1 ? QString("") : Format(*time);
}

/// Markup has no icon font, so a state's symbol is an ordinary character there.
QString ThreeStateCharacter(int state)
{
    // Uses the same states as ThreeStateSymbol and ThreeStateColor, so the three must change
    // together. Any other number, 0 included, means waiting.
    return state == 1 ? "✓" : state == 2 ? "⚙" : state == -1 ? "✕" : "◷";
}

} // namespace

QString Double2String(double value)
{
    return FormatNumber(value, 2);
}

std::optional<double> String2Double(QString text)
{
    bool ok = false;
    // Dropping both separators makes "1.234,56" into 123456 and so 1234.56, but "1,5" into 0.15.
    // Other characters, or too many digits for 64 bits, give no result.
    const qint64 hundredths = text.remove(u',').remove(u'.').toLongLong(&ok);
    return ok ? std::optional(static_cast<double>(hundredths) / 100) : std::nullopt;
}

QString BooleanToYesNo(bool value)
{
    return Lang::GetString(value ? "Ja" : "Nein");
}

bool DashboardTableToVisibility(const QString& tableName)
{
    return tableName.toUpper() == "KORVANECOMPANY" || tableName.toUpper() == "KORVANEEMPLOYEE";
}

QString TableObjectName(const QString& tableName)
{
    static const QHash<QString, QString> names{
        {"KorvaneEmployee", "Mitarbeiter"}, {"KorvaneCustomer", "Kunde"}, {"KorvaneOrders", "Auftrag"}};
    // A table without an entry is shown under its own name.
    return names.value(tableName, tableName);
}

int ThreeStateSymbol(int state)
{
    enum { Cancel = 0xE10A, Accept = 0xE10B, Clock = 0xE121, Manage = 0xE178 };
    return state == 1 ? Accept : state == 2 ? Manage : state == -1 ? Cancel : Clock;
}

QColor ThreeStateColor(int state)
{
    namespace color = QColorConstants::Svg;
    return state == 1 ? color::green : state == 2 ? color::yellowgreen : state == -1 ? color::red : color::darkgray;
}

QString OrderCommunicationState(const QString& name)
{
    static const QHash<QString, QString> texts{{"REQUEST", "neue Anfrage"},
                                               {"REQUEST_TOSEND", "zu versendende Anfrage"},
                                               {"REQUEST_SENDED", "versendete Anfrage"},
                                               {"OFFER", "Angebot"},
                                               {"ORDER", "Auftrag"},
                                               {"ORDER_TOSEND", "zu versendender Auftrag"},
                                               {"ORDER_SENDED", "versendeter Auftrag"},
                                               {"ORDER_CONFIRMED", "bestätigter Auftrag"}};
    return texts.value(name, "unbekannt");
}

QString PartnerOrderStateText(int number)
{
    const PartnerOrderState* state = PartnerOrderStates::Find(number);
    // A number that is not in the list gets a text here and red in PartnerOrderStateColor, so it
    // stands out instead of failing.
    return state ? state->Description : "unbekannt";
}

QColor PartnerOrderStateColor(int number)
{
    const PartnerOrderState* state = PartnerOrderStates::Find(number);
    return state ? state->OrderColor : QColorConstants::Svg::red;
}

Converter Find(const QString& name)
{
    using V = QVariant;
    // The wrappers decide what unsuitable values become. Double2String takes anything but a double
    // as 0, an integer included, and BooleanToVisibilityConverter accepts true or the exact text
    // "TRUE", so a missing value hides the element.
    static const std::vector<std::pair<QString, Converter>> known{
        {"Double2String", [](const V& v) -> V { return Double2String(Holds<double>(v) ? v.toDouble() : 0); }},
        {"Int2BoolConverter", [](const V& v) -> V { return v.toInt() == 1; }},
        {"BooleanToVisibilityConverter", [](const V& v) -> V { return IsTrue(v) || v.toString() == "TRUE"; }},
        {"BooleanToYesNoConverter", [](const V& v) -> V { return BooleanToYesNo(IsTrue(v)); }},
        {"DashboardTableToVisibility", [](const V& v) -> V { return DashboardTableToVisibility(v.toString()); }},
        {"TableObjectNameConverter", [](const V& v) -> V { return TableObjectName(v.toString()); }},
        {"DateTimeConverter", DateText<FormatDateTime>},
        {"DateConverter", DateText<FormatDate>},
        {"TimeConverter", DateText<FormatTime>},
        {"DateTimeToDateTimeOffsetConverter", [](const V& v) -> V { return Holds<LocalTime>(v) ? v : V(""); }},
        {"ThreeStateConverter", [](const V& v) -> V { return ThreeStateCharacter(v.toInt()); }},
        {"ThreeStateConverterColor", [](const V& v) -> V { return ThreeStateColor(v.toInt()); }},
        {"OrderCommunicationStateConverter", [](const V& v) -> V { return OrderCommunicationState(v.toString()); }},
        {"OrderStateConverterPartner", [](const V& v) -> V { return PartnerOrderStateText(v.toInt()); }},
        {"OrderStateColorConverter", [](const V& v) -> V { return PartnerOrderStateColor(v.toInt()); }},
        {"OrderTypeToTestConverter", [](const V&) -> V { return "Wauwau"; }},
    };
    const auto found = std::ranges::find_if(
        known, [&](const auto& entry) { return entry.first.compare(name, Qt::CaseInsensitive) == 0; });
    // ReadBinding relies on the null to report an unknown name while the template is being read.
    return found == known.end() ? nullptr : found->second;
}

} // namespace korvane::converters
