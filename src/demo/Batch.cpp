/*
 * Starts the inserts of queued demo records in the order they were added, one at a time, or with
 * up to six in flight for bulk data.
 */
#include "demo/Batch.h"

#include "store/Table.h"
#include "store/tables/staff/KorvaneCompany.h"

#include <deque>

namespace korvane::demo {

namespace {

constexpr std::size_t BulkRequestsInFlight = 6;

/// An insert stamps the present time, so an earlier one has to be written afterwards.
Task<> InsertDated(TablePtr record)
{
    co_await record->Insert();
    if (record->Created.IsSet())
        co_await Table::BulkSave(record->Info(), &Table::Created, record->Created, Where(&Table::Id, record->Id));
}

} // namespace

void Batch::Add(const TablePtr& record)
{
    if (m_data.company)
        record->SetField("CompanyId", m_data.company->Id);
    m_waiting.push_back(record);
}

Task<> Batch::Insert()
{
    const std::size_t limit = m_data.size.bulk ? BulkRequestsInFlight : 1;
    std::deque<Task<>> inFlight;
    // The list is emptied before the first wait, so records added meanwhile are left for the next
    // call.
    for (const TablePtr& record : std::exchange(m_waiting, {})) {
        inFlight.push_back(InsertDated(record));
        // A task starts when it is created, so awaiting the oldest one here bounds the requests
        // that run together.
        if (inFlight.size() >= limit) {
            co_await inFlight.front();
            inFlight.pop_front();
        }
    }
    for (Task<>& insert : inFlight)
        co_await insert;
}

} // namespace korvane::demo
