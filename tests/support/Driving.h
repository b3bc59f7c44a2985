#pragma once

#include "support/Testing.h"
#include "ui/Dialog.h"

#include <QAbstractItemView>

// Drives real widgets with mouse and keys. A widget is named by its object name, or by a path of them
// ("gridLOV/Area"), and is looked for in the topmost layer first. Each step waits until the widget is there, visible,
// enabled and not covered, and throws if it never is.
namespace korvane {

/// A window of 1366 × 768 around one widget, which it owns.
class TestWindow : public QWidget
{
public:
    explicit TestWindow(QWidget* content = nullptr, QSize size = {1366, 768});
};

/// Runs what is queued, layouts and deletions included.
void SettleWidgets();

/// A visible widget, or null; it does not wait.
QWidget* FindVisible(const QString& path);
QWidget* WaitForWidget(const QString& path);

template <class Widget = QWidget>
Widget* Find(const QString& path)
{
    if (auto* widget = dynamic_cast<Widget*>(WaitForWidget(path)))
        return widget;
    throw std::runtime_error(path.toStdString() + " is a widget of another class.");
}

/// The text of a label, button, input or combo box.
QString TextOf(const QString& path);
/// All texts that labels and buttons show below a widget, one to a line.
QString VisibleText(const QWidget* root);

void Click(const QString& path);
/// Without a position, in the middle.
void Click(QWidget* widget, QPoint position = {}, Qt::MouseButton button = Qt::LeftButton);
/// Replaces the text of an input, or of the first input inside the widget, and leaves the focus there.
void Type(const QString& path, const QString& text);
/// Types, then leaves the input, which is when editors save.
void Fill(const QString& path, const QString& text);
/// Presses a key wherever the focus is.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Types the text, letter by letter, wherever the focus is.
void TypeKeys(const QString& text);
/// The object name of the widget that has the focus; empty for none.
QString FocusedName();
/// Picks the item of a combo box, or the tab of a tab widget, that has this text.
void Choose(const QString& path, const QString& text);
/// Clicks the entry of the open menu that has this object name or text.
void ChooseMenu(const QString& nameOrText);

/// The rows of a list or table, their cells joined by " | ".
QStringList RowsOf(const QString& path);
/// Clicks the first row that contains the text.
void ClickRow(const QString& path, const QString& text, Qt::KeyboardModifiers modifiers = {});
void DoubleClickRow(const QString& path, const QString& text);
/// Opens the cell's editor with a double click in the first row that contains the text, replaces its text and
/// commits it with Enter.
void TypeIntoCell(const QString& path, const QString& rowText, int column, const QString& text);

/// The topmost open dialog, or null; it does not wait.
Dialog* TopDialog();
/// Waits for the topmost dialog to show the text.
Dialog* WaitForDialog(const QString& text = {});
/// Waits for a message, presses "Ja", "Nein" or its only button, and returns its text.
QString AnswerMessage(bool yes = true);

/// Answers every message that opens while it lives, and keeps their texts.
class AutoAnswer
{
public:
    explicit AutoAnswer(bool yes = true);

    QStringList messages;

private:
    QTimer m_timer;
};

/// Saves the widget's window, with open menus, as <name>.png in $KORVANE_SCREENSHOTS; without that it only paints.
void SaveScreenshot(QWidget* widget, const QString& name);

} // namespace korvane
