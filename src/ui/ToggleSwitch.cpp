/*
 * Draws a checkable button as a sliding switch with its text beside it. QAbstractButton keeps the
 * checked state and handles the clicks; paintEvent reads state, hover and focus afresh and paints
 * focus ring, track, knob and text in that order.
 */
#include "ui/ToggleSwitch.h"

#include "ui/Painting.h"
#include "ui/style/Painters.h"

#include <QPainter>

namespace korvane {
namespace {

constexpr QSize Track(34, 18);
constexpr int TextIndent = Track.width() + 12;

} // namespace

ToggleSwitch::ToggleSwitch(const QString& name, const QString& text)
{
    setObjectName(name);
    setText(text);
    setCheckable(true);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QSize ToggleSwitch::sizeHint() const
{
    // Without text the 34 wide track keeps 2 on each side, where the focus ring is drawn.
    return {text().isEmpty() ? Track.width() + 4 : TextIndent + fontMetrics().horizontalAdvance(text()) + 2,
            theme::ControlHeight};
}

QSize ToggleSwitch::minimumSizeHint() const
{
    return sizeHint().boundedTo({160, theme::ControlHeight});
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    const bool hovered = style::IsHovered(option);
    const QRectF track(QPointF(2, (height() - Track.height()) / 2), Track);
    const qreal radius = track.height() / 2;

    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : 0.45);
    if (style::HasKeyboardFocus(option))
        ui::PaintBox(painter, track.adjusted(-2, -2, 2, 2), Qt::transparent, theme::Accent, radius + 2);
    const QColor on = hovered ? theme::AccentHover : theme::Accent;
    const QColor off = hovered ? theme::BorderStrong : theme::Border;
    ui::PaintBox(painter, track, isChecked() ? on : off, Qt::transparent, radius);
    // The knob's square is as wide as the track is high. With the track from 2 to 36 it starts at
    // 2 when off and at 18 when on, then shrinks by 2 on each side to a circle of 14.
    const qreal knobLeft = isChecked() ? track.right() - track.height() : track.left();
    ui::PaintBox(painter, QRectF(knobLeft, track.top(), track.height(), track.height()).adjusted(2, 2, -2, -2),
                 theme::Surface, Qt::transparent, radius - 2);
    ui::PaintText(painter, rect().adjusted(TextIndent, 0, 0, 0), text(), font(), theme::Text);
}

} // namespace korvane
