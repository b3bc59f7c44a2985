#pragma once

#include "store/Table.h"

namespace korvane::wire {

/// Keeps a shared record alive during a request about it, and lines such requests up: a second save must carry the
/// Modified that the first one brings back. `co_await turn.Wait()` before reading the record.
class RecordTurn
{
public:
    explicit RecordTurn(Table& record);
    RecordTurn(const RecordTurn&) = delete;
    RecordTurn& operator=(const RecordTurn&) = delete;
    ~RecordTurn();

    Task<> Wait() const { return m_mayStart.Result(); }

private:
    const Table* m_record;
    TablePtr m_keepAlive;
    Deferred<> m_mayStart;
};

} // namespace korvane::wire
