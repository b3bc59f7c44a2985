#pragma once

#include "core/LocalTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace korvane::server {

/// A value as the database holds it. Booleans are 0 and 1, times the text "yyyy-MM-dd HH:mm:ss".
using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

/// The type of a column. Only the computed columns of a view are Untyped.
enum class ValueType { Integer, Text, DateTime, Boolean, Double, Untyped };

inline bool IsNull(const Value& value)
{
    return std::holds_alternative<std::monostate>(value);
}

/// The type that a FIELDTYPE word names; unknown words mean text.
ValueType TypeOfWord(std::string_view word);

/// Reads the text of a request. Empty text is NULL for every type but text, and so is the zero date.
std::optional<Value> TryParseValue(std::string_view text, ValueType type);
/// The same, but refuses text that does not fit the type.
Value ParseValue(std::string_view text, ValueType type);

/// A time in its stored form.
std::string StoredTime(LocalTime time);

/// The shortest digits that read back as the same number, with a point and without exponent.
std::string NumberText(double number);

} // namespace korvane::server
