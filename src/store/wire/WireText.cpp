/*
 * Converts values to the texts of requests and the texts of answers back to values. The readers
 * try a strict, allocation-free form first and fall back to a more lenient parser; an empty
 * optional means that neither could read the text. ReadValue picks the reader by type name.
 */
#include "store/wire/WireText.h"

#include "core/Format.h"

#include <charconv>

namespace korvane::wire {

namespace {

bool IsTime(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<LocalTime>();
}

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The number must take up the whole text: "12,5" stops at the comma and is refused, as is a number
// out of range.
template <class Number>
std::optional<Number> ReadPlainNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

/// The form in which servers send nearly every date, read without an allocation.
std::optional<LocalTime> ReadIsoTime(std::string_view text)
{
    // The lengths must match as well, so a time with fractions or a zone suffix is left to
    // LocalTime::Parse.
    constexpr std::string_view shape = "0000-00-00T00:00:00";
    const auto fits = [](char actual, char wanted) {
        return wanted == '0' ? actual >= '0' && actual <= '9' : actual == wanted;
    };
    if (!std::ranges::equal(text, shape, fits))
        return std::nullopt;
    // Two digits as a number: "2018" is 20 * 100 + 18.
    const auto pair = [&](size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    const int year = pair(0) * 100 + pair(2);
    const int month = pair(5), day = pair(8), hour = pair(11), minute = pair(14), second = pair(17);
    // The calendar check refuses days such as 2018-02-30; year 0 passes it and is therefore tested
    // separately.
    if (year == 0 || !(std::chrono::year(year) / month / day).ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return LocalTime(year, month, day, hour, minute, second);
}

// Keeps "unreadable" an empty optional instead of an invalid QVariant, which would count as a
// value.
template <class T>
std::optional<QVariant> AsVariant(const std::optional<T>& value)
{
    return value ? std::optional(QVariant::fromValue(*value)) : std::nullopt;
}

} // namespace

QString ColumnText(const QVariant& value)
{
    if (IsTime(value))
        return value.value<LocalTime>().ToIso();
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // The shortest digits that read back as the same double, so 0.1 stays "0.1".
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}

QString ParameterText(const QVariant& value)
{
    // Just doubles get the comma; a dot within a text value stays.
    return value.typeId() == QMetaType::Double ? ColumnText(value).replace('.', ',') : ColumnText(value);
}

QString Quoted(QString text)
{
    return '\'' + text.replace('\'', "''") + '\'';
}

std::optional<int> ReadInteger(std::string_view text)
{
    if (const auto plain = ReadPlainNumber<int>(text))
        return plain;
    // Accepts forms that from_chars refuses, such as "+12".
    bool ok = false;
    const int number = ToQString(text).toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

std::optional<double> ReadDouble(std::string_view text)
{
    if (const auto plain = ReadPlainNumber<double>(text))
        return plain;
    return ParseNumber(ToQString(text));
}

std::optional<LocalTime> ReadTime(std::string_view text)
{
    if (const auto iso = ReadIsoTime(text))
        return iso;
    return LocalTime::Parse(ToQString(text));
}

std::optional<QVariant> ReadValue(const QString& typeName, std::string_view text)
{
    if (typeName == u"SYSTEM.INT32")
        return AsVariant(ReadInteger(text));
    // Never unreadable: whatever is not "1" is false.
    if (typeName == u"SYSTEM.BOOLEAN")
        return QVariant(text == "1");
    if (typeName == u"SYSTEM.DATETIME")
        return AsVariant(ReadTime(text));
    if (typeName == u"SYSTEM.DOUBLE")
        return AsVariant(ReadDouble(text));
    return QVariant(ToQString(text));
}

} // namespace korvane::wire
