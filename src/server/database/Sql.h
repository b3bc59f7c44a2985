#pragma once

#include "server/database/Value.h"

#include <vector>

namespace korvane::server {

/// A piece of SQL with the values for its "?" marks. Pieces add up to a statement, so a value never becomes SQL text.
struct Sql
{
    std::string text;
    std::vector<Value> values;

    Sql() = default;
    Sql(const char* text) : text(text) {}
    Sql(std::string text, std::vector<Value> values = {}) : text(std::move(text)), values(std::move(values)) {}

    Sql& operator+=(const Sql& other)
    {
        text += other.text;
        values.insert(values.end(), other.values.begin(), other.values.end());
        return *this;
    }

    /// Adds a piece, with the separator in front unless it is the first.
    void Append(const char* separator, const Sql& piece)
    {
        if (!text.empty())
            text += separator;
        *this += piece;
    }
};

inline Sql operator+(Sql left, const Sql& right)
{
    left += right;
    return left;
}

inline Sql Bound(Value value)
{
    return {"?", {std::move(value)}};
}

/// A table or column name in quotes.
inline std::string Quoted(std::string_view name)
{
    std::string quoted = "\"";
    for (const char c : name)
        quoted.append(c == '"' ? 2 : 1, c);
    return quoted + '"';
}

} // namespace korvane::server
