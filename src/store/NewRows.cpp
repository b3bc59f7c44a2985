#include "store/NewRows.h"

#include "core/Log.h"
#include "store/Table.h"

namespace korvane {

Task<> NewRows::Insert(TablePtr row)
{
    co_await row->Insert();
    m_rows.push_back(std::move(row));
}

Task<> Together(std::function<Task<>(NewRows*)> steps)
{
    NewRows rows;
    std::exception_ptr failure;
    try {
        co_await steps(&rows);
        co_return;
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    for (auto row = rows.m_rows.rbegin(); row != rows.m_rows.rend(); ++row) {
        // The user hears of the failure that stopped the steps; a row that cannot be deleted is only logged.
        try {
            if (!co_await (*row)->Delete())
                Log::LogError(
                    QString("%1 %2 blieb nach einem Fehler stehen.").arg((*row)->Info().Name()).arg((*row)->Id));
        } catch (const std::exception& error) {
            Log::LogError(error, "Together");
        }
    }
    std::rethrow_exception(failure);
}

} // namespace korvane
