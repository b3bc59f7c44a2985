#pragma once

#include "ui/Theme.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>

#include <vector>

/// Layouts written as nested lists:
///
///     Column{Row{search, Stretch(), add}, Grow(list)}.Margins(16).AttachTo(this);
namespace korvane::ui {

class Box;

/// One entry of a row or column: a widget, a layout, a nested box or a text. A null widget is left out.
struct Item
{
    Item() = default;
    Item(QWidget* widget) : widget(widget) {}
    Item(QLayout* layout) : layout(layout) {}
    Item(const Box& box);
    Item(const QString& text);
    Item(const char* text) : Item(QString(text)) {}

    /// The widget itself, or a new one around the layout.
    QWidget* ToWidget() const;

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int stretch = 0;
    int space = 0;
    Qt::Alignment alignment;
};

Item Stretch(int factor = 1);
Item Space(int pixels = theme::Gap);
/// Lets the item take the room that is left. A grown Scrolled stays within that room and scrolls in it.
Item Grow(Item item, int factor = 1);
Item Aligned(Item item, Qt::Alignment alignment);

/// What Row and Column share. Margins are 0 and the spacing is 8 unless told otherwise.
class Box
{
public:
    Box& Margins(int all) { return Margins(all, all, all, all); }
    Box& Margins(int horizontal, int vertical) { return Margins(horizontal, vertical, horizontal, vertical); }
    Box& Margins(int left, int top, int right, int bottom);
    Box& Spacing(int pixels);
    Box& Add(const Item& item);

    QBoxLayout* ToLayout() const;
    QWidget* ToWidget() const;
    QBoxLayout* AttachTo(QWidget* widget) const;

protected:
    Box(QBoxLayout::Direction direction, std::initializer_list<Item> items) : m_direction(direction), m_items(items) {}

private:
    QBoxLayout::Direction m_direction;
    std::vector<Item> m_items;
    QMargins m_margins;
    int m_spacing = theme::Gap;
};

struct Row : Box
{
    Row(std::initializer_list<Item> items) : Box(QBoxLayout::LeftToRight, items) {}
};

struct Column : Box
{
    Column(std::initializer_list<Item> items) : Box(QBoxLayout::TopToBottom, items) {}
};

/// A white surface with a hairline and round corners. Lists and tabs fill it with a padding of 0.
QWidget* Card(const Item& content, int padding = theme::Padding);
/// Scrolls vertically when the content is higher than the room, and keeps it at the top when it is lower. It needs no
/// height, but its content's least width and that of its bar.
QScrollArea* Scrolled(const Item& content, int padding = theme::Padding);
/// Two panes and a handle; the first keeps its size when the window grows.
QSplitter* Split(const Item& first, const Item& second, int firstSize = 360,
                 Qt::Orientation orientation = Qt::Horizontal);

struct Tab
{
    QString title;
    Item content;
};
QTabWidget* Tabs(const QString& name, std::initializer_list<Tab> tabs = {});

/// Removes all items of a layout. Its widgets are deleted later, so one of them may be the caller.
void ClearLayout(QLayout* layout);

} // namespace korvane::ui
