/*
 * Keeps the stored RTF and the edited document in step: SetRtfText loads under a lock, and
 * textChanged saves the user's edits back.
 */
#include "ui/richtext/RichEditBoxExtended.h"

#include "ui/richtext/Rtf.h"

#include <QScopedValueRollback>

namespace korvane {

RichEditBoxExtended::RichEditBoxExtended(QWidget* parent) : QTextEdit(parent)
{
    // Pasted colours and pictures would show, yet never be stored.
    setAcceptRichText(false);
    setTabChangesFocus(true);
    connect(this, &QTextEdit::textChanged, this, &RichEditBoxExtended::TakeOverDocument);
}

void RichEditBoxExtended::SetRtfText(const QString& rtf)
{
    // Loading changes the document and so raises textChanged; without the lock, TakeOverDocument
    // would replace the text just set with a newly written one and report an edit.
    const QScopedValueRollback lock(m_lockChangeExecution, true);
    m_rtfText = rtf;
    LoadRtf(*document(), rtf);
}

void RichEditBoxExtended::TakeOverDocument()
{
    if (m_lockChangeExecution)
        return;
    m_rtfText = toPlainText().trimmed().isEmpty() ? QString("") : SaveRtf(*document());
    emit RtfTextChanged();
}

} // namespace korvane
