#pragma once

#include "core/Task.h"
#include "store/RecordPtrs.h"

#include <functional>
#include <vector>

namespace korvane {

/// Rows that stand only together, such as an attachment and the link that shows it. The server knows no
/// transactions, so `Together` deletes the rows again when a later step fails.
class NewRows
{
public:
    /// Inserts the row, which goes again if a later step fails.
    Task<> Insert(TablePtr row);
    /// A row that was inserted before the steps began, such as by a dialog, and goes with them.
    void Adopt(TablePtr row) { m_rows.push_back(std::move(row)); }

private:
    friend Task<> Together(std::function<Task<>(NewRows*)> steps);

    std::vector<TablePtr> m_rows;
};

/// Runs the steps, which insert rows through `rows` and may write and send more. When a step throws, the rows are
/// deleted, latest first, and the failure goes on to the caller. Runs to its end also when the caller has gone.
Task<> Together(std::function<Task<>(NewRows*)> steps);

} // namespace korvane
