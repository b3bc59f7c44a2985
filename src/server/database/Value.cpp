/*
 * Converts between the text of requests and the values that the database holds. TryParseValue
 * picks a reader by type; a reader gives nullopt for text that does not fit, which ParseValue
 * turns into a Refusal. That differs from an empty Value, which stands for NULL and is a valid
 * result.
 */
#include "server/database/Value.h"

#include "server/Refusal.h"
#include "server/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace korvane::server {
namespace {

std::optional<double> ReadDouble(std::string_view text)
{
    // std::from_chars takes neither a leading plus nor a comma: "+1,5" is read as "1.5". "1.234,5"
    // becomes "1.234.5", where reading stops at the second point, so it is refused.
    std::string digits(text.substr(text.starts_with('+') ? 1 : 0));
    std::ranges::replace(digits, ',', '.');
    double number = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // std::from_chars also reads "inf" and "nan", hence the last test.
    return error == std::errc{} && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// Clients read integers as 32 bits; a larger one would make every query of its table fail there.
std::optional<Value> ReadInteger(std::string_view text)
{
    using Limits = std::numeric_limits<std::int32_t>;
    const std::optional<double> number = ReadDouble(text);
    // "3,0" passes as 3, "3,5" does not. The range is tested before the cast, which would be
    // undefined for a number too large.
    if (!number || *number != std::trunc(*number) || *number < Limits::min() || *number > Limits::max())
        return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

std::optional<Value> ReadBoolean(std::string_view text)
{
    const std::string word = Folded(text);
    if (word == "true" || word == "1")
        return std::int64_t{1};
    if (word == "false" || word == "0")
        return std::int64_t{0};
    return std::nullopt;
}

std::optional<Value> ReadTime(std::string_view text)
{
    const std::optional<LocalTime> time = LocalTime::Parse(QString::fromUtf8(text.data(), std::ssize(text)));
    if (!time)
        return std::nullopt;
    return time->IsSet() ? Value(StoredTime(*time)) : Value{};
}

} // namespace

ValueType TypeOfWord(std::string_view word)
{
    const std::string folded = Folded(word);
    if (folded == "system.int32")
        return ValueType::Integer;
    if (folded == "system.datetime")
        return ValueType::DateTime;
    if (folded == "system.boolean")
        return ValueType::Boolean;
    if (folded == "system.double")
        return ValueType::Double;
    return ValueType::Text;
}

std::optional<Value> TryParseValue(std::string_view text, ValueType type)
{
    // Text returns before the trimming, so its blanks survive and empty text stays a text instead
    // of NULL.
    if (type == ValueType::Text || type == ValueType::Untyped)
        return std::string(text);
    text = Trimmed(text);
    if (text.empty())
        return Value{};
    switch (type) {
    case ValueType::Integer:
        return ReadInteger(text);
    case ValueType::Boolean:
        return ReadBoolean(text);
    case ValueType::DateTime:
        return ReadTime(text);
    // Only Double gets here; Text and Untyped have returned above.
    default:
        return ReadDouble(text);
    }
}

Value ParseValue(std::string_view text, ValueType type)
{
    std::optional<Value> value = TryParseValue(text, type);
    if (!value)
        throw Refusal("a value does not fit its type");
    return std::move(*value);
}

std::string StoredTime(LocalTime time)
{
    return time.ToIso().toStdString();
}

std::string NumberText(double number)
{
    // Written out without exponent, -5e-324 takes 327 characters, so 400 hold any finite double
    // and the error code needs no look.
    std::array<char, 400> text;
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed).ptr};
}

} // namespace korvane::server
