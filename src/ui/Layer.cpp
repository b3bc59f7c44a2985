#include "ui/Layer.h"

#include "ui/Inputs.h"
#include "ui/KeyboardRules.h"
#include "ui/Painting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>

namespace korvane {
namespace {

constexpr int DockedShadow = 16;

QList<Layer*>& Stack()
{
    static QList<Layer*> layers;
    return layers;
}

bool IsWithin(const QWidget* widget, const QWidget* ancestor)
{
    // Unlike isAncestorOf, this passes through the popups of combo boxes and menus.
    while (widget && widget != ancestor)
        widget = widget->parentWidget();
    return widget != nullptr;
}

bool IsTabStop(const QWidget* widget, const QWidget* card)
{
    return card->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() &&
           widget->isEnabled() && widget->isVisibleTo(card);
}

/// The card passes its wishes for room on to the layer, which has no layout that would hear them.
class LayerCard : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            QApplication::postEvent(parent(), new QEvent(QEvent::LayoutRequest));
        return QWidget::event(event);
    }
};

} // namespace

Layer::Layer(Mode mode) : m_mode(mode), m_card(new LayerCard(this))
{
    setAttribute(Qt::WA_NoMousePropagation);
    setAutoFillBackground(false);
}

Layer::~Layer()
{
    Stack().removeOne(this);
}

QList<Layer*> Layer::OpenLayers()
{
    return Stack();
}

bool Layer::IsOpen() const
{
    return Stack().contains(this);
}

Task<> Layer::WhenClosed()
{
    const Deferred<> closed;
    // Queued, so that the waiter does not run in the middle of a click or of a window's destruction.
    const auto resolve = [closed] { closed.Resolve(); };
    connect(this, &Layer::Closed, qApp, resolve, Qt::QueuedConnection);
    connect(this, &QObject::destroyed, qApp, resolve, Qt::QueuedConnection);
    return closed.Result();
}

void Layer::CloseTransient()
{
    for (Layer* layer : OpenLayers()) {
        if (Stack().contains(layer) && layer->IsTransient())
            layer->Close();
    }
}

QWidget* Layer::MainWindow()
{
    QWidget* found = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window && (!found || window->isActiveWindow()))
            found = window;
    }
    return found;
}

void Layer::Open(QWidget* host)
{
    if (IsOpen() || m_closed)
        return;
    if (host) {
        m_previousFocus = host->window()->focusWidget();
        setParent(host);
    } else {
        resize(960, 640);
    }
    Stack().append(this);
    qApp->installEventFilter(this);
    if (m_card->layout())
        m_card->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    ensurePolished();
    // The sizes are measured once the layouts have heard of every change made while the layer was being built, so
    // that it does not move or grow under the pointer after it has shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    Arrange();
    show();
    raise();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    Arrange();
    TakeFocus();
}

void Layer::CloseWith(const QObject* owner)
{
    // Queued, because the owner is half destroyed when it says so.
    connect(owner, &QObject::destroyed, this, &Layer::Close, Qt::QueuedConnection);
}

void Layer::Close()
{
    if (std::exchange(m_closed, true))
        return;
    Stack().removeOne(this);
    qApp->removeEventFilter(this);
    QWidget* focus = window()->focusWidget();
    if (focus && IsWithin(focus, this)) {
        // Losing the focus makes an input hand over what was typed.
        focus->clearFocus();
        if (m_previousFocus && m_previousFocus->isVisible())
            m_previousFocus->setFocus();
        else if (!Stack().isEmpty())
            Stack().last()->TakeFocus();
    }
    hide();
    deleteLater();
    emit Closed();
}

int Layer::CardHeightFor(int width) const
{
    const QLayout* layout = m_card->layout();
    return layout && layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : m_card->sizeHint().height();
}

void Layer::Arrange()
{
    const QRect host = parentWidget() ? parentWidget()->rect() : rect();
    const QRect card = CardGeometry(host);
    const QRect area = m_mode == Mode::Docked ? card.adjusted(-DockedShadow, 0, 0, 0) : host;
    if (parentWidget())
        setGeometry(area);
    m_card->setGeometry(card.translated(-area.topLeft()));
    update();
}

void Layer::TakeFocus()
{
    if (QWidget* chosen = focusWidget(); chosen && chosen != this && chosen->isVisibleTo(this) && chosen->isEnabled())
        return chosen->setFocus();
    if (!ui::keyboard::FocusFirstInput(m_card, Qt::TabFocusReason))
        setFocus();
}

bool Layer::Blocks(const QWidget* widget) const
{
    if (m_mode == Mode::Docked || !IsOpen() || !isVisible() || !parentWidget() || !widget ||
        !IsWithin(widget, parentWidget()))
        return false;
    return std::none_of(Stack().begin() + Stack().indexOf(this), Stack().end(),
                        [&](const Layer* layer) { return IsWithin(widget, layer); });
}

bool Layer::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest && IsOpen()) {
        Arrange();
        // Content that comes after the layer has opened, such as an editor that builds its inputs as it binds, takes
        // the focus that the layer has held for it.
        if (window()->focusWidget() == this)
            ui::keyboard::FocusFirstInput(m_card, Qt::TabFocusReason);
    }
    if (event->type() == QEvent::Close)
        Close();
    return QWidget::event(event);
}

bool Layer::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsOpen())
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == (parentWidget() ? parentWidget() : this))
            Arrange();
        return false;
    case QEvent::Shortcut:
        return Blocks(qobject_cast<QWidget*>(watched->isWidgetType() ? watched : watched->parent()));
    case QEvent::KeyPress:
        if (IsEscapeBeneath(watched, static_cast<QKeyEvent*>(event))) {
            OnEscape();
            return true;
        }
        [[fallthrough]];
    case QEvent::FocusIn:
        // Code beneath the layer may still ask for the focus, for example a page that has finished loading.
        if (auto* widget = qobject_cast<QWidget*>(watched); Blocks(widget) && widget->window() == window()) {
            QMetaObject::invokeMethod(
                this, [this] { Blocks(window()->focusWidget()) ? TakeFocus() : void(); }, Qt::QueuedConnection);
            return event->type() == QEvent::KeyPress;
        }
        return false;
    default:
        return false;
    }
}

bool Layer::IsEscapeBeneath(const QObject* watched, const QKeyEvent* event) const
{
    // Escape closes the topmost layer also where the focus has stayed in the window beneath, as it does beside a
    // side panel; but only once it has reached the window, so that an input beneath which takes Escape to undo what
    // was typed keeps it.
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (event->key() != Qt::Key_Escape || event->isAutoRepeat() || Stack().last() != this || !widget ||
        widget != window() || QApplication::activePopupWidget())
        return false;
    const QWidget* focus = widget->focusWidget();
    return !focus ||
           std::none_of(Stack().begin(), Stack().end(), [&](const Layer* layer) { return IsWithin(focus, layer); });
}

bool Layer::focusNextPrevChild(bool next)
{
    QWidget* start = window()->focusWidget();
    if (!start || !isAncestorOf(start))
        start = m_card;
    const auto step = [next](QWidget* widget) {
        return next ? widget->nextInFocusChain() : widget->previousInFocusChain();
    };
    for (QWidget* candidate = step(start); candidate != start; candidate = step(candidate)) {
        if (IsTabStop(candidate, m_card)) {
            window()->setAttribute(Qt::WA_KeyboardFocusChange);
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    return true;
}

void Layer::keyPressEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return;
    if (event->key() == Qt::Key_Escape) {
        OnEscape();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A button that the keyboard has focused takes Enter itself (ui::keyboard).
        OnEnter();
    }
}

void Layer::OnEnter()
{
    // Typed into a search box, Enter is the search's, out of habit too: the layer and what it found stay.
    if (ui::IsSearchField(focusWidget()))
        return;
    if (m_defaultButton && m_defaultButton->isVisible())
        m_defaultButton->click();
}

void Layer::mousePressEvent(QMouseEvent* event)
{
    if (!m_card->geometry().contains(event->pos()))
        OnClickOutside();
}

void Layer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect card = m_card->geometry();
    if (m_mode == Mode::Docked) {
        ui::PaintShadow(painter, card.adjusted(0, -32, 32, 32));
        painter.fillRect(card, theme::Surface);
        painter.fillRect(card.left() - 1, card.top(), 1, card.height(), theme::Hairline);
        return;
    }
    if (m_mode == Mode::Dimmed)
        painter.fillRect(rect(), theme::Scrim);
    ui::PaintShadow(painter, card);
    ui::PaintBox(painter, card.adjusted(-1, -1, 1, 1), theme::Surface, theme::Hairline, theme::CardRadius);
}

} // namespace korvane
