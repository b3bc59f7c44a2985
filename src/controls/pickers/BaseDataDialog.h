#pragma once

#include "ui/Dialog.h"

namespace korvane {

/// A large frame around a record's editor. The editor saves its own changes; the dialog only closes.
class BaseDataDialog : public Dialog
{
    Q_OBJECT

public:
    BaseDataDialog(const QString& title, QWidget* baseControl);

protected:
    /// Enter belongs to the editor's inputs.
    void OnEnter() override {}
};

} // namespace korvane
