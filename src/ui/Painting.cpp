#include "ui/Painting.h"

#include <QPainter>

namespace korvane::ui {

void PaintBox(QPainter& painter, const QRectF& rect, const QColor& fill, const QColor& border, qreal radius)
{
    const bool bordered = border.alpha() > 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(bordered ? QPen(border, 1) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawRoundedRect(bordered ? rect.adjusted(0.5, 0.5, -0.5, -0.5) : rect, radius, radius);
    painter.restore();
}

void PaintShadow(QPainter& painter, const QRectF& rect, qreal radius)
{
    constexpr int Reach = 16;
    painter.save();
    painter.setClipRegion(QRegion(rect.toRect().adjusted(-Reach, -Reach, Reach, 2 * Reach))
                              .subtracted(rect.adjusted(radius, radius, -radius, -radius).toRect()),
                          Qt::IntersectClip);
    for (int spread = 1; spread < Reach; spread += 1 + spread / 6)
        PaintBox(painter, rect.adjusted(-spread, -spread, spread, spread).translated(0, spread / 3.0), theme::Shadow,
                 Qt::transparent, radius + spread);
    painter.restore();
}

void PaintChevron(QPainter& painter, const QRectF& rect, Qt::ArrowType direction, const QColor& color, qreal halfWidth)
{
    const qreal angle = direction == Qt::UpArrow      ? 180
                        : direction == Qt::LeftArrow  ? 90
                        : direction == Qt::RightArrow ? 270
                                                      : 0;
    const QPointF points[] = {{-halfWidth, -halfWidth / 2}, {0, halfWidth / 2}, {halfWidth, -halfWidth / 2}};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.translate(rect.center());
    painter.rotate(angle);
    painter.drawPolyline(points, 3);
    painter.restore();
}

void PaintText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font, const QColor& color,
               Qt::Alignment alignment)
{
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect, int(alignment) | Qt::TextSingleLine,
                     QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width() + 1));
    painter.restore();
}

} // namespace korvane::ui
