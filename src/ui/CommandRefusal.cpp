#include "ui/CommandRefusal.h"

#include "ui/Dialog.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Notice.h"

#include <QAbstractButton>
#include <QDynamicPropertyChangeEvent>
#include <QFormLayout>
#include <QPointer>
#include <QResizeEvent>

#include <functional>

namespace korvane::ui {
namespace {

constexpr char LineName[] = "commandRefusal";

/// Calls `ended` once, when the input's refusal ends or the input goes, and then goes itself.
class RefusalWatch : public QObject
{
public:
    RefusalWatch(QWidget* input, QObject* owner, std::function<void()> ended)
        : QObject(owner), m_input(input), m_ended(std::move(ended))
    {
        input->installEventFilter(this);
        // Once the input has gone, and only if the owner is still there: an input goes first when its dialog goes.
        connect(input, &QObject::destroyed, this, &RefusalWatch::End, Qt::QueuedConnection);
    }

    void End()
    {
        if (m_input)
            m_input->removeEventFilter(this);
        if (const std::function<void()> ended = std::exchange(m_ended, {}))
            ended();
        deleteLater();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::DynamicPropertyChange &&
            static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == RefusalProperty &&
            RefusalOf(m_input).isEmpty())
            End();
        return false;
    }

private:
    QPointer<QWidget> m_input;
    std::function<void()> m_ended;
};

/// A message line that wraps to the width that its row gives it without asking the layouts around it to trade width
/// for height, which would let a panel that fits its window grow to the whole height of its scrolled content.
class RefusalLine : public Notice
{
public:
    explicit RefusalLine(const QString& text) : Notice(text, theme::Tone::Danger) { setObjectName(LineName); }

    bool hasHeightForWidth() const override { return false; }
    QSize sizeHint() const override
    {
        return {Notice::minimumSizeHint().width(), heightForWidth(width() > 0 ? width() : Notice::sizeHint().width())};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        Notice::resizeEvent(event);
        if (event->oldSize().width() != width())
            updateGeometry();
    }
};

QString Plain(QString caption)
{
    caption.replace("&&", QChar(0x1)).remove('&').replace(QChar(0x1), '&');
    while (caption.endsWith(':') || caption.endsWith('*') || caption.endsWith(' '))
        caption.chop(1);
    return caption.trimmed();
}

QString CommandName(const QAbstractButton* command)
{
    const QString text = Plain(command->text());
    return text.isEmpty() ? command->accessibleName() : text;
}

QString Words(const QAbstractButton* command, const QWidget* input)
{
    const QString name = InputName(input);
    const QString why = name.isEmpty() ? RefusalOf(input) : QString("%1: %2").arg(name, RefusalOf(input));
    const QString commandName = command ? CommandName(command) : QString();
    if (commandName.isEmpty())
        return "Nicht ausgeführt. " + why;
    return QString("„%1“ wurde nicht ausgeführt. %2").arg(commandName, why);
}

/// The index of the item of `layout` that holds the widget, itself or in a nested layout; -1 where none does.
int IndexHolding(QLayout* layout, const QWidget* widget)
{
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem* item = layout->itemAt(index);
        if (item->widget() == widget || (item->layout() && IndexHolding(item->layout(), widget) >= 0))
            return index;
    }
    return -1;
}

/// Puts the line into the innermost layout that can give it a row of its own right above the widget, or right below
/// it where the widget's row heads its column, as a title row with its commands does: above it the line would stand
/// over the title.
bool PlaceAbove(QLayout* layout, const QWidget* widget, QWidget* line)
{
    const int index = IndexHolding(layout, widget);
    if (index < 0)
        return false;
    QLayoutItem* item = layout->itemAt(index);
    if (QLayout* nested = item->layout(); nested && PlaceAbove(nested, widget, line))
        return true;
    if (auto* box = qobject_cast<QBoxLayout*>(layout); box && box->direction() == QBoxLayout::TopToBottom) {
        const bool heads = index == 0 && item->layout() && box->count() > 1;
        box->insertWidget(heads ? 1 : index, line);
        return true;
    }
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        int row = 0;
        QFormLayout::ItemRole role{};
        form->getItemPosition(index, &row, &role);
        form->insertRow(row, line);
        return true;
    }
    return false;
}

bool PlaceAboveCommand(QWidget* command, QWidget* line)
{
    for (QWidget* widget = command; widget->parentWidget() && !widget->isWindow(); widget = widget->parentWidget()) {
        if (QLayout* layout = widget->parentWidget()->layout(); layout && PlaceAbove(layout, widget, line))
            return true;
    }
    return false;
}

Dialog* DialogOf(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (auto* dialog = qobject_cast<Dialog*>(widget))
            return dialog;
    }
    return nullptr;
}

} // namespace

QString InputName(const QWidget* input)
{
    for (const QWidget* widget = input; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (const auto* caption = qobject_cast<const QLabel*>(widget->property(CaptionProperty).value<QObject*>()))
            return Plain(caption->text());
        if (!widget->parentWidget())
            break;
        for (const QLabel* label : widget->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->buddy() == widget)
                return Plain(label->text());
        }
    }
    return input->accessibleName();
}

void SayRefused(QAbstractButton* command, QWidget* input)
{
    const QString words = Words(command, input);
    if (Dialog* dialog = DialogOf(command ? command : input)) {
        dialog->ShowError(words);
        new RefusalWatch(input, dialog, [dialog = QPointer(dialog), words] {
            if (dialog && dialog->ShownError() == words)
                dialog->ShowError({});
        });
        return;
    }
    if (!command)
        return;
    for (Notice* earlier : command->window()->findChildren<Notice*>(LineName)) {
        if (earlier->property("command").value<QObject*>() == command)
            delete earlier;
    }
    auto* line = new RefusalLine(words);
    line->setProperty("command", QVariant::fromValue<QObject*>(command));
    if (!PlaceAboveCommand(command, line)) {
        delete line;
        return;
    }
    line->show();
    new RefusalWatch(input, line, [line] { line->deleteLater(); });
}

} // namespace korvane::ui
