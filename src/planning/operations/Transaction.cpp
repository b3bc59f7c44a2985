/*
 * Carries out writes one by one and puts the reverse of each on m_undos once it has gone through.
 * History entries, other late steps and messages are only queued, and Commit works them off after
 * dropping the undos. RollBack instead runs the undos from the back through Run, then lets
 * MendLinks point links at the new ids of reinserted items. RunCommand wraps a command's steps in
 * Atomically and adds the employees that the transaction has noted to the rows to load again.
 */
#include "planning/operations/Transaction.h"

#include "core/Log.h"
#include "store/TableHelper.h"
#include "store/tables/orders/KorvaneOrderItem.h"

namespace korvane::planning {
namespace {

/// What `stored` has in the columns that saving `record` changes.
std::vector<ColumnValue> OverwrittenValues(const Table& stored, const Table& record)
{
    std::vector<ColumnValue> values;
    for (const Column& column : record.Info().Columns()) {
        // Columns that the base Table has too are left out, and so are those that the record lacks
        // or leaves unchanged. An undo thus does not touch what somebody else has written to them
        // meanwhile.
        if (!Table::StaticInfo().Has(column.name) && !column.IsAbsent(record) && !column.Equal(stored, record))
            values.push_back({column.name, column.Get(stored)});
    }
    return values;
}

Task<PlanResult> WithRows(Task<bool> steps, const Transaction* change, EmployeeIds rows)
{
    const bool done = co_await steps;
    // Read only once the steps have ended, since their writes fill this set.
    rows.insert(change->Employees().begin(), change->Employees().end());
    co_return {done, rows};
}

Task<bool> DoneAfter(Task<> steps)
{
    co_await steps;
    co_return true;
}

} // namespace

Task<> Transaction::Insert(TablePtr record)
{
    co_await record->Insert();
    Note(*record);
    // Noted after the write, so that an insert that throws leaves nothing to undo.
    m_undos.push_back({Undo::Delete, record});
}

Task<> Transaction::Save(TablePtr record, TablePtr stored)
{
    // The old row has to be read before the write, which replaces the values that the undo needs.
    if (!stored)
        stored = co_await StoredRow(record);
    co_await (m_checked.contains(record) ? record->SaveChecked() : record->Save());
    Note(*stored);
    Note(*record);
    m_undos.push_back({Undo::Restore, record, OverwrittenValues(*stored, *record)});
}

Task<> Transaction::SaveValues(TablePtr record, std::vector<ColumnValue> values, TablePtr stored)
{
    if (!stored)
        stored = co_await StoredRow(record);
    co_await record->SaveValues(values);
    RestoreLater(std::move(record), std::move(values), *stored);
}

Task<bool> Transaction::SaveValuesIfUnchanged(TablePtr record, std::vector<ColumnValue> values, TablePtr stored)
{
    if (!co_await record->SaveValuesIfUnchanged(values, *stored))
        co_return false;
    RestoreLater(std::move(record), std::move(values), *stored);
    co_return true;
}

Task<bool> Transaction::SaveIfStill(TablePtr record, ColumnValue value, AnyValue expected)
{
    // BulkSave answers the number of rows written, so 0 means that the condition no longer held.
    if (co_await Table::BulkSave(record->Info(), value.column, value.value,
                                 Where("Id", record->Id).And(value.column, expected)) == 0)
        co_return false;
    // Run reads these by position: the old value first, the claimed one second. After a claim from
    // 0 to 7, the undo writes 0 only where the column still holds 7, so a later value from
    // somebody else stays.
    m_undos.push_back({Undo::ReleaseClaim, record, {{value.column, expected}, value}});
    co_return true;
}

Task<> Transaction::Remove(KorvaneOrderItemPtr item)
{
    // The undo keeps the row as the server has it, not the caller's item, which may carry unsaved
    // edits.
    const TablePtr stored = co_await StoredRow(item);
    // An Id of 0 means that the row has already gone, so there is nothing to remove or to bring
    // back.
    if (stored->Id == 0)
        co_return;
    co_await stored->Remove();
    Note(*stored);
    m_undos.push_back({Undo::Reinsert, stored});
}

Task<> Transaction::RemoveFromDevice(KorvaneOrderItemPtr item)
{
    if (const TablePtr marker = co_await TableHelper::DeleteOrderItemOnClient(item, false))
        m_undos.push_back({Undo::Delete, marker});
}

Task<> Transaction::RemoveEverywhere(KorvaneOrderItemPtr item)
{
    co_await RemoveFromDevice(item);
    co_await Remove(item);
}

void Transaction::AddHistory(HistoryEntry entry)
{
    Afterwards([entry] { return WriteHistory(entry); });
}

void Transaction::Tell(QString title, QString text)
{
    // Commit uses m_prompts without a test and relies on no message being queued when there is
    // none.
    if (m_prompts)
        m_messages.emplace_back(std::move(title), std::move(text));
}

Task<> Transaction::Commit()
{
    // From here on the writes stand. If a message throws, Atomically still calls RollBack, which
    // then finds nothing to undo and hands the failure back.
    m_undos.clear();
    for (const auto& step : m_afterwards) {
        try {
            co_await step();
        } catch (const std::exception& error) {
            ReportError(error, "Transaction::Commit");
        }
    }
    for (const auto& [title, text] : m_messages)
        co_await m_prompts->TellWithTitle(title, text);
}

Task<std::exception_ptr> Transaction::RollBack(std::exception_ptr failure)
{
    bool complete = true;
    for (; !m_undos.empty(); m_undos.pop_back()) {
        // A failed undo is logged and the earlier writes are still undone, so that as little as
        // possible stays changed.
        try {
            co_await Run(m_undos.back());
        } catch (const std::exception& error) {
            Log::LogError(error, "Transaction::RollBack");
            complete = false;
        }
    }
    // Comes after all the undos, because a restore that runs after a reinsert can write the old id
    // into a link again.
    try {
        for (const auto& [oldId, newId] : m_newIds)
            co_await MendLinks(oldId, newId);
    } catch (const std::exception& error) {
        Log::LogError(error, "Transaction::RollBack");
        complete = false;
    }

    if (!complete) {
        failure = std::make_exception_ptr(
            WriteError("Der Server hat die Änderung nur zum Teil gespeichert, und sie ließ sich nicht zurücknehmen. "
                       "Bitte prüfen Sie den Auftrag und seine Einsätze."));
    }
    co_return failure;
}

Task<TablePtr> Transaction::StoredRow(TablePtr record) const
{
    return Table::Get(record->Info(), record->Id);
}

void Transaction::RestoreLater(TablePtr record, std::vector<ColumnValue> values, const Table& stored)
{
    // Keeps the columns that were written and replaces their new values with the stored ones.
    for (auto& [column, value] : values)
        value = stored.GetField(column.name);
    Note(stored);
    m_undos.push_back({Undo::Restore, std::move(record), std::move(values)});
}

void Transaction::Note(const Table& record)
{
    if (const auto* item = dynamic_cast<const KorvaneOrderItem*>(&record); item && item->EmployeeId != 0)
        m_employees.insert(item->EmployeeId);
}

Task<> Transaction::Run(Undo undo)
{
    Table& record = *undo.record;
    if (undo.action == Undo::Reinsert) {
        // Taken before the insert, which gives the record its new Id.
        const int oldId = record.Id;
        const int newId = co_await record.Insert();
        m_newIds[oldId] = newId;
        co_return;
    }

    // Writes made to an item before its removal are undone after its reinsertion and must reach
    // the new row: if item 12 was saved, removed and came back as 40, the restore goes to 40. The
    // table is compared too, since a record of another table may have the same id.
    if (&record.Info() == &KorvaneOrderItem::StaticInfo() && m_newIds.contains(record.Id))
        record.Id = m_newIds[record.Id];
    if (undo.action == Undo::ReleaseClaim) {
        const ColumnValue& before = undo.values.at(0);
        const ColumnValue& claimed = undo.values.at(1);
        co_await Table::BulkSave(record.Info(), claimed.column, before.value,
                                 Where("Id", record.Id).And(claimed.column, claimed.value));
    } else if (undo.action == Undo::Delete)
        co_await record.Remove();
    else if (!undo.values.empty())
        co_await record.SaveValues(undo.values);
}

Task<> Transaction::MendLinks(int oldId, int newId)
{
    using R = KorvaneOrderItem;
    // Searches the whole table, as items that this transaction never wrote may also point to the
    // old id.
    for (const auto link : {&R::PreviousOrderItemId, &R::FollowingOrderItemId, &R::ParentOrderItemId,
                            &R::ChildOrderItemId, &R::SubItemParentOrderItemId})
        co_await Table::BulkSave<R>(link, newId, Where(link, oldId));
}

// Steps that answer false are committed just like those that answer true; only an exception undoes
// their writes.
Task<PlanResult> RunCommand(std::function<Task<bool>(Transaction*)> steps, PromptsPtr prompts, EmployeeIds rows)
{
    return Atomically([=](Transaction* change) { return WithRows(steps(change), change, rows); }, prompts);
}

Task<PlanResult> RunCommand(std::function<Task<>(Transaction*)> steps, PromptsPtr prompts, EmployeeIds rows)
{
    // The lambda returns a Task<bool>, which leads to the overload above.
    return RunCommand([=](Transaction* change) { return DoneAfter(steps(change)); }, prompts, rows);
}

} // namespace korvane::planning
