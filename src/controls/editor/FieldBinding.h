#pragma once

#include "store/Table.h"

#include <QPointer>
#include <QWidget>

namespace korvane {

/// Ties an input to columns of a record. It is the input's child, and remembers the record that the input shows, so
/// that what was typed goes there and nowhere else. Showing a value never counts as an edit.
class FieldBinding : public QObject
{
    Q_OBJECT

public:
    using Show = std::function<void(const Table& record)>;
    /// Leaves the record alone when the input makes no sense; the stored value is then shown again.
    using Take = std::function<void(Table& record)>;

    FieldBinding(QWidget* input, QStringList columns, Show show, Take take);

    /// The bindings below a widget, without those of panels and of other editors.
    static QList<FieldBinding*> Below(const QWidget* root);
    /// For a form outside an editor, such as a dialog's.
    static void BindAll(const QWidget* root, const TablePtr& record);
    static void CommitAll(const QWidget* root);
    /// A form that shows no record: bound to none, its texts emptied so that none of the previous record's stays, and
    /// disabled.
    static void UnbindAll(QWidget* root);

    QWidget* Input() const;
    const QStringList& Columns() const { return m_columns; }
    const TablePtr& Record() const { return m_record; }

    /// Commits to the previous record first.
    void Bind(TablePtr record);
    /// Shows the record's value, unless the user is typing.
    void Refresh();
    /// The user has begun to change the input. Losing the focus commits.
    void Touch();
    /// Puts what was typed into the record. True when the record has taken another value.
    bool Commit();
    /// The user has left the input: commits, and where the record's last save was refused, asks for it to be saved
    /// again even without a new value, as the editor's "save again" does.
    void Leave();
    /// Connects `save` to both reasons to save: an edit, and leaving the input while a refused edit waits.
    template <class Receiver, class Slot>
    void OnSaveDue(const Receiver* receiver, Slot save)
    {
        connect(this, &FieldBinding::Edited, receiver, save);
        connect(this, &FieldBinding::LeftUnsaved, receiver, save);
    }
    /// The user has made a change that needs no finishing: a click or a pick. It is left at once.
    void Edit();
    /// Forgets what is being typed.
    void Revert();

    /// A caption or button that is hidden with the input.
    void AddCompanion(QWidget* widget) { m_companions << widget; }
    void Hide();
    void Lock();

signals:
    /// The record has taken another value.
    void Edited();
    /// The input was left unchanged while its record holds edits whose save was refused: nothing was chosen or typed,
    /// but it is a reason to save again.
    void LeftUnsaved();
    /// Another record is about to be bound: the time to close a picker.
    void Leaving();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList m_columns;
    Show m_show;
    Take m_take;
    TablePtr m_record;
    QList<QPointer<QWidget>> m_companions;
    bool m_touched = false;
    bool m_showing = false;
    bool m_locked = false;
};

} // namespace korvane
