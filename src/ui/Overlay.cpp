/*
 * Builds a card with a title row, a divider and replaceable content, and decides which widget it
 * covers. ShowOver picks the host before Open, and CardGeometry then centres the card in it, both
 * measuring with Room.
 */
#include "ui/Overlay.h"

#include "ui/Buttons.h"
#include "ui/ElidedLabel.h"
#include "ui/Labels.h"

#include <QStyle>

namespace korvane {

Overlay::Overlay(const QString& title)
    : Layer(Mode::Dimmed),
      m_title(ui::Named("overlayTitle", new ElidedLabel(title))),
      m_content(ui::Column{}.ToLayout())
{
    using namespace ui;
    m_title->setFont(theme::Font(16, QFont::DemiBold));
    QToolButton* close = OnClick(IconButton("btnCloseOverlay", "close", "Schließen"), this, &Overlay::OnEscape);
    m_titleRow = Row{Grow(m_title), close}.Margins(theme::Padding, 10, 10, 10).ToLayout();
    Column{m_titleRow, Divider(), Grow(m_content)}.Spacing(0).Margins(0, 0, 0, theme::Radius).AttachTo(Card());
}

void Overlay::SetTitle(const QString& title)
{
    m_title->setText(title);
}

void Overlay::SetContent(const ui::Item& content, int padding)
{
    ui::ClearLayout(m_content);
    m_content->setContentsMargins(padding, padding, padding, padding);
    m_content->addWidget(content.ToWidget());
}

void Overlay::AddAction(QWidget* action)
{
    // The close button is the row's last item, so a new action lands just before it, to the right
    // of earlier ones.
    m_titleRow->insertWidget(m_titleRow->count() - 1, action);
}

void Overlay::ShowOver(QWidget* host)
{
    const QSize least = Card()->minimumSizeHint();
    // Both directions must fit. If the card needs 900, a host 940 wide leaves 892, so its parent
    // is tried; the climb ends at the window even if that is too small.
    while (host && !host->isWindow() && host->parentWidget() &&
           (Room(host->size()).width() < least.width() || Room(host->size()).height() < least.height()))
        host = host->parentWidget();
    Open(host);
}

QSize Overlay::Room(QSize host)
{
    return host.shrunkBy({24, theme::Padding, 24, theme::Padding});
}

QRect Overlay::CardGeometry(const QRect& host) const
{
    const QSize room = Room(host.size());
    // In a host 1600 wide the room is 1552, so the card is 1400 with 100 free on each side.
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, room.boundedTo({m_maximumWidth, room.height()}), host);
}

} // namespace korvane
