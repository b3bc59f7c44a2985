#include "controls/editor/RecordSaver.h"

#include "controls/editor/RecordRegistry.h"
#include "core/Lang.h"
#include "ui/Message.h"

#include <map>

namespace korvane {

namespace {

struct RunningSave
{
    Deferred<bool> done;
    bool again = false;
};

std::map<const Table*, RunningSave> runningSaves;
std::vector<std::weak_ptr<const Table>> failedRecords;

void SetFailed(const TablePtr& record, bool failed)
{
    std::erase_if(failedRecords, [&](const auto& other) { return other.expired() || other.lock() == record; });
    if (failed)
        failedRecords.push_back(record);
}

QString ConflictText()
{
    return Lang::GetString("CHANGED_BY_OTHER1") + '\n' + Lang::GetString("CHANGED_BY_OTHER2") + '\n' +
           Lang::GetString("CHANGED_BY_OTHER3");
}

Task<bool> SaveOrDiscard(TablePtr record, RecordSaver::Rule rule)
{
    QString objection;
    try {
        if (record->HasChanges())
            co_await (rule ? rule(record) : record->SaveChecked());
        co_return true;
    } catch (const ConflictError&) {
        objection = ConflictText();
    } catch (const EditRejected& rejection) {
        objection = MessageOf(rejection);
    }
    // What is refused is gone from the editor and the list before the user reads why.
    if (co_await record->ReGet())
        record->ShallowCopy();
    record->NotifyPropertyChanged();
    co_await ui::Tell(objection, RecordRegistry::Describe(*record));
    co_return false;
}

Task<> WorkOff(TablePtr record, RecordSaver::Rule rule)
{
    RunningSave& save = runningSaves[record.get()];
    bool saved = false;
    try {
        do {
            save.again = false;
            saved = co_await SaveOrDiscard(record, rule);
        } while (saved && save.again);
    } catch (const std::exception& error) {
        saved = false;
        // The user may have moved on, so the message names the record; the log keeps the failure within.
        try {
            std::throw_with_nested(Error(RecordRegistry::Describe(*record) + ": " + MessageOf(error)));
        } catch (const Error& named) {
            ReportError(named, "RecordSaver::Save");
        }
    }
    SetFailed(record, !saved && record->HasChanges());
    const Deferred<bool> done = save.done;
    runningSaves.erase(record.get());
    record->NotifyPropertyChanged();
    done.Resolve(saved);
}

} // namespace

Task<bool> RecordSaver::Save(TablePtr record, Rule rule)
{
    const auto [save, isNew] = runningSaves.try_emplace(record.get());
    Task<bool> result = save->second.done.Result();
    if (isNew)
        Detach(WorkOff(std::move(record), std::move(rule)));
    else
        save->second.again = true;
    return result;
}

Task<> RecordSaver::SaveCopy(TablePtr copy, TablePtr original)
{
    try {
        co_await copy->SaveChecked();
        co_return;
    } catch (const ConflictError&) {
    }
    if (co_await copy->ReGet()) {
        copy->ShallowCopy();
        original->Assign(*copy);
        original->ShallowCopy();
        original->NotifyPropertyChanged();
    }
    throw ConflictError();
}

bool RecordSaver::IsSaving(const Table& record)
{
    return runningSaves.contains(&record);
}

bool RecordSaver::IsUnsaved(const Table& record)
{
    return std::ranges::any_of(failedRecords, [&](const auto& failed) { return failed.lock().get() == &record; }) &&
           record.HasChanges();
}

Task<bool> RecordSaver::ReGet(TablePtr record)
{
    while (IsSaving(*record))
        co_await runningSaves[record.get()].done.Result();
    if (IsUnsaved(*record))
        co_return true;

    // Read into a copy, since the record may be edited while the answer is under way.
    const TablePtr before = record->Clone();
    const TablePtr stored = record->Clone();
    const bool found = co_await stored->ReGet();
    if (found && !IsSaving(*record) && record->Equals(*before)) {
        record->Assign(*stored);
        record->ShallowCopy();
        record->NotifyPropertyChanged();
    }
    co_return found;
}

Task<> RecordSaver::WhenIdle()
{
    while (!runningSaves.empty())
        co_await runningSaves.begin()->second.done.Result();
}

} // namespace korvane
