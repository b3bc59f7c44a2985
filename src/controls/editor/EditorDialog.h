#pragma once

#include "core/Handler.h"
#include "ui/Dialog.h"

namespace korvane {

class RecordEditor;

/// A bound editor in a dialog that closes only once the record is stored, or the user gives the changes up. An editor
/// that saves explicitly gets OK and cancel buttons, and cancelling discards its edits.
class EditorDialog : public Dialog
{
    Q_OBJECT

public:
    /// Without a title it takes the table's.
    explicit EditorDialog(RecordEditor* editor, const QString& title = {});

protected:
    void OnOk() override { SaveAndClose(); }
    void OnCancel() override;

private:
    Handler SaveAndClose();
    Handler Leave();

    RecordEditor* m_editor;
};

} // namespace korvane
