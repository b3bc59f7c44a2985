/*
 * Ties the closing of a dialog to the saving of the record in its editor. Cancelling discards the
 * edits of an explicitly saving editor, while any other editor is saved on leaving, and the dialog
 * stays open if UpdateRecord() returns false.
 */
#include "controls/editor/EditorDialog.h"

#include "controls/editor/RecordEditor.h"
#include "controls/editor/RecordRegistry.h"
#include "ui/Message.h"

namespace korvane {

EditorDialog::EditorDialog(RecordEditor* editor, const QString& title)
    : Dialog(title.isEmpty() ? RecordRegistry::Title(editor->Info().Name()) : title), m_editor(editor)
{
    SetBody(ui::Grow(editor), 0);
    SetPreferredSize(1040, 800);
    if (editor->SaveExplicit() && editor->ControlsEnabled())
        AddOkCancel("Speichern");
    else
        AddCancelButton("Schließen", "btnClose");
}

void EditorDialog::OnCancel()
{
    if (m_editor->SaveExplicit()) {
        m_editor->DiscardChanges();
        Reject();
    } else {
        Leave();
    }
}

Handler EditorDialog::SaveAndClose()
{
    SetBusy(true);
    const bool saved = co_await m_editor->UpdateRecord(true);
    SetBusy(false);
    if (saved)
        Accept();
}

Handler EditorDialog::Leave()
{
    const TablePtr record = m_editor->Record();
    // The question comes only for a record that RecordSaver reports as unsaved; otherwise, or
    // without a record, leaving goes through the normal save.
    if (!record || !RecordSaver::IsUnsaved(*record))
        co_await SaveAndClose();
    else if (co_await ui::Ask("Ihre Änderungen sind noch nicht gespeichert. Trotzdem schließen?"))
        Reject();
}

} // namespace korvane
