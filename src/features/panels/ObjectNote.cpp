/*
 * Fills a text box from a note and, on OK, inserts or updates it in Store, which closes the dialog
 * through Accept.
 */
#include "features/panels/ObjectNote.h"

#include "store/tables/crm/KorvaneNote.h"
#include "ui/Inputs.h"

namespace korvane {

ObjectNote::ObjectNote(KorvaneNotePtr note)
    : ResultDialog(note ? "Notiz bearbeiten" : "Neue Notiz"),
      m_note(std::move(note)),
      m_text(ui::TextArea("korRichEditBox", 8))
{
    setObjectName("objectNote");
    m_text->setPlainText(m_note ? m_note->Content : QString());
    SetBody(m_text);
    AddOkCancel("Speichern");
    SetPreferredSize(520);
}

void ObjectNote::OnOk()
{
    Store();
}

Handler ObjectNote::Store()
{
    SetBusy(true);
    const OnExit idle(this, [this] { SetBusy(false); });
    const QString text = m_text->toPlainText();
    if (!m_note) {
        const auto note = std::make_shared<KorvaneNote>();
        note->Content = text;
        // An insert that throws skips Accept, so the dialog stays open with its text, while idle
        // still ends the busy state on the way out.
        co_await note->Insert();
        Accept(note->Id);
    } else {
        co_await m_note->SaveValues({{&KorvaneNote::Content, text}});
        Accept(0);
    }
}

} // namespace korvane
