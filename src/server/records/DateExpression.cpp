/*
 * Translates a named date expression into a condition on one column. The tests for an empty date
 * and for past or future are settled first, the latter two against the exact time. The other words
 * become a period of whole days around today whose end is excluded, so that any time on its last
 * day is still inside.
 */
#include "server/records/DateExpression.h"

#include "server/Refusal.h"
#include "server/Text.h"

namespace korvane::server {
namespace {

/// The first day of the day, week, month or year that lies `offset` of them from today's.
LocalTime StartOf(std::string_view unit, LocalTime today, int offset)
{
    if (unit == "day")
        return today.AddDays(offset);
    if (unit == "week")
        return today.StartOfWeek().AddDays(7 * offset);
    if (unit == "month")
        return today.StartOfMonth().AddMonths(offset);
    if (unit == "year")
        return {today.Year() + offset, 1, 1};
    throw Refusal("unknown date expression");
}

/// From the first day to the day after the last.
std::pair<LocalTime, LocalTime> Period(std::string_view expression, LocalTime today)
{
    // Both spans include today and cover seven days: on 10 May they run from 4 May up to 11 May
    // and from 10 May up to 17 May. They are tested before the prefixes, which would leave 7_days
    // as an unknown unit.
    if (expression == "last_7_days")
        return {today.AddDays(-6), today.AddDays(1)};
    if (expression == "next_7_days")
        return {today, today.AddDays(7)};
    constexpr std::pair<std::string_view, int> offsets[] = {{"last_", -1}, {"this_", 0}, {"next_", 1}};
    for (const auto& [prefix, offset] : offsets) {
        if (expression.starts_with(prefix)) {
            const std::string_view unit = expression.substr(prefix.size());
            // On 15 March, last_month runs from 1 February up to 1 March.
            return {StartOf(unit, today, offset), StartOf(unit, today, offset + 1)};
        }
    }
    throw Refusal("unknown date expression");
}

} // namespace

Sql DateCondition(const std::string& column, std::string_view expression, LocalTime now)
{
    // The date pickers write 1 January 2000 for "no date".
    const std::string isEmpty = "coalesce(date(" + column + "), '2000-01-01') = '2000-01-01'";
    const std::string word = Folded(Trimmed(expression));
    if (word == "emptydate")
        return isEmpty;
    if (word == "notemptydate")
        return "NOT " + isEmpty;
    // The placeholder date would count as past, so it is taken out here.
    if (word == "past")
        return {column + " < ? AND NOT " + isEmpty, {StoredTime(now)}};
    if (word == "future")
        return {column + " >= ?", {StoredTime(now)}};
    const auto [first, end] = Period(word, now.Date());
    return {column + " >= ? AND " + column + " < ?", {StoredTime(first), StoredTime(end)}};
}

} // namespace korvane::server
