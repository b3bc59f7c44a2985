/*
 * Holds the session of the signed-in user in static members and converts colours, Base64 texts,
 * table names and absence positions. The two colour readers share one parser, and the strict one
 * turns its failure into an exception.
 */
#include "store/Generell.h"

#include "core/Error.h"
#include "core/Lang.h"
#include "store/Globals.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/system/KorvaneSettings.h"

namespace korvane {

KorvaneSettingsPtr Generell::PlanningSettings()
{
    if (KorvaneSettings)
        return KorvaneSettings;
    // Inside the struct the plain name means the static member, so the type needs its namespace.
    // The defaults are a new object at each call, so changes made to them are not kept.
    return Globals::korvaneSettings ? Globals::korvaneSettings : std::make_shared<korvane::KorvaneSettings>();
}

QColor Generell::ColorFromHex(const QString& text)
{
    // The invalid colour as fallback marks the failure.
    const QColor color = ColorFromHex(text, QColor());
    if (!color.isValid())
        throw Error(QString("„%1“ ist keine Farbe der Form #AARRGGBB.").arg(text));
    return color;
}

QColor Generell::ColorFromHex(const QString& text, const QColor& fallback)
{
    constexpr int Digits = 8;
    // Alpha comes first: "#80102030" gives alpha 128, red 16, green 32 and blue 48. Without the
    // length check, "#102030" would pass as a colour without alpha.
    const QColor color = text.size() > Digits ? QColor::fromString(u'#' + text.mid(1, Digits)) : QColor();
    return color.isValid() ? color : fallback;
}

QString Generell::HexConverter(const QColor& color)
{
    return QString::asprintf("#FF%02X%02X%02X", color.red(), color.green(), color.blue());
}

QString Generell::Base64Decode(const QString& text)
{
    const auto bytes = QByteArray::fromBase64Encoding(text.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    // The decoder accepts missing padding, hence the check of the length: "QQ==" gives "A", while
    // "QQ" is refused.
    if (!bytes || text.size() % 4 != 0)
        throw Error("Der Text ist nicht in Base64 kodiert.");
    return QString::fromUtf8(*bytes);
}

int Generell::Symbol4Table(const QString& name)
{
    constexpr int AnyOtherTable = 0xE19E;
    static const QHash<QString, int> glyphs{
        {"KorvaneEmployee", 0xE1A6}, {"KorvaneNote", 0xE134},   {"KorvaneCustomer", 0xE125}, {"KorvanePerson", 0xE13D},
        {"KorvaneActivity", 0xE163}, {"KorvaneOrders", 0xE160}, {"KorvaneCampaign", 0xE14A}};
    return glyphs.value(name, AnyOtherTable);
}

QStringList Generell::GetAbsenceReasons()
{
    QStringList reasons;
    // Stored absences refer to these positions, so the order must stay: 1 is reason_sick.
    for (const char* key :
         {"reason_holiday", "reason_sick", "reason_businesstrip", "reason_reserved", "reason_other_absence"})
        reasons << Lang::GetString(key);
    return reasons;
}

QString Generell::GetAbsenceReason(int index)
{
    return GetAbsenceReasons().value(index, Lang::GetString("unknown"));
}

Task<QString> Generell::EmployeeFullName()
{
    co_return (co_await Table::Get<KorvaneEmployee>(EmployeeId))->FullName();
}

void Generell::Reset()
{
    EmployeeId = UserId = RoleId = CompanyId = 0;
    UserIsAdministrator = false;
    UserName = "";
    KorvaneSettings.reset();
}

} // namespace korvane
