/*
 * Lays out a bar with leading items at the left and trailing items at the right, on one line if
 * they fit and wrapped otherwise. Arrange does both the measuring and the placing, so the height
 * reported for a width comes from the same line breaks that setGeometry uses. Entries stay in the
 * order they were added, and changes to them invalidate the layout.
 */
#include "ui/BarLayout.h"

#include "ui/Theme.h"

#include <QWidget>

#include <algorithm>

namespace korvane {
namespace {

struct Placed
{
    QLayoutItem* item;
    QSize size;
};

/// One line of the bar: items flush left, and items flush right.
struct Line
{
    std::vector<Placed> left;
    std::vector<Placed> right;

    // The tallest item on either side sets the height of the line.
    int Height() const
    {
        int height = 0;
        for (const auto* part : {&left, &right})
            for (const Placed& placed : *part)
                height = std::max(height, placed.size.height());
        return height;
    }
};

// Gaps stand between items only: widths 40 and 60 with a gap of 8 give 108. No items give 0 rather
// than a negative gap.
int WidthOf(const std::vector<Placed>& items, int gap)
{
    int width = 0;
    for (const Placed& placed : items)
        width += placed.size.width() + gap;
    return items.empty() ? 0 : width - gap;
}

/// Breaks the items into lines of at most `room` pixels, each item at least on a line of its own.
std::vector<std::vector<Placed>> Flow(const std::vector<Placed>& items, int room, int gap)
{
    std::vector<std::vector<Placed>> lines;
    int used = 0;
    for (const Placed& placed : items) {
        if (lines.empty() || used + gap + placed.size.width() > room) {
            lines.emplace_back();
            // Cancels the gap added for the first item of a line. With room 100 and gap 8, widths
            // 40 and 50 fill 98, and a following 30 starts a new line.
            used = -gap;
        }
        lines.back().push_back(placed);
        used += gap + placed.size.width();
    }
    return lines;
}

} // namespace

BarLayout::BarLayout(QWidget* parent) : QLayout(parent)
{
    setSpacing(theme::Gap);
}

BarLayout::~BarLayout()
{
    // The layout owns its items, and takeAt hands each one over for deletion. Deleting a
    // QWidgetItem leaves its widget alone.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void BarLayout::AddLeading(QWidget* widget)
{
    addChildWidget(widget);
    m_entries.push_back({new QWidgetItem(widget), false});
    invalidate();
}

void BarLayout::AddTrailing(QWidget* widget)
{
    addChildWidget(widget);
    m_entries.push_back({new QWidgetItem(widget), true});
    invalidate();
}

void BarLayout::addItem(QLayoutItem* item)
{
    // Items that come through QLayout's general interface count as leading.
    m_entries.push_back({item, false});
    invalidate();
}

int BarLayout::count() const
{
    return int(m_entries.size());
}

QLayoutItem* BarLayout::itemAt(int index) const
{
    // Qt walks a layout until it gets a null item, so an index out of range has to give null.
    return index >= 0 && index < count() ? m_entries[index].item : nullptr;
}

QLayoutItem* BarLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    // Ownership passes to the caller with the returned item.
    QLayoutItem* item = m_entries[index].item;
    m_entries.erase(m_entries.begin() + index);
    invalidate();
    return item;
}

int BarLayout::heightForWidth(int width) const
{
    return Arrange({0, 0, width, 0}, false);
}

QSize BarLayout::sizeHint() const
{
    const QMargins margins = contentsMargins();
    int width = 0;
    for (const Entry& entry : m_entries) {
        if (!entry.item->isEmpty())
            width += entry.item->sizeHint().width() + spacing();
    }
    // The sum has one spacing too many, and is 0 without visible items, which the max keeps from
    // going negative. The hint is thus the width of the whole bar on one line.
    width = std::max(0, width - spacing()) + margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

QSize BarLayout::minimumSize() const
{
    const QMargins margins = contentsMargins();
    int width = 0;
    for (const Entry& entry : m_entries) {
        if (!entry.item->isEmpty())
            width = std::max(width, entry.item->minimumSize().width());
    }
    width += margins.left() + margins.right();
    // The width suffices for the widest item alone, but the height is measured at the hint's
    // width. At the least width the items could take a line each, which would make the minimum far
    // too tall.
    return {width, heightForWidth(sizeHint().width())};
}

void BarLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int BarLayout::Arrange(const QRect& rect, bool place) const
{
    const QMargins margins = contentsMargins();
    const int room = std::max(0, rect.width() - margins.left() - margins.right());
    const int gap = spacing();
    std::vector<Placed> leading;
    std::vector<Placed> trailing;
    for (const Entry& entry : m_entries) {
        QLayoutItem* item = entry.item;
        // A hidden widget takes neither width nor a gap.
        if (item->isEmpty())
            continue;
        // An item wider than the whole line gets the line, down to its least width.
        const QSize hint = item->sizeHint().expandedTo(item->minimumSize()).boundedTo(item->maximumSize());
        // With room 100, a hint of 150 and a least width of 60 the item gets 100; with a least
        // width of 120 it gets 120 and overruns the line.
        const QSize size(std::max(item->minimumSize().width(), std::min(hint.width(), room)), hint.height());
        (entry.trailing ? trailing : leading).push_back({item, size});
    }

    std::vector<Line> lines;
    // The gap between the two sides counts only if both have items.
    const int together =
        WidthOf(leading, gap) + WidthOf(trailing, gap) + (leading.empty() || trailing.empty() ? 0 : gap);
    if (together <= room) {
        lines.push_back({leading, trailing});
    } else {
        for (auto& line : Flow(leading, room, gap))
            lines.push_back({std::move(line), {}});
        // The first line of the right items shares the last line of the left ones where both fit.
        for (auto& line : Flow(trailing, room, gap)) {
            // Once a line has right items, the next right ones go below it, so sharing can happen
            // just once. The left items keep their lines either way.
            if (!lines.empty() && lines.back().right.empty() && !lines.back().left.empty() &&
                WidthOf(lines.back().left, gap) + gap + WidthOf(line, gap) <= room)
                lines.back().right = std::move(line);
            else
                lines.push_back({{}, std::move(line)});
        }
    }

    // A negative line spacing stands for the gap between items.
    const int lineSpacing = m_lineSpacing >= 0 ? m_lineSpacing : gap;
    int needed = 0;
    for (const Line& line : lines)
        needed += line.Height() + lineSpacing;
    needed = std::max(0, needed - lineSpacing);
    if (place) {
        // A bar that is higher than its lines keeps them in its middle.
        const int free = rect.height() - margins.top() - margins.bottom() - needed;
        // A bar too low for its lines starts them at the top margin instead of above it.
        int y = rect.top() + margins.top() + std::max(0, free / 2);
        for (const Line& line : lines) {
            const int height = line.Height();
            int x = rect.left() + margins.left();
            for (const Placed& placed : line.left) {
                // Centred in the line: an item 20 high in a line of 30 sits 5 lower.
                placed.item->setGeometry({{x, y + (height - placed.size.height()) / 2}, placed.size});
                x += placed.size.width() + gap;
            }
            // Right items wider than the room start at the left margin instead of before it.
            x = rect.left() + margins.left() + std::max(room - WidthOf(line.right, gap), 0);
            for (const Placed& placed : line.right) {
                placed.item->setGeometry({{x, y + (height - placed.size.height()) / 2}, placed.size});
                x += placed.size.width() + gap;
            }
            y += height + lineSpacing;
        }
    }
    // The same result whether or not the items were placed.
    return needed + margins.top() + margins.bottom();
}

} // namespace korvane
