/*
 * Keeps a line of turns for each record, keyed by its address: the first in line may start at
 * once, and the end of a turn resolves the next.
 */
#include "store/wire/RecordTurn.h"

#include <deque>

namespace korvane::wire {

namespace {

std::unordered_map<const Table*, std::deque<Deferred<>>> lines;

} // namespace

RecordTurn::RecordTurn(Table& record) : m_record(&record), m_keepAlive(record.weak_from_this().lock())
{
    auto& line = lines[m_record];
    line.push_back(m_mayStart);
    if (line.size() == 1)
        m_mayStart.Resolve();
}

RecordTurn::~RecordTurn()
{
    auto& line = lines[m_record];
    line.pop_front();
    // Erasing an empty line keeps the map to records with a turn outstanding.
    if (line.empty())
        lines.erase(m_record);
    else
        line.front().Resolve();
}

} // namespace korvane::wire
