/*
 * A path box filled from the desktop's file or folder picker, which its button or F4 opens. A
 * picked path and the clear button both end in Take, which sets the text and emits Picked; typing
 * changes the text without that signal.
 */
#include "controls/inputs/PathPicker.h"

#include "store/Generell.h"
#include "ui/Desktop.h"
#include "ui/InputAction.h"

#include <QAction>
#include <QKeyEvent>

namespace korvane {

PathPicker::PathPicker(Kind kind) : m_kind(kind)
{
    // This stops typing only: Take uses setText, which works on a read-only box too.
    setReadOnly(!Generell::UserIsAdministrator);
    AddInputAction(this, "btnSearch", "folder_open", kind == Kind::File ? "Datei wählen" : "Ordner wählen",
                   [this] { Pick(); });
    QAction* clear = AddInputAction(this, "btnCancel", "close", "Leeren", [this] { Take(""); });
    clear->setVisible(false);
    connect(this, &QLineEdit::textChanged, clear, [clear](const QString& path) { clear->setVisible(!path.isEmpty()); });
}

Handler PathPicker::Pick()
{
    co_await m_pick.Begin();
    Desktop& desktop = Desktop::Current();
    // An empty path means that nothing was chosen, and the old one stays.
    if (const QString path = co_await (m_kind == Kind::File ? desktop.PickFile() : desktop.PickFolder());
        !path.isEmpty())
        Take(path);
}

void PathPicker::Take(const QString& path)
{
    setText(path);
    emit Picked();
}

void PathPicker::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4)
        Pick();
    else
        QLineEdit::keyPressEvent(event);
}

} // namespace korvane
