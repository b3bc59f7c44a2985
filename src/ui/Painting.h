#pragma once

#include "ui/Theme.h"

#include <QRectF>
#include <QStringList>

#include <vector>

class QPainter;
class QTextLayout;

/// Strokes that the style, delegates and self-painted widgets share.
namespace korvane::ui {

/// A rounded box whose one-pixel border lies inside the rectangle.
void PaintBox(QPainter& painter, const QRectF& rect, const QColor& fill, const QColor& border = Qt::transparent,
              qreal radius = theme::Radius);

/// The ring around the row of a list, or the area of a board, that has the keyboard's focus.
void PaintFocusRing(QPainter& painter, const QRectF& rect);

/// The soft shadow around something that floats.
void PaintShadow(QPainter& painter, const QRectF& rect, qreal radius = theme::CardRadius);

void PaintChevron(QPainter& painter, const QRectF& rect, Qt::ArrowType direction,
                  const QColor& color = theme::TextSecondary, qreal halfWidth = 4);

/// One line of plain text, shortened with an ellipsis where it does not fit.
void PaintText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font, const QColor& color,
               Qt::Alignment alignment = Qt::AlignLeft);

/// One line of a wrapped text: where it lies in the text, and whether it ends in an ellipsis.
struct WrappedLine
{
    qsizetype start = 0;
    qsizetype length = 0;
    bool elided = false;
};

/// How a word wider than a line is shown.
enum class LongWord { Elided, Broken };

/// Lays the layout's text out in lines of the width, one below the other, breaking between words only. A word wider
/// than a line keeps a line of its own and is elided, or is broken over as many lines as it needs; with `maxLines` (0
/// for no limit), the last line takes the rest of the text, elided where it does not fit.
std::vector<WrappedLine> BreakLines(QTextLayout& layout, double width, int maxLines = 0,
                                    LongWord longWord = LongWord::Elided);

/// Plain text wrapped in the same way, each line as it is to be shown; a line break of the text begins a new line. A
/// line that would show no more than a letter and an ellipsis tells nothing, so it ends the text there.
QStringList WrapText(const QString& text, const QFont& font, double width, int maxLines = 0,
                     LongWord longWord = LongWord::Elided);

} // namespace korvane::ui
