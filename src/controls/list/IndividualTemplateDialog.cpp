/*
 * Wraps a TemplateTexts editor for one control name in a dialog whose OK stores the texts
 * asynchronously. The dialog closes only after the save has succeeded; an Error is shown and
 * leaves it open with the input.
 */
#include "controls/list/IndividualTemplateDialog.h"

#include "controls/list/TemplateTexts.h"
#include "core/Error.h"

namespace korvane {

IndividualTemplateDialog::IndividualTemplateDialog(const QString& controlName)
    : Dialog("Listenvorlagen: " + controlName), m_texts(new TemplateTexts(true))
{
    SetPreferredSize(860, 680);
    SetBody(ui::Grow(m_texts));
    AddOkCancel("Speichern");
    m_texts->Load(controlName);
}

Handler IndividualTemplateDialog::Save()
{
    SetBusy(true);
    // Ends the busy state on every way out of the coroutine, after an error too.
    const OnExit done(this, [this] { SetBusy(false); });
    try {
        co_await m_texts->Save();
        Accept();
    } catch (const Error& error) {
        ShowError(MessageOf(error));
    }
}

} // namespace korvane
