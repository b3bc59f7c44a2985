/*
 * Makes input widgets with their object name, size and behaviour already set, the more special
 * ones built on the plainer ones. They come without a parent, so the caller has to put them into a
 * layout or window. Behaviour that needs no class of its own is added by event filters, which
 * belong to the widget they watch. The state of a refusal lives in dynamic properties on the input
 * itself, so ShowRefusal and RefusalOf work on any widget.
 */
#include "ui/Inputs.h"

#include "core/Format.h"
#include "ui/DateInput.h"
#include "ui/Icons.h"
#include "ui/Labels.h"
#include "ui/TimeInput.h"
#include "ui/style/Painters.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

namespace korvane::ui {
namespace {

constexpr char SearchFieldProperty[] = "searchField";

/// Lies before the completer's own watch on its list, which ends a press beside the list there. The press goes on to
/// the window of the input, where it was meant to land.
class ClickThrough : public QObject
{
public:
    ClickThrough(QAbstractItemView* list, QWidget* input) : QObject(list), m_input(input) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* list = static_cast<QWidget*>(watched);
        // The list can outlive the input for a moment; without an input there is no window to pass
        // the press to.
        if (event->type() != QEvent::MouseButtonPress || !m_input)
            return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        const QPoint global = press->globalPosition().toPoint();
        // While the list is open, it also receives presses beside it. Those on the list itself
        // stay with it, so that a suggestion can be picked.
        if (list->rect().contains(list->mapFromGlobal(global)))
            return false;
        // Closes the list before the press is sent again, since an open popup would catch it once
        // more.
        list->hide();
        QWidget* window = m_input->window();
        // A press outside the input's window just closes the list.
        if (window->windowHandle() && window->rect().contains(window->mapFromGlobal(global))) {
            const QPointF at = window->mapFromGlobal(press->globalPosition());
            QMouseEvent again(QEvent::MouseButtonPress, at, at, press->globalPosition(), press->button(),
                              press->buttons(), press->modifiers(), press->pointingDevice());
            // Goes to the native window rather than to a widget, so that Qt itself finds the
            // widget under the pointer.
            QCoreApplication::sendEvent(window->windowHandle(), &again);
        }
        // Keeps the completer from handling the same press.
        return true;
    }

private:
    QPointer<QWidget> m_input;
};

class SizedTextEdit : public QPlainTextEdit
{
public:
    explicit SizedTextEdit(int lines) : m_lines(lines)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    QSize sizeHint() const override { return {260, HeightOf(m_lines)}; }
    // Can shrink to three lines at most: an area of 10 lines asks for 10 but accepts 3, one of 2
    // lines keeps its 2.
    QSize minimumSizeHint() const override { return {80, HeightOf(std::min(m_lines, 3))}; }

private:
    // Reads the font at each call, so the font that CodeArea sets after construction counts.
    int HeightOf(int lines) const { return lines * fontMetrics().lineSpacing() + 2 * theme::Gap; }

    int m_lines;
};

// The selection waits in a timer bound to the input, so it is dropped if the input is destroyed
// first.
class SelectingOnFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // After the click that brought the focus has placed the cursor.
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, watched, [edit = static_cast<QLineEdit*>(watched)] { edit->selectAll(); });
        return false;
    }
};

template <typename Input>
Input* Narrow(Input* input, int width)
{
    input->setFixedWidth(width);
    return input;
}

} // namespace

QLineEdit* LineEdit(const QString& name, const QString& placeholder)
{
    auto* edit = Named(name, new QLineEdit);
    edit->setPlaceholderText(placeholder);
    return edit;
}

QLineEdit* PasswordEdit(const QString& name)
{
    QLineEdit* edit = LineEdit(name);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QLineEdit* SearchField(const QString& name, const QString& placeholder)
{
    QLineEdit* edit = LineEdit(name, placeholder);
    // The placeholder disappears once something is typed; the accessible name stays.
    edit->setAccessibleName(placeholder);
    edit->addAction(Icon("search"), QLineEdit::LeadingPosition);
    edit->setClearButtonEnabled(true);
    // Negative margins draw the text closer to the magnifier and the clear button.
    edit->setTextMargins(-theme::Gap, 0, -theme::Gap, 0);
    // Layer asks for this mark through IsSearchField before it lets Enter press the default
    // button.
    edit->setProperty(SearchFieldProperty, true);
    return edit;
}

bool IsSearchField(const QWidget* widget)
{
    // Null gives false, and so does a widget that never had the property.
    return widget && widget->property(SearchFieldProperty).toBool();
}

QPlainTextEdit* TextArea(const QString& name, int lines)
{
    auto* edit = Named(name, new SizedTextEdit(lines));
    edit->setTabChangesFocus(true);
    return edit;
}

QPlainTextEdit* CodeArea(const QString& name, int lines)
{
    QPlainTextEdit* edit = TextArea(name, lines);
    edit->setFont(theme::MonoFont());
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    return edit;
}

QComboBox* ComboBox(const QString& name, const QStringList& items)
{
    auto* box = Named(name, new QComboBox);
    // Items that come with a later answer widen it too, rather than being cut to the width of the first ones.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->addItems(items);
    box->setMaxVisibleItems(14);
    return box;
}

QCheckBox* CheckBox(const QString& name, const QString& text)
{
    // A single ampersand would mark a shortcut letter and vanish: "A & B" is passed as "A && B"
    // and shows as "A & B".
    return Named(name, new QCheckBox(QString(text).replace('&', "&&")));
}

QSpinBox* SpinBox(const QString& name, int minimum, int maximum, const QString& suffix)
{
    auto* box = Named(name, new QSpinBox);
    box->setRange(minimum, maximum);
    // "min" and " min" both end up as " min", with one space after the number.
    box->setSuffix(suffix.isEmpty() ? QString() : ' ' + suffix.trimmed());
    // Typing 120 reports 120 once the entry is finished, not 1 and 12 on the way.
    box->setKeyboardTracking(false);
    // Measured last, because the range and the suffix decide how much room the box wants.
    return Narrow(box, std::max(96, box->sizeHint().width()));
}

QSlider* Slider(const QString& name, int minimum, int maximum)
{
    auto* slider = Named(name, new QSlider(Qt::Horizontal));
    slider->setRange(minimum, maximum);
    return slider;
}

DateInput* DateEdit(const QString& name, const QString& format)
{
    auto* edit = Named(name, new DateInput(format));
    int widest = 0;
    // Tries each month, since names differ in width; day 28 exists in all of them and has two
    // digits.
    for (int month = 1; month <= 12; ++month) {
        const QString shown = German().toString(QDate(2000, month, 28), format);
        widest = std::max(widest, edit->fontMetrics().horizontalAdvance(shown));
    }
    return Narrow(edit, std::max(128, widest + 2 * style::InputPadding + style::DropDownWidth + theme::Gap));
}

TimeInput* TimeEdit(const QString& name)
{
    return Narrow(Named(name, new TimeInput), 84);
}

QCompleter* Suggestions(QLineEdit* edit, QAbstractItemModel* model)
{
    auto* completer = new QCompleter(model, edit);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    edit->setCompleter(completer);
    QAbstractItemView* list = completer->popup();
    // The press is passed on here, so the platform must not pass it on a second time.
    list->setAttribute(Qt::WA_NoMouseReplay);
    // Qt asks the filter installed last first. popup() has already set up the completer's own, so
    // this one sees the press before it.
    list->installEventFilter(new ClickThrough(list, edit));
    return completer;
}

void SelectAllOnFocus(QLineEdit* edit)
{
    edit->installEventFilter(new SelectingOnFocus(edit));
}

void SetInvalid(QWidget* input, bool invalid)
{
    input->setProperty(style::InvalidProperty, invalid);
    // A changed dynamic property does not repaint the widget by itself.
    input->update();
}

QString RefusalOf(const QWidget* input)
{
    return input ? input->property(RefusalProperty).toString() : QString();
}

void ShowRefusal(QWidget* input, const QString& reason)
{
    // Setting a property notifies the widget even if the value is the same, so an unchanged reason
    // is not written again.
    if (RefusalOf(input) != reason)
        input->setProperty(RefusalProperty, reason);
    constexpr char OwnToolTip[] = "ownToolTip";
    // Red alone is no refusal, as SetInvalid can be called directly. The saved tooltip tells the
    // two apart, and counts as saved even if it is empty.
    const bool refused = input->property(style::InvalidProperty).toBool() && input->property(OwnToolTip).isValid();
    if (reason.isEmpty()) {
        if (refused) {
            input->setToolTip(input->property(OwnToolTip).toString());
            // An invalid value removes the property, so the next refusal saves the tooltip afresh.
            input->setProperty(OwnToolTip, {});
        }
        SetInvalid(input, false);
        return;
    }
    // Saved at the first refusal only. With the tooltip "A" and the reasons "x" and then "y", "A"
    // stays saved and returns when the reason becomes empty.
    if (!refused)
        input->setProperty(OwnToolTip, input->toolTip());
    input->setToolTip(reason);
    SetInvalid(input, true);
    QToolTip::showText(input->mapToGlobal(QPoint(0, input->height())), reason, input);
}

} // namespace korvane::ui
