#include "ui/KeyboardRules.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>

namespace korvane::ui::keyboard {
namespace {

bool IsEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

/// The nearest widget around `widget` that can hold the focus in its stead.
QWidget* HolderOf(QWidget* widget)
{
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (parent->isEnabled() && parent->isVisible())
            return parent;
        if (parent->isWindow())
            break;
    }
    return nullptr;
}

class Rules : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return PressFocusedButton(watched, static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            if (const auto reason = static_cast<QFocusEvent*>(event)->reason();
                reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                ShowInScrollAreas(qobject_cast<QWidget*>(watched));
            return false;
        case QEvent::FocusOut:
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && !widget->isEnabled() && widget->isVisible())
                HandedOn(widget, static_cast<QFocusEvent*>(event)->reason());
            return false;
        case QEvent::EnabledChange:
            if (watched == m_parked && m_parked->isEnabled() && m_parked->isVisible() &&
                QApplication::focusWidget() == m_holder)
                GiveBack();
            return false;
        default:
            return false;
        }
    }

private:
    static bool PressFocusedButton(QObject* watched, const QKeyEvent* event)
    {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        // Only where the keyboard brought the focus: after a click Enter is the dialog's, for its primary button. A
        // switch turns with Space alone, as a tick box does.
        if (!IsEnter(event) || event->isAutoRepeat() || !button || button != QApplication::focusWidget() ||
            !button->isEnabled() || button->isCheckable() ||
            !button->window()->testAttribute(Qt::WA_KeyboardFocusChange))
            return false;
        button->click();
        return true;
    }

    /// A scroll area shows the input that Tab focused only where Tab moved within it; from a widget outside, or round
    /// from the end of the chain, the focus would land out of sight.
    static void ShowInScrollAreas(QWidget* focused)
    {
        for (QWidget* up = focused ? focused->parentWidget() : nullptr; up && !up->isWindow(); up = up->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(up))
                area->ensureWidgetVisible(focused);
    }

    /// Qt has given the focus of a widget that was just disabled to the next one in the chain, or to none.
    void HandedOn(QWidget* disabled, Qt::FocusReason reason)
    {
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return;
        const QPointer<QWidget> left = disabled;
        const QPointer<QWidget> taker = QApplication::focusWidget();
        // Once the disabling is over: what was done meanwhile, such as a step that gives its first input the focus,
        // is not undone.
        QMetaObject::invokeMethod(
            this,
            [this, left, taker, hadTaker = !taker.isNull()] {
                if (!left || QApplication::focusWidget() != taker || hadTaker != !taker.isNull())
                    return;
                if (left->isEnabled() && left->isVisible())
                    return left->setFocus(Qt::OtherFocusReason);
                if (QWidget* holder = left->isVisible() ? HolderOf(left) : nullptr) {
                    m_parked = left;
                    m_holder = holder;
                    holder->setFocus(Qt::OtherFocusReason);
                }
            },
            Qt::QueuedConnection);
    }

    void GiveBack()
    {
        const QPointer<QWidget> parked = std::exchange(m_parked, nullptr);
        m_holder = nullptr;
        parked->setFocus(Qt::OtherFocusReason);
    }

    QPointer<QWidget> m_parked;
    QPointer<QWidget> m_holder;
};

} // namespace

void Install()
{
    static Rules* rules = nullptr;
    if (rules)
        return;
    rules = new Rules(qApp);
    qApp->installEventFilter(rules);
}

bool FocusFirstInput(QWidget* scope, Qt::FocusReason reason)
{
    for (QWidget* next = scope->nextInFocusChain(); next != scope; next = next->nextInFocusChain()) {
        if (!scope->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus) || next->focusProxy() ||
            !next->isEnabled() || !next->isVisibleTo(scope) || qobject_cast<QAbstractButton*>(next) ||
            qobject_cast<QTabBar*>(next))
            continue;
        next->setFocus(reason);
        return true;
    }
    return false;
}

bool SelectCurrentFirst(QAbstractItemView* view, const QKeyEvent* event)
{
    if ((event->key() != Qt::Key_Down && event->key() != Qt::Key_Up) || event->modifiers() != Qt::NoModifier ||
        view->selectionMode() == QAbstractItemView::NoSelection)
        return false;
    const QModelIndex current = view->currentIndex();
    if (!current.isValid() || view->selectionModel()->hasSelection())
        return false;
    view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->scrollTo(current);
    return true;
}

} // namespace korvane::ui::keyboard
