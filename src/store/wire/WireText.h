#pragma once

#include "core/LocalTime.h"

#include <QVariant>

#include <optional>
#include <string_view>

// Values as the texts of requests and answers.
namespace korvane::wire {

/// For columns and conditions: "True", "2018-07-10 08:30:00", "12.5".
QString ColumnText(const QVariant& value);
/// For user-defined columns: the same with a decimal comma.
QString ParameterText(const QVariant& value);
/// One item of an "IN" list: 'O''Neil'.
QString Quoted(QString text);

std::optional<int> ReadInteger(std::string_view text);
std::optional<double> ReadDouble(std::string_view text);
std::optional<LocalTime> ReadTime(std::string_view text);
/// By an upper-case type name such as "SYSTEM.INT32"; any unknown name means text.
std::optional<QVariant> ReadValue(const QString& typeName, std::string_view text);

} // namespace korvane::wire
