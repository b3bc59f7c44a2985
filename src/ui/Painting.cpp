/*
 * Paints boxes, rings, shadows, chevrons and single-line text, and breaks longer text into lines.
 * The painting functions leave the caller's pen, brush, clip and transform as they were. Focus
 * ring and shadow are built from PaintBox, while WrapText runs BreakLines on one paragraph at a
 * time and turns the returned positions into strings.
 */
#include "ui/Painting.h"

#include <QPainter>
#include <QTextLayout>

namespace korvane::ui {

void PaintBox(QPainter& painter, const QRectF& rect, const QColor& fill, const QColor& border, qreal radius)
{
    const bool bordered = border.alpha() > 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(bordered ? QPen(border, 1) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    // A one-pixel pen straddles its path, so the path moves in by half a pixel: for a box from 0
    // to 100 it runs from 0.5 to 99.5.
    painter.drawRoundedRect(bordered ? rect.adjusted(0.5, 0.5, -0.5, -0.5) : rect, radius, radius);
    painter.restore();
}

void PaintFocusRing(QPainter& painter, const QRectF& rect)
{
    PaintBox(painter, rect.adjusted(1, 1, -1, -1), Qt::transparent, theme::Accent, 2);
}

void PaintShadow(QPainter& painter, const QRectF& rect, qreal radius)
{
    constexpr int Reach = 16;
    painter.save();
    // The middle is cut out so that no shadow is painted there, and the caller's own clip still
    // applies.
    painter.setClipRegion(QRegion(rect.toRect().adjusted(-Reach, -Reach, Reach, 2 * Reach))
                              .subtracted(rect.adjusted(radius, radius, -radius, -radius).toRect()),
                          Qt::IntersectClip);
    // The spreads are 1 to 6, then 8, 10, 12 and 15. The boxes overlap most near the rectangle, so
    // the shadow fades outwards; the last reaches 15 + 5 = 20 below it, within the clip's 32.
    for (int spread = 1; spread < Reach; spread += 1 + spread / 6)
        PaintBox(painter, rect.adjusted(-spread, -spread, spread, spread).translated(0, spread / 3.0), theme::Shadow,
                 Qt::transparent, radius + spread);
    painter.restore();
}

void PaintChevron(QPainter& painter, const QRectF& rect, Qt::ArrowType direction, const QColor& color, qreal halfWidth)
{
    // The points below form a chevron pointing down, and positive angles turn clockwise, so 90
    // makes it point left.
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
    // The extra unit of width keeps text that just fits from being elided over a rounding
    // difference.
    painter.drawText(rect, int(alignment) | Qt::TextSingleLine,
                     QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width() + 1));
    painter.restore();
}

std::vector<WrappedLine> BreakLines(QTextLayout& layout, double width, int maxLines, LongWord longWord)
{
    QTextOption option = layout.textOption();
    // Unless asked for, Qt's own fallback that breaks inside a word that does not fit is not taken: such a word is
    // elided instead.
    option.setWrapMode(longWord == LongWord::Broken ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                    : QTextOption::WordWrap);
    layout.setTextOption(option);
    const qsizetype end = layout.text().size();
    std::vector<WrappedLine> lines;
    double top = 0;
    layout.beginLayout();
    while (maxLines == 0 || std::ssize(lines) < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition({0, top});
        top += std::ceil(line.height());
        const bool isLast = std::ssize(lines) + 1 == maxLines;
        // If the last allowed line starts at 20 of 30 characters and holds 6, it still reports
        // length 10 and is marked as elided. Without a limit, isLast stays false.
        const qsizetype length = isLast ? end - line.textStart() : line.textLength();
        const bool leftOver = isLast && line.textStart() + line.textLength() < end;
        lines.push_back({line.textStart(), length, leftOver || line.naturalTextWidth() > width + 0.5});
    }
    layout.endLayout();
    return lines;
}

QStringList WrapText(const QString& text, const QFont& font, double width, int maxLines, LongWord longWord)
{
    const QFontMetricsF metrics(font);
    QStringList shown;
    for (const QString& paragraph : QString(text).remove(u'\r').split(u'\n')) {
        const int room = maxLines == 0 ? 0 : maxLines - int(shown.size());
        // BreakLines takes 0 as no limit, so a used-up limit must stop here.
        if (maxLines != 0 && room <= 0)
            break;
        QTextLayout layout(paragraph, font);
        for (const WrappedLine& line : BreakLines(layout, width, room, longWord)) {
            const QString whole = paragraph.mid(line.start, line.length).simplified();
            const QString elided = line.elided ? metrics.elidedText(whole, Qt::ElideRight, width) : whole;
            // A lone letter with its ellipsis has size 2 and ends the text; a short line shown
            // whole passes.
            if (elided != whole && elided.size() < 3)
                return shown;
            shown << elided;
        }
    }
    return shown;
}

} // namespace korvane::ui
