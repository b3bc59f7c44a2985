/*
 * Finds the records whose displayed values contain a typed text, deciding once per search which
 * columns can match and then testing each record against those alone. SearchRecords builds a
 * Search from the first record's table description; the constructor sorts the columns into one
 * list per value type, and Matches walks these lists. The first record's columns are applied to
 * all the others, so a list must hold records of one class and no null pointers.
 */
#include "controls/list/RecordSearch.h"

#include "controls/list/DefaultTemplates.h"

#include <QStringMatcher>

#include <charconv>

namespace korvane {
namespace {

/// One search through records of one class. Formatting every value of 50,000 orders would take seconds, so it skips
/// the types whose texts cannot contain what is sought, and writes numbers and dates without allocating.
class Search
{
public:
    Search(const TableInfo& table, const QString& text, const QString& columnName)
        : m_matcher(text, Qt::CaseInsensitive), m_length(text.size()), m_digits(text.toStdString())
    {
        const QStringList shown = DefaultTemplates::ShownProperties(table);
        for (const Column& column : table.Properties()) {
            // A column name has to match as a whole, apart from case: "zip" does not pick ZipCity.
            if (column.secret || (!columnName.isEmpty() && column.name.compare(columnName, Qt::CaseInsensitive) != 0))
                continue;
            // Scalar columns are read through their member pointers. Derived ones must be
            // formatted for each record, so they need to be asked for by name or pass
            // IsWorthComputing.
            if (column.IsScalar())
                std::visit([this](auto member) { Add(member); }, column.member);
            else if (!columnName.isEmpty() || IsWorthComputing(column, shown))
                m_computed.push_back(&column);
        }
    }

    bool Matches(const Table& record) const
    {
        const auto any = [&](const auto& members) {
            return std::ranges::any_of(members, [&](auto member) { return Contains(record.*member); });
        };
        // The computed columns come last, because the chain stops at the first hit and then spares
        // their formatting.
        return any(m_texts) || any(m_integers) || any(m_doubles) || any(m_times) || any(m_flags) ||
               std::ranges::any_of(m_computed, [&](const Column* column) { return Contains(column->Text(record)); });
    }

private:
    /// The other derived properties are the planner's ratings and reformatted copies of columns.
    static bool IsWorthComputing(const Column& column, const QStringList& shown)
    {
        return column.type == ColumnType::Text && (!column.header.isEmpty() || shown.contains(column.name) ||
                                                   column.name == u"FullName" || column.name == u"ZipCity");
    }

    bool ConsistsOf(const char* characters) const
    {
        return m_digits.find_first_not_of(characters) == std::string::npos;
    }

    void Add(std::monostate) {}
    void Add(QString Table::* member) { m_texts.push_back(member); }
    void Add(int Table::* member)
    {
        if (ConsistsOf("0123456789-"))
            m_integers.push_back(member);
    }
    void Add(double Table::* member)
    {
        if (ConsistsOf("0123456789-,"))
            m_doubles.push_back(member);
    }
    void Add(LocalTime Table::* member)
    {
        if (ConsistsOf("0123456789.: "))
            m_times.push_back(member);
    }
    void Add(bool Table::* member)
    {
        // A flag can only match if the text occurs in the displayed form of true or of false.
        if (Contains(true) || Contains(false))
            m_flags.push_back(member);
    }

    bool Contains(const QString& text) const { return text.size() >= m_length && m_matcher.indexIn(text) >= 0; }
    bool Contains(bool flag) const { return Contains(flag ? m_yes : m_no); }

    template <class Number>
        requires std::is_same_v<Number, int> || std::is_same_v<Number, double>
    bool Contains(Number number) const
    {
        // Zero is found by exactly "0" and not by longer input such as "0,0".
        if (number == 0)
            return m_digits == "0";
        char text[32];
        char* end = std::to_chars(text, std::end(text), number).ptr;
        // The value 12.5 is written as "12.5" and becomes "12,5", so the input "2,5" finds it.
        std::replace(text, end, '.', ',');
        return std::string_view(text, end).find(m_digits) != std::string_view::npos;
    }

    bool Contains(LocalTime time) const
    {
        if (!time.IsSet())
            return false;
        // The pattern is overwritten in place: 5 March 2024, 7:30 becomes "05.03.2024 07:30", the
        // year being put as 20 and 24. The input "5.03" therefore hits, while "5.3" does not.
        char text[] = "00.00.0000 00:00";
        const auto put = [&](int at, int value) {
            text[at] = char('0' + value / 10);
            text[at + 1] = char('0' + value % 10);
        };
        put(0, time.Day());
        put(3, time.Month());
        put(6, time.Year() / 100);
        put(8, time.Year() % 100);
        put(11, time.Hour());
        put(14, time.Minute());
        return std::string_view(text).find(m_digits) != std::string_view::npos;
    }

    QStringMatcher m_matcher;
    qsizetype m_length;
    // The sought text in UTF-8, with which numbers and dates are compared as plain characters.
    std::string m_digits;
    QString m_yes = DisplayText(true);
    QString m_no = DisplayText(false);
    std::vector<QString Table::*> m_texts;
    std::vector<int Table::*> m_integers;
    std::vector<double Table::*> m_doubles;
    std::vector<LocalTime Table::*> m_times;
    std::vector<bool Table::*> m_flags;
    // Points into the table's column descriptions, which must outlive the search.
    std::vector<const Column*> m_computed;
};

} // namespace

Records<Table> SearchRecords(const Records<Table>& records, const QString& text, const QString& column)
{
    // The second test also keeps front() below from being called on an empty list.
    if (text.isEmpty() || records.empty())
        return records;
    const Search search(records.front()->Info(), text, column);
    Records<Table> found;
    std::ranges::copy_if(records, std::back_inserter(found),
                         [&](const TablePtr& record) { return search.Matches(*record); });
    return found;
}

} // namespace korvane
