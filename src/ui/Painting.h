#pragma once

#include "ui/Theme.h"

#include <QRectF>

class QPainter;

/// Strokes that the style, delegates and self-painted widgets share.
namespace korvane::ui {

/// A rounded box whose one-pixel border lies inside the rectangle.
void PaintBox(QPainter& painter, const QRectF& rect, const QColor& fill, const QColor& border = Qt::transparent,
              qreal radius = theme::Radius);

/// The soft shadow around something that floats.
void PaintShadow(QPainter& painter, const QRectF& rect, qreal radius = theme::CardRadius);

void PaintChevron(QPainter& painter, const QRectF& rect, Qt::ArrowType direction,
                  const QColor& color = theme::TextSecondary, qreal halfWidth = 4);

/// One line of plain text, shortened with an ellipsis where it does not fit.
void PaintText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font, const QColor& color,
               Qt::Alignment alignment = Qt::AlignLeft);

} // namespace korvane::ui
