#include "ui/TypedInput.h"

#include "ui/Inputs.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTabWidget>

namespace korvane {
namespace {

/// The stack that hides the widget as one of its pages, or null.
QStackedLayout* StackHiding(const QWidget* widget)
{
    if (!widget->isHidden() || !widget->parentWidget())
        return nullptr;
    auto* stack = qobject_cast<QStackedLayout*>(widget->parentWidget()->layout());
    return stack && stack->indexOf(const_cast<QWidget*>(widget)) >= 0 ? stack : nullptr;
}

/// Shown, or hidden only as a page that a stack or a tab does not show at the moment: what was typed there is still
/// part of what a command below the root would use.
bool Counts(const QWidget* input, const QWidget* root)
{
    if (input->isVisible())
        return true;
    if (!root->isVisible())
        return false;
    for (const QWidget* widget = input; widget && widget != root; widget = widget->parentWidget()) {
        if (widget->isHidden() && !StackHiding(widget))
            return false;
    }
    return true;
}

/// Turns every stack around the input to the page that holds it.
void BringForward(QWidget* input)
{
    for (QWidget* widget = input; widget; widget = widget->parentWidget()) {
        QStackedLayout* stack = StackHiding(widget);
        if (!stack)
            continue;
        auto* tabs = qobject_cast<QTabWidget*>(widget->parentWidget()->parentWidget());
        if (tabs && tabs->indexOf(widget) >= 0)
            tabs->setCurrentWidget(widget);
        else
            stack->setCurrentWidget(widget);
    }
    for (QWidget* widget = input->parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(widget))
            area->ensureWidgetVisible(input);
    }
}

} // namespace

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
        if (refusable && Counts(input, root) && !refusable->FinishOrRefuse()) {
            BringForward(input);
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
