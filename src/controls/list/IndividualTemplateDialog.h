#pragma once

#include "core/Handler.h"
#include "ui/Dialog.h"

namespace korvane {

class TemplateTexts;

/// Edits the three templates of a control name. It is accepted once they are stored.
class IndividualTemplateDialog : public Dialog
{
    Q_OBJECT

public:
    explicit IndividualTemplateDialog(const QString& controlName);

protected:
    void OnOk() override { Save(); }

private:
    Handler Save();

    TemplateTexts* m_texts;
};

} // namespace korvane
