#include "ui/TypedInput.h"

#include "ui/Inputs.h"

#include <QKeyEvent>

namespace korvane {

TypedInput::TypedInput()
{
    connect(this, &QLineEdit::textEdited, this, [this] {
        m_refused = false;
        ui::ShowRefusal(this, {});
    });
}

bool TypedInput::Finish()
{
    if (!isModified() && !m_refused)
        return true;
    if (const std::optional<QString> reason = Take(text().trimmed())) {
        m_refused = true;
        ui::ShowRefusal(this, *reason);
        return false;
    }
    return true;
}

QWidget* TypedInput::FirstRefusing(QWidget* root)
{
    for (QWidget* input : root->findChildren<QWidget*>()) {
        auto* refusable = dynamic_cast<Refusable*>(input);
        if (refusable && input->isVisible() && !refusable->FinishOrRefuse()) {
            input->setFocus();
            return input;
        }
    }
    return nullptr;
}

void TypedInput::ShowText(const QString& text)
{
    m_refused = false;
    ui::ShowRefusal(this, {});
    setText(text);
}

bool TypedInput::focusNextPrevChild(bool next)
{
    return !Finish() || QLineEdit::focusNextPrevChild(next);
}

void TypedInput::focusOutEvent(QFocusEvent* event)
{
    // Before the base class tells that the editing has finished, so that the value is the one typed.
    if (event->reason() != Qt::PopupFocusReason)
        Finish();
    QLineEdit::focusOutEvent(event);
}

void TypedInput::keyPressEvent(QKeyEvent* event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A refused text stays, and the Enter goes on to the dialog around it, whose command then says why it has not run.
    if (isEnter && !Finish())
        return event->ignore();
    if (event->key() == Qt::Key_Escape && (isModified() || m_refused))
        return TakeBack();
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down)
        return QLineEdit::keyPressEvent(event);
    if (Finish()) {
        Step(event->key() == Qt::Key_Up ? 1 : -1);
        emit editingFinished();
    }
}

} // namespace korvane
