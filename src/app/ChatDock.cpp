#include "app/ChatDock.h"

#include "ui/Layer.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

namespace korvane {
namespace {

/// The room the pages are laid out for: what they have at 1366 px with the menu open.
constexpr int PageRoom = 1366 - 236;
constexpr int ShadowWidth = 12;

/// The shade along the pane's left edge where it lies over the page; clicks go through it to the page.
class EdgeShadow : public QWidget
{
public:
    explicit EdgeShadow(QWidget* parent) : QWidget(parent)
    {
        setObjectName("chatShadow");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedWidth(ShadowWidth);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient shade(width(), 0, 0, 0);
        shade.setColorAt(0, QColor(0, 0, 0, 40));
        shade.setColorAt(1, Qt::transparent);
        painter.fillRect(rect(), shade);
        painter.fillRect(width() - 1, 0, 1, height(), theme::Hairline);
    }
};

} // namespace

ChatDock::ChatDock(QWidget* chat, QWidget* room, QWidget* menu, QWidget* frame)
    : QObject(chat),
      m_chat(chat),
      m_room(room),
      m_menu(menu),
      m_frame(frame),
      m_shadow(new EdgeShadow(chat->parentWidget()))
{
    m_room->setFixedWidth(Width);
    m_room->hide();
    m_chat->setFixedWidth(Width);
    m_chat->hide();
    // Above the pages; the layers opened later lie above it.
    m_chat->raise();
    // The window, the menu and the frame change their sizes, and the features show and hide the pane, without telling.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now && m_chat->isAncestorOf(now) && old && !m_chat->isAncestorOf(old) && m_frame &&
            m_frame->isAncestorOf(old))
            m_pageFocus = old;
    });
}

bool ChatDock::IsOver() const
{
    return !m_chat->isHidden() && !FitsBeside();
}

bool ChatDock::FitsBeside() const
{
    return m_chat->parentWidget()->width() - m_menu->width() - Width >= PageRoom;
}

bool ChatDock::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && IsOver() &&
        watched->isWidgetType() && m_chat->isAncestorOf(static_cast<QWidget*>(watched))) {
        CloseOverPage();
        return true;
    }
    if (type == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) || !LiesUnder(widget))
            return false;
        // Afterwards, since Qt also hands the focus on by Tab when it disables the widget that had it, and the keyboard
        // rules then give it back.
        QMetaObject::invokeMethod(
            this,
            [this, covered = QPointer<QWidget>(widget), reason] {
                if (covered && QApplication::focusWidget() == covered && LiesUnder(covered))
                    StepPast(covered, reason);
            },
            Qt::QueuedConnection);
        return false;
    }
    if ((type != QEvent::Show && type != QEvent::Hide && type != QEvent::Resize) || !m_room || !m_menu || !m_frame)
        return false;
    if (watched == m_chat || watched == m_chat->parentWidget() || watched == m_menu || watched == m_frame) {
        Arrange();
    } else if (type == QEvent::Show && IsOver()) {
        // A sheet opened over the page would lie under the pane with its right part: the pane gives way to it.
        if (auto* layer = qobject_cast<Layer*>(watched); layer && m_frame->isAncestorOf(layer))
            m_chat->hide();
    }
    return false;
}

bool ChatDock::LiesUnder(const QWidget* widget) const
{
    if (!IsOver() || !m_frame || !m_frame->isAncestorOf(widget))
        return false;
    return m_chat->geometry().contains(widget->mapTo(m_chat->parentWidget(), widget->rect().center()));
}

void ChatDock::StepPast(QWidget* covered, Qt::FocusReason reason)
{
    // Tab goes on to the next widget that can be seen, as if the covered ones were not there: a key meant for what
    // the user sees would otherwise turn a switch that nobody sees.
    const bool forward = reason == Qt::TabFocusReason;
    for (QWidget* next = forward ? covered->nextInFocusChain() : covered->previousInFocusChain(); next != covered;
         next = forward ? next->nextInFocusChain() : next->previousInFocusChain()) {
        if (next->window() == covered->window() && (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy() &&
            next->isEnabled() && next->isVisible() && !LiesUnder(next)) {
            next->setFocus(reason);
            return;
        }
    }
}

void ChatDock::CloseOverPage()
{
    m_chat->hide();
    if (m_pageFocus && m_pageFocus->isVisible() && m_pageFocus->isEnabled())
        m_pageFocus->setFocus(Qt::OtherFocusReason);
    else if (m_frame)
        m_frame->setFocus(Qt::OtherFocusReason);
}

void ChatDock::Arrange()
{
    const bool shown = !m_chat->isHidden();
    const bool beside = shown && FitsBeside();
    if (m_room->isVisibleTo(m_room->parentWidget()) != beside)
        m_room->setVisible(beside);
    const QWidget* window = m_chat->parentWidget();
    const QRect place(window->width() - Width, m_frame->y(), Width, m_frame->height());
    if (m_chat->geometry() != place)
        m_chat->setGeometry(place);
    const bool over = shown && !beside;
    m_shadow->setGeometry(place.left() - ShadowWidth, place.top(), ShadowWidth, place.height());
    if (m_shadow->isVisibleTo(m_shadow->parentWidget()) != over)
        m_shadow->setVisible(over);
}

} // namespace korvane
