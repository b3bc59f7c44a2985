/*
 * Translates a request's names, join, filter and order into SQL text. The constructors settle the
 * tables, and the methods then only read them. Column names from a request are looked up in the
 * catalogue's relations, and the expression found there goes into the SQL in place of the name
 * that was sent.
 */
#include "server/records/Selection.h"

#include "server/Refusal.h"
#include "server/Text.h"
#include "server/records/Condition.h"

namespace korvane::server {
namespace {

bool Sorts(const Parameter& parameter)
{
    return parameter.sort == "ASC" || parameter.sort == "DESC";
}

} // namespace

// m_source reads m_main because the parameter has been moved from by then, so m_main must stay
// declared before it.
Selection::Selection(RelationPtr main) : m_main(std::move(main)), m_source(Quoted(m_main->name)) {}

Selection::Selection(Catalogue& catalogue, const Request& request) : Selection(catalogue.Get(request.Subject()))
{
    if (request.Attribute("JOINTABLE").empty())
        return;
    m_joined = catalogue.Get(request.Attribute("JOINTABLE"));
    m_source += " JOIN " + Quoted(m_joined->name) + " ON " + m_main->Get(request.Attribute("EQUALFIELD1TABLE")).sql +
                " = " + m_joined->Get(request.Attribute("EQUALFIELD2TABLE")).sql;
    m_fields = m_main->fields;
    for (const Field& field : m_joined->fields) {
        // With Id in both tables only the main table's is listed, or a record would hold two
        // elements of one name.
        if (!m_main->Find(field.name))
            m_fields.push_back(field);
    }
}

Sql Selection::Filter(const std::vector<Parameter>& parameters) const
{
    Sql groups;
    for (const Parameter& parameter : parameters) {
        if (parameter.compare.empty() && Sorts(parameter))
            continue;
        // Parameters a, b with the or-flag, and c give ((a) OR (b)) AND ((c)); the outermost pair
        // is added at the return.
        groups.Append(parameter.isOr ? " OR " : ") AND (", "(" + Condition(Resolve(parameter.name), parameter) + ")");
    }
    return groups.text.empty() ? "1" : "(" + groups + ")";
}

Sql Selection::OrderBy(std::string_view orderField, const std::vector<Parameter>& parameters) const
{
    std::vector<std::string> keys;
    for (const std::string& item : Split(orderField == "NONE" ? "" : orderField, ",")) {
        const std::vector<std::string> words = Split(item, " ");
        if (words.size() > 2)
            throw Refusal("a malformed order clause");
        keys.push_back(SortKey(words.front(), words.size() == 2 ? words.back() : "ASC"));
    }
    if (keys.empty()) {
        for (const Parameter& parameter : parameters) {
            if (Sorts(parameter))
                keys.push_back(SortKey(parameter.name, parameter.sort));
        }
    }
    // Id settles ties, so that a limited query has a fixed order to cut off; a view without Id
    // lacks this.
    if (const Field* id = m_main->Find("Id"))
        keys.push_back(id->sql);
    return keys.empty() ? std::string() : " ORDER BY " + Joined(keys, ", ");
}

Sql Selection::Select(const std::vector<Field>& fields) const
{
    // This compares addresses, not contents: an equal copy of the list takes the way below.
    if (&fields == &m_main->fields)
        return "SELECT " + m_main->fieldList + From().text;
    Sql list;
    for (const Field& field : fields)
        list.Append(", ", field.sql);
    return "SELECT " + list + From();
}

const Field& Selection::Resolve(std::string_view name) const
{
    const std::string folded = Folded(name);
    for (const Relation* relation : {m_main.get(), m_joined.get()}) {
        if (!relation)
            continue;
        // A prefix picks the table. Without one, a name found in both belongs to the main table,
        // which is tried first.
        const std::string prefix = Folded(relation->name) + '.';
        if (const Field* field = relation->Find(folded.substr(folded.starts_with(prefix) ? prefix.size() : 0)))
            return *field;
    }
    throw Refusal("unknown column of " + m_main->name);
}

std::string Selection::SortKey(std::string_view name, std::string_view direction) const
{
    const std::string word = Folded(direction);
    if (word != "asc" && word != "desc" && word != "none")
        throw Refusal("unknown sort word");
    return Comparable(Resolve(name)) + (word == "desc" ? " DESC" : "");
}

} // namespace korvane::server
