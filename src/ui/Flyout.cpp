/*
 * Places a small card beside an anchor rectangle and keeps it inside the window. ShowAt records
 * the anchor in window coordinates before it opens the layer, since CardGeometry works from that
 * rectangle.
 */
#include "ui/Flyout.h"

namespace korvane {

Flyout::Flyout() : Layer(Mode::Clear)
{
    // SetContent and SetPreferredSize use the card's layout without a check, so it must exist from
    // the start.
    ui::Column{}.AttachTo(Card());
}

Flyout::Flyout(const ui::Item& content, int padding) : Flyout()
{
    SetContent(content, padding);
}

void Flyout::SetContent(const ui::Item& content, int padding)
{
    ui::ClearLayout(Card()->layout());
    Card()->layout()->addWidget(ui::Scrolled(content, padding));
}

void Flyout::SetPreferredSize(int width, int height)
{
    m_preferredSize = {width, height};
    Card()->layout()->invalidate();
}

void Flyout::ShowAt(QWidget* anchor, const QRect& area)
{
    // `area` is in the anchor's own coordinates; a null one stands for the whole anchor.
    m_anchor = (area.isNull() ? anchor->rect() : area).translated(anchor->mapTo(anchor->window(), QPoint()));
    CloseWith(anchor);
    Open(anchor->window());
}

QRect Flyout::CardGeometry(const QRect& host) const
{
    constexpr int Distance = 6;
    const QRect room = host.adjusted(theme::Gap, theme::Gap, -theme::Gap, -theme::Gap);
    const int width =
        std::min(room.width(), m_preferredSize.width() > 0 ? m_preferredSize.width() : Card()->sizeHint().width());
    const int height =
        std::min(room.height(), m_preferredSize.height() > 0 ? m_preferredSize.height() : CardHeightFor(width));

    QRect card(m_anchor.left(), m_anchor.bottom() + Distance, width, height);
    // With a room from 10 to 499, an anchor from 400 to 429 and a height of 120, the card would
    // end at 554. Above the anchor it would start at 274 at the least, so it moves there and ends
    // at 394. Failing that, it goes to the right, else to the left.
    if (card.bottom() > room.bottom()) {
        if (m_anchor.top() - Distance - height >= room.top())
            card.moveBottom(m_anchor.top() - Distance);
        else if (m_anchor.right() + Distance + width <= room.right())
            card.moveLeft(m_anchor.right() + Distance);
        else
            card.moveRight(m_anchor.left() - Distance);
    }
    // A card moved sideways still has its top below the anchor; this pulls it up into the room.
    card.moveTo(std::max(room.left(), std::min(card.left(), room.right() + 1 - width)),
                std::max(room.top(), std::min(card.top(), room.bottom() + 1 - height)));
    return card;
}

} // namespace korvane
