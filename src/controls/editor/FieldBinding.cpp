/*
 * Moves values between an input and the record bound to it. Typing calls Touch, and leaving the
 * input calls Commit, which lets the input write to the record and emits Edited if the record
 * changed. Three flags steer this: m_touched marks text not yet taken, m_showing mutes changes the
 * code makes itself, and m_locked bars edits. m_touched is set only while a record is bound, which
 * Commit relies on when it dereferences m_record.
 */
#include "controls/editor/FieldBinding.h"

#include "controls/editor/RecordEditor.h"
#include "controls/editor/RecordSaver.h"
#include "ui/Inputs.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

namespace korvane {
namespace {

// Looks at the child widgets too, since a composed input may carry the refusal on an inner part.
bool Refuses(const QWidget* input)
{
    if (!ui::RefusalOf(input).isEmpty())
        return true;
    const QList<QWidget*> parts = input->findChildren<QWidget*>();
    return std::ranges::any_of(parts, [](const QWidget* part) { return !ui::RefusalOf(part).isEmpty(); });
}

} // namespace

FieldBinding::FieldBinding(QWidget* input, QStringList columns, Show show, Take take)
    : QObject(input), m_columns(std::move(columns)), m_show(std::move(show)), m_take(std::move(take))
{
    input->installEventFilter(this);
}

QList<FieldBinding*> FieldBinding::Below(const QWidget* root)
{
    QList<FieldBinding*> bindings;
    for (QObject* child : root->children()) {
        if (auto* binding = qobject_cast<FieldBinding*>(child))
            bindings << binding;
        else if (child->isWidgetType() && !qobject_cast<RecordPanel*>(child) && !qobject_cast<RecordEditor*>(child))
            bindings << Below(static_cast<QWidget*>(child));
    }
    return bindings;
}

void FieldBinding::BindAll(const QWidget* root, const TablePtr& record)
{
    for (FieldBinding* binding : Below(root))
        binding->Bind(record);
}

// Unbinding comes first: it commits pending text to the old record, and without a record the
// clearing below cannot count as typing.
void FieldBinding::UnbindAll(QWidget* root)
{
    BindAll(root, nullptr);
    for (QLineEdit* input : root->findChildren<QLineEdit*>()) {
        input->clear();
        ui::ShowRefusal(input, {});
    }
    root->setEnabled(false);
}

void FieldBinding::CommitAll(const QWidget* root)
{
    for (FieldBinding* binding : Below(root))
        binding->Commit();
}

QWidget* FieldBinding::Input() const
{
    return static_cast<QWidget*>(parent());
}

// Binding the same record again keeps what is being typed. For another one, Leaving and Commit
// must run while m_record is still the old record.
void FieldBinding::Bind(TablePtr record)
{
    if (record != m_record) {
        emit Leaving();
        Commit();
        // A text that could not be read was typed for the record before; the next one shows its own value.
        m_touched = false;
        m_record = std::move(record);
    }
    Refresh();
}

void FieldBinding::Refresh()
{
    if (m_touched || !m_record)
        return;
    const QScopedValueRollback showing(m_showing, true);
    m_show(*m_record);
}

void FieldBinding::Touch()
{
    if (!m_showing && !m_locked && m_record)
        m_touched = true;
}

// With 5 stored and 5 typed again, the record equals its clone, so the result is false and Edited
// stays silent.
bool FieldBinding::Commit()
{
    if (!std::exchange(m_touched, false))
        return false;
    const TablePtr before = m_record->Clone();
    {
        const QScopedValueRollback tidying(m_showing, true);
        m_take(*m_record);
    }
    // What the input refuses stays on the screen to be mended, rather than giving way to the value before.
    if (Refuses(Input())) {
        m_touched = true;
        return false;
    }
    Refresh();
    if (m_record->Equals(*before))
        return false;
    emit Edited();
    return true;
}

void FieldBinding::Leave()
{
    // A refused edit stays in the record, so the input shows no change; leaving it is still a reason to save.
    if (!Commit() && !m_showing && !m_locked && m_record && RecordSaver::IsUnsaved(*m_record))
        emit LeftUnsaved();
}

void FieldBinding::Edit()
{
    Touch();
    Leave();
}

// The flag must fall first, or Refresh would return early.
void FieldBinding::Revert()
{
    m_touched = false;
    Refresh();
}

void FieldBinding::Hide()
{
    m_locked = true;
    Input()->hide();
    for (QWidget* companion : m_companions)
        companion->hide();
}

void FieldBinding::Lock()
{
    m_locked = true;
    // Text stays readable, and can be scrolled and copied.
    if (auto* area = qobject_cast<QPlainTextEdit*>(Input()))
        area->setReadOnly(true);
    else
        Input()->setEnabled(false);
}

bool FieldBinding::eventFilter(QObject*, QEvent* event)
{
    // A popup, such as a context menu, takes the focus only for a while, so it does not count as
    // leaving.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        Leave();
    // Escape is swallowed only while there is something to revert; pressed again, it reaches the
    // input as usual.
    if (event->type() == QEvent::KeyPress && m_touched && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Revert();
        return true;
    }
    return false;
}

} // namespace korvane
