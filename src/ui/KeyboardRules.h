#pragma once

class QAbstractItemView;
class QKeyEvent;
class QWidget;

#include <Qt>

/// What the keys do the same way in every window, so that a user who works by keyboard alone keeps the work:
/// - Enter presses the button that the keyboard has given the focus, as Space does.
/// - A widget that is disabled while it has the focus, such as a button during its command or an input while its
///   text is sent, does not hand the focus on to the next one in the chain (which may be "Abbrechen", or a switch
///   that the next Space would turn): the focus waits beside it, and goes back to it once it is enabled again.
/// - The input that Tab reaches inside a scroll area is scrolled into sight, also where Tab came from outside it.
namespace korvane::ui::keyboard {

/// Called once by theme::Apply.
void Install();

/// Gives the focus to the first input below `scope`: the first widget in the tab order that is no button and no row of
/// tabs. False when there is none.
bool FocusFirstInput(QWidget* scope, Qt::FocusReason reason = Qt::OtherFocusReason);

/// For a list's keyPressEvent: where nothing is selected yet, the first arrow key selects the row that the list shows
/// as current (the first one, when it got the focus), rather than the one after it. True when the key was taken.
bool SelectCurrentFirst(QAbstractItemView* view, const QKeyEvent* event);

} // namespace korvane::ui::keyboard
