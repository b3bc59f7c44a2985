/*
 * Gives access by column to the values of any record, and turns values into text. WithMember picks
 * the typed member pointer, on which reading, setting, comparing and copying rest; a reader or
 * copier function set on the column takes precedence over it. Absent text, a null QString, is kept
 * apart from empty text throughout. DisplayText and DefaultText share TextOf and differ only in
 * the form they ask for.
 */
#include "store/Column.h"

#include "core/Format.h"
#include "core/Lang.h"
#include "store/Table.h"

#include <stdexcept>

namespace korvane {

namespace {

/// Calls `use` with the typed member pointer; `otherwise` is the result for a property without one.
template <class Result, class Use>
Result WithMember(const Member& member, Result otherwise, Use use)
{
    return std::visit(
        [&](auto pointer) -> Result {
            // Has to be decided at compile time: `use` is instantiated for each pointer type and
            // could not apply a monostate to a record.
            if constexpr (std::is_same_v<decltype(pointer), std::monostate>)
                return otherwise;
            else
                return use(pointer);
        },
        member);
}

enum class TextForm { Display, Default };

QString TextOf(const QVariant& value, TextForm form)
{
    const bool shown = form == TextForm::Display;
    // Tested ahead of the switch because Qt assigns the id of a custom type at run time, so it
    // cannot be a case label.
    if (value.metaType() == QMetaType::fromType<LocalTime>()) {
        // Only a screen shows the unset date, the first of January of year 1, as nothing; files, mails and requests
        // carry it like any other date.
        const auto time = value.value<LocalTime>();
        if (!shown)
            return FormatTimeStamp(time);
        return time.IsSet() ? FormatDateTime(time) : QString();
    }
    switch (value.typeId()) {
    case QMetaType::QDate:
        return shown ? FormatDate(LocalTime(value.toDate())) : FormatTimeStamp(LocalTime(value.toDate()));
    case QMetaType::Bool:
        if (shown)
            return value.toBool() ? QStringLiteral("Ja") : QStringLiteral("Nein");
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
        return FormatNumber(value.toDouble());
    default:
        // Integers and texts end here, and so does an invalid value, which gives a null text.
        return value.toString();
    }
}

} // namespace

QString Column::Caption() const
{
    return header.isEmpty() ? name : Lang::GetString(header);
}

QString Column::TypeText() const
{
    switch (type) {
    case ColumnType::Integer:
        return QStringLiteral("System.Int32");
    case ColumnType::Text:
        return QStringLiteral("System.String");
    case ColumnType::DateTime:
        return QStringLiteral("System.DateTime");
    case ColumnType::Boolean:
        return QStringLiteral("System.Boolean");
    case ColumnType::Double:
        return QStringLiteral("System.Double");
    case ColumnType::Xml:
        return QStringLiteral("System.Xml.XmlDocument");
    // These two have no name on the wire and give an empty text.
    case ColumnType::Record:
    case ColumnType::Other:
        break;
    }
    return {};
}

QVariant Column::Get(const Table& record) const
{
    if (m_read)
        return m_read(record);
    // Without a reader or a member the result is an invalid QVariant, which IsAbsent reports as
    // absent.
    return WithMember(member, QVariant(), [&](auto pointer) { return QVariant::fromValue(record.*pointer); });
}

void Column::Set(Table& record, const QVariant& value) const
{
    const bool set = WithMember(member, false, [&]<class T>(T Table::* pointer) {
        // An invalid QVariant yields a default value here: 0, false or a null text.
        record.*pointer = value.value<T>();
        return true;
    });
    if (!set)
        throw std::logic_error(name.toStdString() + " cannot be set by name");
}

QString Column::Text(const Table& record) const
{
    // IsScalar comes before In, whose std::get throws when the column has no member.
    if (dateOnly && type == ColumnType::DateTime && IsScalar())
        return In<LocalTime>(record).IsSet() ? FormatDate(In<LocalTime>(record)) : QString();
    return type == ColumnType::Text && IsScalar() ? In<QString>(record) : DisplayText(Get(record));
}

bool Column::IsAbsent(const Table& record) const
{
    // Goes by the member's type, so it covers XML columns kept as text too. Numbers, booleans and
    // dates are never absent, not even 0 or false.
    return std::holds_alternative<QString Table::*>(member) && In<QString>(record).isNull();
}

bool Column::Equal(const Table& a, const Table& b) const
{
    // QString's == takes null and "" for equal, so absence is compared first: null against "" is
    // true against false, and the values differ.
    return IsAbsent(a) == IsAbsent(b) && WithMember(member, true, [&](auto pointer) {
               // A ride time that could not be computed is not a number, and has not changed while it stays so.
               const bool bothUndefined = a.*pointer != a.*pointer && b.*pointer != b.*pointer;
               return a.*pointer == b.*pointer || bothUndefined;
           });
}

void Column::CopyIfPresent(const Table& from, Table& to) const
{
    if (m_copy) {
        // The function decides for itself what counts as present.
        m_copy(from, to);
    } else if (!IsAbsent(from)) {
        // An empty text, 0 or false does overwrite the target. The returned bool only satisfies
        // WithMember and is not used.
        WithMember(member, false, [&](auto pointer) {
            to.*pointer = from.*pointer;
            return true;
        });
    }
}

bool IsAbsent(const QVariant& value)
{
    // The type is tested first because toString() also gives a null text for values that have no
    // text form, which are not absent.
    return !value.isValid() || (value.metaType() == QMetaType::fromType<QString>() && value.toString().isNull());
}

QString DisplayText(const QVariant& value)
{
    return TextOf(value, TextForm::Display);
}

QString DefaultText(const QVariant& value)
{
    return TextOf(value, TextForm::Default);
}

} // namespace korvane
