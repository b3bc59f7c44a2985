/*
 * Edits a clone of the caller's record: saving commits the fields into the clone, asks Objection,
 * stores the clone and only then copies it back. An Error while storing keeps the dialog open and
 * binds the fields to the clone again.
 */
#include "controls/editor/dialogs/RecordDialog.h"

#include "controls/editor/RecordSaver.h"

namespace korvane {

namespace {

Task<> Store(TablePtr draft, TablePtr record)
{
    if (draft->Id == 0)
        co_await draft->Insert();
    else
        co_await RecordSaver::SaveCopy(draft, record);
    // Reached only if nothing above threw, so the caller's record takes over no refused values.
    record->Assign(*draft);
    record->NotifyPropertyChanged();
}

} // namespace

RecordDialog::RecordDialog(const QString& title, TablePtr record, const Form& form)
    : Dialog(title), m_record(std::move(record)), m_draft(m_record->Clone())
{
    SetBody(form);
    AddOkButton("Speichern", "btnSave");
    AddCancelButton();
    FieldBinding::BindAll(this, m_draft);
}

Handler RecordDialog::Save()
{
    FieldBinding::CommitAll(this);
    // Objection judges the draft, so the fields must be committed first.
    const QString objection = Objection(*m_draft);
    ShowError(objection);
    if (!objection.isEmpty())
        co_return;
    SetBusy(true);
    try {
        co_await Store(m_draft, m_record);
        Accept();
    } catch (const Error& error) {
        SetBusy(false);
        // After a colleague's change the stored values are shown, and a second save goes onto them.
        FieldBinding::BindAll(this, m_draft);
        ShowError(MessageOf(error));
    }
}

} // namespace korvane
