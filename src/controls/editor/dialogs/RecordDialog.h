#pragma once

#include "controls/editor/Field.h"
#include "core/Handler.h"
#include "ui/Dialog.h"

namespace korvane {

/// A few fields of one record with a save button. The fields work on a copy, so the caller's record changes only once
/// it is stored; a refusal is shown and leaves the dialog open. A record without an id is inserted.
class RecordDialog : public Dialog
{
    Q_OBJECT

public:
    RecordDialog(const QString& title, TablePtr record, const Form& form);

protected:
    /// What is wrong with the input; empty when it may be stored.
    virtual QString Objection(const Table&) const { return {}; }
    void OnOk() override { Save(); }

private:
    Handler Save();

    TablePtr m_record;
    TablePtr m_draft;
};

} // namespace korvane
