#pragma once

#include "ui/markup/Element.h"

class QPainter;

namespace korvane::markup {

/// What an element inherits from those around it.
struct Scope
{
    const Bindings& bindings;
    QFont font;
    QColor color;

    Scope Inside(const Element& element) const;
    /// Invalid when the value is missing or no colour.
    QColor ColorOf(const Value& value) const;
};

/// A text block with its values filled in. It wraps between words only; a line that does not fit ends in an ellipsis.
class TextBlock
{
public:
    TextBlock(const Element& element, const Scope& inside);

    QSizeF Measure(double width) const;
    void Paint(QPainter& painter, const QRectF& rect) const;
    QString PlainText() const;

private:
    struct Piece
    {
        QString text;
        QFont font;
        QColor color;
        double width = 0;
    };

    void Add(const Value& text, const Scope& scope);
    double LineWidth() const;
    double LineHeight() const;
    double Ascent() const;
    /// Lays wrapped text out, and paints it if there is a painter.
    QSizeF Wrap(const QRectF& rect, QPainter* painter) const;
    /// Paints the text from `from` up to `to` on one line from the origin, each piece in its font and colour, and
    /// elides what passes `right`.
    void PaintRun(QPainter& painter, QPointF origin, double right, qsizetype from, qsizetype to) const;

    const Element& m_element;
    std::vector<Piece> m_pieces;
};

} // namespace korvane::markup
