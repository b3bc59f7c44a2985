#pragma once

#include "planning/operations/OrderHistory.h"
#include "planning/operations/Prompts.h"
#include "store/ColumnRef.h"
#include "store/RecordPtrs.h"

#include <map>
#include <set>

namespace korvane::planning {

/// The employees whose rows an operation has changed.
using EmployeeIds = std::set<int>;

/// Writes that belong together. The server knows no transactions, so this one remembers how to undo each write, and
/// `Atomically` does that when a later step fails.
class Transaction
{
public:
    /// Without prompts, `Tell` reaches nobody.
    explicit Transaction(PromptsPtr prompts = {}) : m_prompts(std::move(prompts)) { ++inProgress; }
    ~Transaction() { --inProgress; }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// How many have begun and are not yet committed or undone. The window awaits them before it closes or switches
    /// the company, since a client that ended in between would leave a plan half changed.
    static int InProgress() { return inProgress; }

    Task<> Insert(TablePtr record);
    /// `stored` saves a request where the caller has just read the row.
    Task<> Save(TablePtr record, TablePtr stored = {});
    Task<> SaveValues(TablePtr record, std::vector<ColumnValue> values, TablePtr stored = {});
    /// Writes the values only while the row is as `stored` was read, checking and writing in one request. False, with
    /// nothing written, when somebody has changed it since.
    Task<bool> SaveValuesIfUnchanged(TablePtr record, std::vector<ColumnValue> values, TablePtr stored);
    /// Writes the value only where the stored row still holds `expected` in that column, checking and writing in one
    /// request, so that of two users who write at once only one succeeds. False when the row no longer held it.
    Task<bool> SaveIfStill(TablePtr record, ColumnValue value, AnyValue expected);
    /// Undoing this brings the item back under a new id, to which the links of other items are pointed.
    Task<> Remove(KorvaneOrderItemPtr item);
    /// Leaves the marker by which the devices learn that the item is gone.
    Task<> RemoveFromDevice(KorvaneOrderItemPtr item);
    /// Both of the above.
    Task<> RemoveEverywhere(KorvaneOrderItemPtr item);

    /// Saving this record throws ConflictError when somebody else has stored it since it was read.
    void CheckForConflicts(TablePtr record) { m_checked.insert(std::move(record)); }

    /// What cannot be undone waits until all writes have gone through. Its failure is reported and stops nothing.
    void Afterwards(std::function<Task<>()> step) { m_afterwards.push_back(std::move(step)); }
    void AddHistory(HistoryEntry entry);
    /// The message comes last of all, so that no change waits half done for the user.
    void Tell(QString title, QString text);

    /// Those who hold or held an item that has been written.
    const EmployeeIds& Employees() const { return m_employees; }

    Task<> Commit();
    /// Undoes the writes, latest first, and answers the failure, or a graver one if something could not be undone.
    Task<std::exception_ptr> RollBack(std::exception_ptr failure);

private:
    struct Undo
    {
        /// `ReleaseClaim` sets the first value where the row still holds the second.
        enum { Delete, Restore, Reinsert, ReleaseClaim } action;
        TablePtr record;
        std::vector<ColumnValue> values;
    };

    Task<TablePtr> StoredRow(TablePtr record) const;
    void Note(const Table& record);
    /// An undo that gives the columns back the values that `stored` has.
    void RestoreLater(TablePtr record, std::vector<ColumnValue> values, const Table& stored);
    Task<> Run(Undo undo);
    Task<> MendLinks(int oldId, int newId);

    static inline int inProgress = 0;

    PromptsPtr m_prompts;
    std::vector<Undo> m_undos;
    std::vector<std::function<Task<>()>> m_afterwards;
    std::vector<std::pair<QString, QString>> m_messages;
    std::set<TablePtr> m_checked;
    EmployeeIds m_employees;
    /// The ids of reinserted items, by those they had.
    std::map<int, int> m_newIds;
};

/// Runs `steps`, a function from a `Transaction*` to a task. If it throws, the plan is left as it was.
template <class Steps, class Result = std::invoke_result_t<Steps&, Transaction*>>
Result Atomically(Steps steps, PromptsPtr prompts = {})
{
    Transaction transaction(std::move(prompts));
    std::exception_ptr failure;
    try {
        if constexpr (std::is_same_v<Result, Task<>>) {
            co_await steps(&transaction);
            co_return co_await transaction.Commit();
        } else {
            auto result = co_await steps(&transaction);
            co_await transaction.Commit();
            co_return std::move(result);
        }
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    std::rethrow_exception(co_await transaction.RollBack(failure));
}

/// What a dispatcher's command has come to. When it is not done, the user has declined or has been told why.
struct PlanResult
{
    bool done = false;
    /// The rows to load again. A command that is not done names those that it has found to be out of date.
    EmployeeIds employeeIds;
    /// Not done, since somebody else has deleted the record meanwhile; the user has been told. Whatever shows it is
    /// out of date.
    bool gone = false;
};

/// `Atomically` for steps that answer whether the command is done. The rows are those written to and those named.
Task<PlanResult> RunCommand(std::function<Task<bool>(Transaction*)> steps, PromptsPtr prompts, EmployeeIds rows = {});
/// The same for steps that are done unless they throw.
Task<PlanResult> RunCommand(std::function<Task<>(Transaction*)> steps, PromptsPtr prompts, EmployeeIds rows = {});

} // namespace korvane::planning
