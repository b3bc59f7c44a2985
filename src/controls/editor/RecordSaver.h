#pragma once

#include "store/Table.h"

namespace korvane {

/// Thrown by a save rule that refuses the edits, such as those of a record that must not be changed any more: the user
/// is told why, and the record is read again.
class EditRejected : public WriteError
{
public:
    using WriteError::WriteError;
};

/// The save queue of all editors. It has no widget, so a save runs to its end whatever becomes of the editor.
class RecordSaver
{
public:
    /// Writes the record, or throws. Empty means `Table::SaveChecked`: a colleague may have the record open too, and
    /// what they stored since it was read is never overwritten. A rule of its own must check as well.
    using Rule = std::function<Task<>(TablePtr)>;

    /// True once the record is stored as it stands. One save per record is under way, and a change made meanwhile is
    /// saved after it. A refusal is reported and leaves the edits in the record; a conflict with what another
    /// user stored is reported and replaces the edits by the stored values. Either way the record's watchers are
    /// notified.
    static Task<bool> Save(TablePtr record, Rule rule = {});
    /// For a dialog that edits a copy of `original` and saves it on its OK: the copy is saved change-checked. When
    /// another user has stored the record since it was read, both are read again, so that the dialog can show what is
    /// stored and a second OK saves onto it, and `ConflictError` is thrown.
    static Task<> SaveCopy(TablePtr copy, TablePtr original);

    static bool IsSaving(const Table& record);
    /// The last save failed, and its edits are still in the record.
    static bool IsUnsaved(const Table& record);

    /// `Table::ReGet` for a record that may have been edited: it waits for its saves, and leaves unsaved edits alone.
    static Task<bool> ReGet(TablePtr record);
    /// Ends when no save is under way: await it before reading rows again, and before the window closes.
    static Task<> WhenIdle();
};

} // namespace korvane
