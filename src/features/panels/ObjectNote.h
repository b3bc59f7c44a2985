#pragma once

#include "core/Handler.h"
#include "store/RecordPtrs.h"
#include "ui/Dialog.h"

class QPlainTextEdit;

namespace korvane {

/// Writes a new note, or changes the text of one. It yields the id of a new note, and 0 after a change.
class ObjectNote : public ResultDialog<int>
{
public:
    /// Null for a new note.
    explicit ObjectNote(KorvaneNotePtr note = nullptr);

private:
    void OnOk() override;
    Handler Store();

    KorvaneNotePtr m_note;
    QPlainTextEdit* m_text;
};

} // namespace korvane
