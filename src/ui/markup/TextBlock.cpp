/*
 * Turns the text of an element and its runs into pieces with a font, a colour and a width, then
 * measures and paints them. The constructor resolves the bindings once, so Measure and Paint work
 * on the same pieces. Text that does not wrap is painted by PaintRun; wrapped text is laid out by
 * Wrap, which hands only its elided lines to PaintRun. Both count positions in the pieces joined
 * end to end, as PlainText gives them. The element is held by reference and must outlive the
 * block.
 */
#include "ui/markup/TextBlock.h"

#include "store/Column.h"
#include "ui/Painting.h"

#include <QPainter>
#include <QTextLayout>

namespace korvane::markup {

Scope Scope::Inside(const Element& element) const
{
    const QColor own = ColorOf(element.foreground);
    // resolve() fills in only what the element's font leaves open, so one that sets just bold
    // keeps the inherited family and size. A mask of 0 means that it sets nothing.
    return {bindings, element.font.resolveMask() ? element.font.resolve(font) : font, own.isValid() ? own : color};
}

QColor Scope::ColorOf(const Value& value) const
{
    const QVariant resolved = value.Resolve(bindings);
    return resolved.isValid() ? resolved.value<QColor>() : QColor();
}

TextBlock::TextBlock(const Element& element, const Scope& inside) : m_element(element)
{
    // With runs present the element's own text is not used. Either way at least one piece is
    // added, even for an empty text, and Wrap relies on that when it takes the front piece.
    if (element.children.empty())
        Add(element.text, inside);
    for (const Element& run : element.children)
        Add(run.text, inside.Inside(run));
}

void TextBlock::Add(const Value& value, const Scope& scope)
{
    QString text = DisplayText(value.Resolve(scope.bindings));
    // A line separator makes QTextLayout break the line within the paragraph; a block that does
    // not wrap gets a blank and stays on one line. The carriage return goes first, so a Windows
    // line end counts once.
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
    // All pieces share this baseline, so the largest ascent decides and smaller fonts stand on the
    // same line.
    return std::round(ascent);
}

QSizeF TextBlock::Measure(double width) const
{
    // An infinite width gives nothing to wrap at, so the text is then measured as a single line.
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

    // Text wider than the rectangle has no slack and starts at the left, whatever its alignment.
    // With 100 of room and 60 of text, right alignment starts at 40 and centring at 20.
    const double slack = std::max(0.0, rect.width() - LineWidth());
    const Qt::Alignment alignment = m_element.textAlignment;
    const double x = rect.left() + (alignment == Qt::AlignRight     ? slack
                                    : alignment == Qt::AlignHCenter ? slack / 2
                                                                    : 0);
    PaintRun(painter, {x, rect.top() + Ascent()}, rect.right(), 0, PlainText().size());
}

void TextBlock::PaintRun(QPainter& painter, QPointF origin, double right, qsizetype from, qsizetype to) const
{
    double x = origin.x();
    qsizetype pieceStart = 0;
    for (const Piece& piece : m_pieces) {
        // Cuts the range down to this piece, in the piece's own positions. For "Hello " and
        // "World" with the range 3 to 8, the first piece gives 3 to 6 and the second 0 to 2, "Wo".
        // A piece outside the range gives an empty cut and is passed over.
        const qsizetype first = std::max(from, pieceStart) - pieceStart;
        const qsizetype last = std::min(to, pieceStart + piece.text.size()) - pieceStart;
        pieceStart += piece.text.size();
        if (first >= last)
            continue;
        const bool whole = first == 0 && last == piece.text.size();
        const QString text =
            whole ? piece.text : piece.text.mid(first, last - first).replace(QChar::LineSeparator, u' ');
        const QFontMetricsF metrics(piece.font);
        const double width = whole ? piece.width : metrics.horizontalAdvance(text);
        painter.setFont(piece.font);
        painter.setPen(piece.color);
        const double room = right - x;
        // Half a pixel of tolerance keeps rounding from eliding a text that just fits. After an
        // ellipsis the later pieces are dropped, as no room is left for them.
        if (width > room + 0.5) {
            painter.drawText(QPointF(x, origin.y()), metrics.elidedText(text, Qt::ElideRight, room));
            return;
        }
        painter.drawText(QPointF(x, origin.y()), text);
        x += width;
    }
}

QSizeF TextBlock::Wrap(const QRectF& rect, QPainter* painter) const
{
    QList<QTextLayout::FormatRange> formats;
    // The ranges index the joined text, so they must follow the pieces in the same order as
    // PlainText.
    int start = 0;
    for (const Piece& piece : m_pieces) {
        QTextCharFormat format;
        format.setFont(piece.font);
        format.setForeground(piece.color);
        formats.append({start, static_cast<int>(piece.text.size()), format});
        start += formats.last().length;
    }

    QTextLayout layout(PlainText(), m_pieces.front().font);
    layout.setTextOption(QTextOption(m_element.textAlignment));
    layout.setFormats(formats);
    // BreakLines has to run before lineAt, since it creates the lines; its results and those of
    // the layout share one index.
    const std::vector<ui::WrappedLine> lines = ui::BreakLines(layout, rect.width(), m_element.maxLines);

    QSizeF size(0, 0);
    for (int index = 0; index < std::ssize(lines); ++index) {
        const QTextLine line = layout.lineAt(index);
        size = {std::max(size.width(), std::min(std::ceil(line.naturalTextWidth()), rect.width())),
                size.height() + std::ceil(line.height())};
        // QTextLine draws no ellipsis, so an elided line is painted from its characters instead.
        // Without a painter the loop only adds up the size.
        if (painter && lines[index].elided)
            PaintRun(*painter, rect.topLeft() + QPointF(0, line.y() + line.ascent()), rect.right(), lines[index].start,
                     lines[index].start + lines[index].length);
        else if (painter)
            line.draw(painter, rect.topLeft());
    }
    return size;
}

} // namespace korvane::markup
