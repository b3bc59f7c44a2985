/*
 * Flows cells into lines of equal columns and derives the form's height from its width. Lines
 * groups the cells that are not empty, and Arrange measures those lines and, if asked, places
 * them. heightForWidth and setGeometry share Arrange, so the height promised to the parent layout
 * matches the one used. Changes to cells or limits invalidate the layout.
 */
#include "ui/FormLayout.h"

#include <QWidget>

namespace korvane {
namespace {

constexpr int ColumnGap = 24;
constexpr int LineGap = 12;
constexpr int HeadingGap = 24;
constexpr int WidestColumn = 480;

int HeightOf(const QLayoutItem* item, int width)
{
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

} // namespace

FormLayout::FormLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins({});
}

FormLayout::~FormLayout()
{
    // The layout owns its items, and QLayout does not delete them for a subclass.
    for (const Cell& cell : m_cells)
        delete cell.item;
}

void FormLayout::AddCell(QWidget* widget, Span span)
{
    addWidget(widget);
    // addWidget has just called addItem, which appends the cell as a plain column, so the last
    // cell is the one to correct.
    m_cells.back().span = span;
}

void FormLayout::SetMaximumColumns(int columns)
{
    m_maximumColumns = std::max(1, columns);
    invalidate();
}

void FormLayout::SetMinimumColumnWidth(int width)
{
    m_minimumColumnWidth = width;
    invalidate();
}

void FormLayout::addItem(QLayoutItem* item)
{
    m_cells.push_back({item, Span::Column});
    invalidate();
}

int FormLayout::count() const
{
    return int(m_cells.size());
}

QLayoutItem* FormLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_cells[index].item : nullptr;
}

QLayoutItem* FormLayout::takeAt(int index)
{
    // An index out of range yields null, which is how Qt's loops over a layout find the end. A
    // taken item belongs to the caller.
    QLayoutItem* item = itemAt(index);
    if (item) {
        m_cells.erase(m_cells.begin() + index);
        invalidate();
    }
    return item;
}

int FormLayout::heightForWidth(int width) const
{
    return Arrange({0, 0, width, 0}, false);
}

QSize FormLayout::sizeHint() const
{
    const int width = m_maximumColumns * (m_minimumColumnWidth + ColumnGap) - ColumnGap;
    return {width, heightForWidth(width)};
}

QSize FormLayout::minimumSize() const
{
    // In one column every cell takes the whole width, so the form needs what its widest cell needs.
    QSize size;
    for (const Cell& cell : m_cells)
        size = size.expandedTo(cell.item->minimumSize());
    return size;
}

void FormLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

std::vector<FormLayout::Line> FormLayout::Lines(int columns) const
{
    std::vector<Line> lines;
    for (const Cell& cell : m_cells) {
        if (cell.item->isEmpty())
            continue;
        // Wide cells and headings stand alone, so a line ends before and after them. In two
        // columns, three plain cells, a wide one and a plain one give lines of 2, 1, 1 and 1.
        if (lines.empty() || cell.span != Span::Column || lines.back().front().span != Span::Column ||
            std::ssize(lines.back()) == columns)
            lines.emplace_back();
        lines.back().push_back(cell);
    }
    return lines;
}

int FormLayout::Arrange(const QRect& rect, bool place) const
{
    // N columns have N - 1 gaps, hence the gap added to the width. At a minimum of 240, a width of
    // 504 gives 528 / 264 = 2 columns, and 503 gives one.
    const int columns =
        std::clamp((rect.width() + ColumnGap) / (m_minimumColumnWidth + ColumnGap), 1, m_maximumColumns);
    const int columnWidth = std::min(WidestColumn, (rect.width() + ColumnGap) / columns - ColumnGap);
    // Columns stop growing at 480, and wide cells end level with them: two columns in a width of
    // 1200 give a line of 2 * 504 - 24 = 984.
    const int lineWidth = std::min(rect.width(), std::max(2, columns) * (WidestColumn + ColumnGap) - ColumnGap);
    int y = 0;
    for (const Line& line : Lines(columns)) {
        const Span span = line.front().span;
        const int width = span != Span::Column ? lineWidth
                          : columns == 1       ? std::min(lineWidth, 2 * WidestColumn)
                                               : columnWidth;
        // The first line gets no gap above it, even when it is a heading.
        if (y > 0)
            y += span == Span::Heading ? HeadingGap : LineGap;
        int height = 0;
        for (const Cell& cell : line)
            height = std::max(height, HeightOf(cell.item, width));
        // Each cell gets the height of the tallest in its line; when only measuring, the loop does
        // not run.
        for (int column = 0; place && column < std::ssize(line); ++column)
            line[column].item->setGeometry({rect.left() + column * (width + ColumnGap), rect.top() + y, width, height});
        y += height;
    }
    return y;
}

} // namespace korvane
