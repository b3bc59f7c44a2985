/*
 * Supplies the operators, periods and fields that a condition can be built from, and turns a
 * finished condition into readable text. Words and caption keys are fixed here, while the titles
 * of order flags come from the company record. The operators depend on the column type, and
 * OperatorCaption searches the list for text columns to get from a stored word back to its
 * caption.
 */
#include "controls/filters/FilterVocabulary.h"

#include "core/Format.h"
#include "core/Lang.h"
#include "store/Generell.h"
#include "store/tables/staff/KorvaneCompany.h"

namespace korvane::filters {
namespace {

constexpr QStringView FlagPrefix = u"BoolProperty";

QString OperatorCaption(const QString& word)
{
    // The text list holds each operator word except the date expression, which Describe handles
    // before it asks here. An unknown word is returned as it is.
    for (const Operator& candidate : OperatorsFor(ColumnType::Text)) {
        if (candidate.word == word)
            return Lang::GetString(candidate.captionKey);
    }
    return word;
}

} // namespace

std::vector<Operator> OperatorsFor(ColumnType type)
{
    std::vector<Operator> operators{{"<=", "less_equal"}, {"=", "equal"}, {">=", "more_equal"},
                                    {"<>", "not_equal"},  {"IN", "in"},   {"LIKE", "contains"}};
    if (type == ColumnType::Text)
        operators.insert(operators.end(), {{"EMPTY", "empty"}, {"NOTEMPTY", "notempty"}});
    if (type == ColumnType::DateTime)
        operators.push_back({QString::fromUtf16(DateExpression), "date_expression"});
    return operators;
}

const QStringList& DateExpressions()
{
    static const QStringList keys{"last_day",  "this_day",  "next_day",   "last_7_days", "next_7_days", "last_week",
                                  "this_week", "next_week", "last_month", "this_month",  "next_month",  "last_year",
                                  "this_year", "next_year", "past",       "future",      "emptydate",   "notemptydate"};
    return keys;
}

Task<std::vector<Field>> ReadFields(const TableInfo& table)
{
    KorvaneCompanyPtr company;
    std::vector<Field> fields;
    for (const Column& column : table.Columns()) {
        QString header = column.header;
        if (header.startsWith(FlagPrefix)) {
            // The company is read at the first flag column only and then reused, so tables without
            // flags cost no read.
            if (!company)
                company = co_await Table::Get<KorvaneCompany>(Generell::CompanyId);
            // "BoolProperty3" looks up the company's "OrderProp3"; a flag whose title is empty is
            // dropped by the next check.
            header = company->FieldText("OrderProp" + header.sliced(FlagPrefix.size()));
        }
        if (!header.isEmpty() && !column.secret)
            fields.push_back({&column, Lang::GetString(header)});
    }
    std::ranges::stable_sort(fields,
                             [](const Field& a, const Field& b) { return CompareGerman(a.caption, b.caption) < 0; });
    co_return fields;
}

QString ModeCaption(bool isOrFilter)
{
    return Lang::GetString(isOrFilter ? "filtertype_one" : "filtertype_every");
}

QString Describe(const FilterItem& condition)
{
    const QString field = condition.FieldHeader.isEmpty() ? condition.FieldName : condition.FieldHeader;
    if (condition.CompareName == QStringView(DateExpression))
        return field + ": " + Lang::GetString(condition.Value);
    // Only a value that matches the pattern as a whole is reformatted; "12|15" stays as stored.
    const QDate date = QDate::fromString(condition.Value, "yyyy-MM-dd");
    const QString value = date.isValid() ? FormatDate(LocalTime(date)) : condition.Value;
    // Trimming removes the trailing space that an empty value leaves, as with EMPTY.
    return QStringList{field, OperatorCaption(condition.CompareName), value}.join(u' ').trimmed();
}

} // namespace korvane::filters
