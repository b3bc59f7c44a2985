/*
 * Covers a widget with either an empty or a busy state. The setters store their flag and call
 * Refresh, which derives visibility and geometry from both flags; the event filter calls it again
 * when the covered widget moves or resizes. BusyScope counts its holders in the overlay.
 */
#include "ui/StateOverlay.h"

#include "ui/EmptyState.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/Spinner.h"

#include <QEvent>
#include <QPainter>

namespace korvane {

StateOverlay::StateOverlay(QWidget* target)
    : QWidget(target),
      m_covered(target),
      m_emptyState(ui::Named("emptyState", new EmptyState)),
      m_busyText(ui::Caption())
{
    using namespace ui;
    if (auto* view = qobject_cast<QAbstractScrollArea*>(target))
        m_covered = view->viewport();
    m_covered->installEventFilter(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_busyState = Named("busyState", Column{Stretch(), Aligned(new Spinner(28), Qt::AlignHCenter),
                                            Aligned(m_busyText, Qt::AlignHCenter), Stretch()}
                                         .ToWidget());
    // Without a constraint the layout sets no minimum size, so the overlay can shrink with a small
    // target.
    Column{m_emptyState, m_busyState}.AttachTo(this)->setSizeConstraint(QLayout::SetNoConstraint);
    Refresh();
}

void StateOverlay::SetEmptyText(const QString& icon, const QString& text, const QString& hint)
{
    m_emptyState->Set(icon, text, hint);
}

void StateOverlay::SetEmpty(bool empty)
{
    m_empty = empty;
    Refresh();
}

void StateOverlay::SetBusy(bool busy, const QString& text)
{
    m_busy = busy;
    m_busyText->setText(text);
    Refresh();
}

void StateOverlay::Refresh()
{
    m_emptyState->setVisible(m_empty && !m_busy);
    m_busyState->setVisible(m_busy);
    // A viewport is a sibling of the overlay, so its geometry is already in the shared parent's
    // coordinates; the parent itself needs its own rect.
    setGeometry(m_covered == parent() ? m_covered->rect() : m_covered->geometry());
    setVisible(m_empty || m_busy);
    raise();
    update();
}

bool StateOverlay::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        Refresh();
    // The covered widget must still receive the event.
    return false;
}

void StateOverlay::paintEvent(QPaintEvent*)
{
    if (m_busy)
        QPainter(this).fillRect(rect(), theme::Veil);
}

BusyScope::BusyScope(StateOverlay* overlay, const QString& text) : m_overlay(overlay)
{
    ++overlay->m_scopes;
    overlay->SetBusy(true, text);
}

BusyScope::~BusyScope()
{
    // With two overlapping scopes the count falls from 2 to 1 and the overlay stays busy; only the
    // last one clears it.
    if (m_overlay && --m_overlay->m_scopes == 0)
        m_overlay->SetBusy(false);
}

} // namespace korvane
