/*
 * Turns the filter parameters of a request into SQL conditions with bound values. Condition first
 * settles the column's type, then picks a helper by the compare word; date expressions go on to
 * DateCondition. Its result may have a bare OR at the top level, so a caller has to put it in
 * parentheses before combining it with others. ContainsWords builds the word search, and
 * Comparable gives the column text for comparing and sorting.
 */
#include "server/records/Condition.h"

#include "server/Refusal.h"
#include "server/Text.h"
#include "server/records/DateExpression.h"

namespace korvane::server {
namespace {

/// Takes `'O''Neil'` off the front of a list.
std::string TakeQuoted(std::string_view& list)
{
    std::string item;
    while (true) {
        // The search starts at 1, behind the opening quote. For 'O''Neil' the first round takes O,
        // and the second quote of the pair then serves as the opening quote of the round that
        // takes Neil.
        const std::size_t quote = list.find('\'', 1);
        if (quote == std::string_view::npos)
            throw Refusal("an open quote in a list");
        item += list.substr(1, quote - 1);
        list.remove_prefix(quote + 1);
        if (!list.starts_with('\''))
            return item;
        item += '\'';
    }
}

std::vector<std::string> ListItems(std::string_view list)
{
    list = Trimmed(list);
    if (list.starts_with('(') && list.ends_with(')'))
        list = Trimmed(list.substr(1, list.size() - 2));
    // Between bars, a comma is part of a name or a decimal comma.
    if (!list.starts_with('\''))
        return Split(list, list.find('|') == std::string_view::npos ? "," : "|");

    std::vector<std::string> items;
    while (list.starts_with('\'')) {
        items.push_back(TakeQuoted(list));
        list = Trimmed(list);
        if (list.starts_with(','))
            list = Trimmed(list.substr(1));
    }
    if (!list.empty())
        throw Refusal("a malformed list");
    return items;
}

/// A filter may compare an integer column with any number.
Value FilterValue(std::string_view text, ValueType type)
{
    if (std::optional<Value> value = TryParseValue(text, type))
        return std::move(*value);
    return ParseValue(text, type == ValueType::Integer ? ValueType::Double : type);
}

Sql IsEmpty(const Field& field)
{
    return field.sql + " IS NULL OR " + field.sql + " = ''";
}

/// A client has no unset boolean: it writes False where it means "not yet".
Sql IsUnset(const Field& field)
{
    return field.type == ValueType::Boolean ? "coalesce(" + field.sql + ", 0) = 0" : field.sql + " IS NULL";
}

Sql Not(const Sql& condition)
{
    return "NOT (" + condition + ")";
}

Sql In(const Field& field, std::string_view list)
{
    Sql items;
    for (const std::string& item : ListItems(list)) {
        items.Append(",", Bound(FilterValue(item, field.type)));
        // An untyped column gets each numeric item twice, as text and as a number, so that 5 finds
        // both the stored text '5' and the stored number 5.
        if (field.type == ValueType::Untyped)
            items.Append(",", Bound(TryParseValue(item, ValueType::Double).value_or(Value{})));
    }
    return Comparable(field) + " IN (" + items + ")";
}

Sql Like(const Field& field, std::string_view text)
{
    std::string pattern = "%";
    for (const char c : Folded(text)) {
        // An underscore or backslash stands for itself, so 50_a becomes %50\_a%, while a percent
        // sign still works as a wildcard.
        if (c == '_' || c == '\\')
            pattern += '\\';
        // SQLite writes a number with a point, so 1,5 has to become 1.5 to match.
        pattern += field.type == ValueType::Double && c == ',' ? '.' : c;
    }
    const Sql matches = " LIKE " + Bound(pattern + '%') + " ESCAPE '\\'";
    const Sql stored = "fold(" + field.sql + ")" + matches;
    if (field.type != ValueType::DateTime)
        return stored;
    // A date is also searched in its German form, so 24.12. finds 2024-12-24.
    return stored + " OR strftime('%d.%m.%Y %H:%M:%S', " + field.sql + ")" + matches;
}

/// A computed column may hold numbers or text, which SQLite never finds equal to each other.
Sql Operand(const Field& field, const Value& value)
{
    if (field.type != ValueType::Untyped)
        return Bound(value);
    // Text that is no number is bound in both branches.
    const Value number = TryParseValue(std::get<std::string>(value), ValueType::Double).value_or(value);
    return {"iif(typeof(" + field.sql + ") = 'text', ?, ?)", {value, number}};
}

Sql Comparison(const Field& field, const std::string& sign, std::string_view text)
{
    const Value value = FilterValue(text, field.type);
    const bool isEmpty = text.empty() || IsNull(value);
    if (isEmpty && sign == "=")
        return IsEmpty(field);
    if (isEmpty && sign == "<>")
        return Not(IsEmpty(field));
    // A date text is greater than the empty one, so > without a value finds the set dates and <=
    // the unset ones.
    if (isEmpty && field.type == ValueType::DateTime)
        return "coalesce(" + field.sql + ", '') " + sign + " ''";

    // In SQL a comparison with NULL gives NULL, which WHERE takes as false. A row without a value
    // would therefore be missing from <> 5 if NULL were not admitted explicitly.
    const Sql comparison = Comparable(field) + ' ' + sign + ' ' + Operand(field, value);
    // An unset date is the earliest there is.
    const bool holdsForNull = sign == "<>" || (field.type == ValueType::DateTime && sign.starts_with('<'));
    return holdsForNull ? comparison + " OR " + field.sql + " IS NULL" : comparison;
}

/// A view's computed column takes its type from the request, where that names one.
Field Typed(Field field, const Parameter& parameter)
{
    // Only the words for dates and booleans count; with another one the column stays untyped and
    // is still compared both as text and as a number.
    const ValueType sent = TypeOfWord(parameter.typeWord);
    if (field.type == ValueType::Untyped && (sent == ValueType::DateTime || sent == ValueType::Boolean))
        field.type = sent;
    return field;
}

} // namespace

Sql Condition(const Field& column, const Parameter& parameter)
{
    const Field field = Typed(column, parameter);
    const std::string word = Folded(Trimmed(parameter.compare));
    if (word == "=" || word == "<>" || word == "<" || word == ">" || word == "<=" || word == ">=")
        return Comparison(field, word, parameter.value);
    if (word == "like")
        return Like(field, parameter.value);
    if (word == "in")
        return In(field, parameter.value);
    if (word == "is null")
        return IsUnset(field);
    if (word == "is not null")
        return Not(IsUnset(field));
    if (word == "empty")
        return IsEmpty(field);
    if (word == "notempty")
        return Not(IsEmpty(field));
    if (word == "dateexpression")
        return DateCondition(field.sql, parameter.value, LocalTime::Now());
    throw Refusal("unknown compare word");
}

Sql ContainsWords(const std::vector<Field>& fields, std::string_view words)
{
    // Without words the condition stays 1 and holds for each row; without fields each word's group
    // stays 0 and nothing matches.
    Sql all = "1";
    for (const std::string& word : Split(Folded(words), " ")) {
        Sql any = "0";
        for (const Field& field : fields)
            any += Sql(" OR instr(fold(" + field.sql + "), ?)", {word});
        all += " AND (" + any + ")";
    }
    return all;
}

// A computed expression has no collation of its own in SQLite, so an untyped column names one
// here. Standing on the left, it also governs IN.
std::string Comparable(const Field& field)
{
    return field.type == ValueType::Untyped ? field.sql + " COLLATE GERMAN" : field.sql;
}

} // namespace korvane::server
