#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSpinBox>

/// Makers of inputs that are bound to no record. The first argument is the object name.
namespace korvane {
class DateInput;
class TimeInput;
} // namespace korvane

namespace korvane::ui {

QLineEdit* LineEdit(const QString& name, const QString& placeholder = {});
QLineEdit* PasswordEdit(const QString& name);
/// With a magnifier and a clear button. Enter in it belongs to the search: it never presses a dialog's primary button.
QLineEdit* SearchField(const QString& name, const QString& placeholder = "Suchen");
bool IsSearchField(const QWidget* widget);
/// As high as the given lines; it grows only where a layout stretches it. Tab leaves it.
QPlainTextEdit* TextArea(const QString& name, int lines = 4);
/// Fixed-width text without wrapping, for markup and logs.
QPlainTextEdit* CodeArea(const QString& name, int lines = 10);
QComboBox* ComboBox(const QString& name, const QStringList& items = {});
QCheckBox* CheckBox(const QString& name, const QString& text = {});
QSpinBox* SpinBox(const QString& name, int minimum, int maximum, const QString& suffix = {});
QSlider* Slider(const QString& name, int minimum, int maximum);
/// As wide as the widest date that the format shows, month names included, beside its calendar button.
DateInput* DateEdit(const QString& name, const QString& format = "dd.MM.yyyy");
TimeInput* TimeEdit(const QString& name);

/// Offers the model's texts in a list below the input, for all that the input holds. A click beside the open list
/// closes it and still does what it was meant for, such as pressing "Anwenden"; the platform would take it for closing
/// the list only.
QCompleter* Suggestions(QLineEdit* edit, QAbstractItemModel* model);

/// Selects the whole text each time the input takes the focus, by the mouse too, so that typing replaces a value
/// that was filled in beforehand.
void SelectAllOnFocus(QLineEdit* edit);

/// Draws the input's frame in red, or normally again.
void SetInvalid(QWidget* input, bool invalid = true);
/// Draws the frame in red and shows the reason at the input at once and as its tooltip; an empty reason takes both
/// back and gives the input its own tooltip again. The reason is the input's property `RefusalProperty` meanwhile.
void ShowRefusal(QWidget* input, const QString& reason);
/// Why the input refuses what is typed in it; empty where it does not.
QString RefusalOf(const QWidget* input);
inline constexpr char RefusalProperty[] = "refusal";
/// The label that captions the widget, as a `QObject*`, where a form gives one.
inline constexpr char CaptionProperty[] = "caption";

} // namespace korvane::ui
