#include "ui/markup/TextBlock.h"

#include "store/Column.h"

#include <QPainter>
#include <QTextLayout>

namespace korvane::markup {

Scope Scope::Inside(const Element& element) const
{
    const QColor own = ColorOf(element.foreground);
    return {bindings, element.font.resolveMask() ? element.font.resolve(font) : font, own.isValid() ? own : color};
}

QColor Scope::ColorOf(const Value& value) const
{
    const QVariant resolved = value.Resolve(bindings);
    return resolved.isValid() ? resolved.value<QColor>() : QColor();
}

TextBlock::TextBlock(const Element& element, const Scope& inside) : m_element(element)
{
    if (element.children.empty())
        Add(element.text, inside);
    for (const Element& run : element.children)
        Add(run.text, inside.Inside(run));
}

void TextBlock::Add(const Value& value, const Scope& scope)
{
    QString text = DisplayText(value.Resolve(scope.bindings));
    text.remove(u'\r').replace(u'\n', m_element.wraps ? QChar(QChar::LineSeparator) : QChar(u' '));
    const double width = QFontMetricsF(scope.font).horizontalAdvance(text);
    m_pieces.push_back({std::move(text), scope.font, scope.color, width});
}

QString TextBlock::PlainText() const
{
    QString text;
    for (const Piece& piece : m_pieces)
        text += piece.text;
    return text;
}

double TextBlock::LineWidth() const
{
    double width = 0;
    for (const Piece& piece : m_pieces)
        width += piece.width;
    return width;
}

double TextBlock::LineHeight() const
{
    double height = 0;
    for (const Piece& piece : m_pieces)
        height = std::max(height, QFontMetricsF(piece.font).height());
    return std::ceil(height);
}

double TextBlock::Ascent() const
{
    double ascent = 0;
    for (const Piece& piece : m_pieces)
        ascent = std::max(ascent, QFontMetricsF(piece.font).ascent());
    return std::round(ascent);
}

QSizeF TextBlock::Measure(double width) const
{
    if (m_element.wraps && std::isfinite(width))
        return Wrap({0, 0, width, 0}, nullptr);
    return {std::min(std::ceil(LineWidth()), width), LineHeight()};
}

void TextBlock::Paint(QPainter& painter, const QRectF& rect) const
{
    if (m_element.wraps) {
        Wrap(rect, &painter);
        return;
    }

    const double slack = std::max(0.0, rect.width() - LineWidth());
    const Qt::Alignment alignment = m_element.textAlignment;
    double x = rect.left() + (alignment == Qt::AlignRight ? slack : alignment == Qt::AlignHCenter ? slack / 2 : 0);
    const double baseline = rect.top() + Ascent();
    for (const Piece& piece : m_pieces) {
        painter.setFont(piece.font);
        painter.setPen(piece.color);
        const double room = rect.right() - x;
        if (piece.width > room + 0.5) {
            painter.drawText(QPointF(x, baseline),
                             QFontMetricsF(piece.font).elidedText(piece.text, Qt::ElideRight, room));
            return;
        }
        painter.drawText(QPointF(x, baseline), piece.text);
        x += piece.width;
    }
}

QSizeF TextBlock::Wrap(const QRectF& rect, QPainter* painter) const
{
    QList<QTextLayout::FormatRange> formats;
    int start = 0;
    for (const Piece& piece : m_pieces) {
        QTextCharFormat format;
        format.setFont(piece.font);
        format.setForeground(piece.color);
        formats.append({start, static_cast<int>(piece.text.size()), format});
        start += formats.last().length;
    }

    QTextOption option(m_element.textAlignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(PlainText(), m_pieces.front().font);
    layout.setTextOption(option);
    layout.setFormats(formats);

    QSizeF size(0, 0);
    layout.beginLayout();
    while (m_element.maxLines == 0 || layout.lineCount() < m_element.maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(rect.width());
        line.setPosition({0, size.height()});
        size = {std::max(size.width(), std::ceil(line.naturalTextWidth())), size.height() + std::ceil(line.height())};
    }
    layout.endLayout();

    if (painter)
        layout.draw(painter, rect.topLeft());
    return size;
}

} // namespace korvane::markup
