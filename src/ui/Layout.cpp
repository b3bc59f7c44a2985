#include "ui/Layout.h"

#include "ui/Labels.h"
#include "ui/Painting.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>

namespace korvane::ui {
namespace {

class CardFrame : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintBox(painter, rect(), theme::Surface, theme::Hairline, theme::Radius);
    }
};

/// Asks for the size of its content, which QScrollArea caps and never updates: dialogs are sized by it.
class FittingScrollArea : public QScrollArea
{
public:
    QSize sizeHint() const override { return widget()->sizeHint(); }
    /// It scrolls up and down, so it needs no height; but the layout around must give it its content's least width and
    /// the room of its bar, or a splitter or a side pane beside it would squeeze the content and lay it over itself.
    QSize minimumSizeHint() const override
    {
        const int bar =
            verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : verticalScrollBar()->sizeHint().width();
        const QWidget* content = widget();
        const int least = content->minimumWidth() > 0 ? content->minimumWidth() : content->minimumSizeHint().width();
        return {least + bar + 2 * frameWidth(), 0};
    }
    // A box layout takes an item's height for its width as its least height, so an area that is to fill the room
    // left and scroll in it must not tell the height of its whole content.
    bool hasHeightForWidth() const override { return !m_fills && widget()->hasHeightForWidth(); }
    void SetFills() { m_fills = true; }
    int heightForWidth(int width) const override { return widget()->heightForWidth(width); }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            updateGeometry();
        const bool handled = QScrollArea::event(event);
        if (event->type() == QEvent::LayoutRequest)
            DropNeedlessScrollBar();
        return handled;
    }

    // A content that grows while the area keeps its size, such as a message whose text now wraps, reaches only the
    // viewport, and the parent's layout would not hear of it.
    bool viewportEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest && parentWidget()) {
            updateGeometry();
            QCoreApplication::postEvent(parentWidget(), new QEvent(QEvent::LayoutRequest));
        }
        return QScrollArea::viewportEvent(event);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QScrollArea::resizeEvent(event);
        DropNeedlessScrollBar();
    }

private:
    bool m_fills = false;

    /// QScrollArea measures wrapping content at the width left beside its scroll bar, so once shown the bar stays even
    /// when the area has grown to hold all of it.
    void DropNeedlessScrollBar()
    {
        const QSize room = maximumViewportSize();
        if (!verticalScrollBar()->isVisible() || !widget() || !widget()->hasHeightForWidth() ||
            widget()->heightForWidth(room.width()) > room.height())
            return;
        const Qt::ScrollBarPolicy policy = verticalScrollBarPolicy();
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(policy);
    }
};

/// Titles stay whole: where they do not all fit, the bar scrolls, and the chosen tab is always in view.
class ScrollingTabWidget : public QTabWidget
{
public:
    ScrollingTabWidget()
    {
        setElideMode(Qt::ElideNone);
        setUsesScrollButtons(true);
    }
};

bool WantsHeight(const Item& item)
{
    if (item.layout)
        return item.layout->expandingDirections() & Qt::Vertical;
    return item.widget && QWidgetItem(item.widget).expandingDirections() & Qt::Vertical;
}

} // namespace

Item::Item(const Box& box) : layout(box.ToLayout()) {}

Item::Item(const QString& text) : widget(Label(text)) {}

QWidget* Item::ToWidget() const
{
    if (widget)
        return widget;
    auto* holder = new QWidget;
    if (layout)
        holder->setLayout(layout);
    return holder;
}

Item Stretch(int factor)
{
    return Grow({}, factor);
}

Item Space(int pixels)
{
    Item item;
    item.space = pixels;
    return item;
}

Item Grow(Item item, int factor)
{
    item.stretch = factor;
    if (auto* area = dynamic_cast<FittingScrollArea*>(item.widget))
        area->SetFills();
    return item;
}

Item Aligned(Item item, Qt::Alignment alignment)
{
    item.alignment = alignment;
    return item;
}

Box& Box::Margins(int left, int top, int right, int bottom)
{
    m_margins = {left, top, right, bottom};
    return *this;
}

Box& Box::Spacing(int pixels)
{
    m_spacing = pixels;
    return *this;
}

Box& Box::Add(const Item& item)
{
    m_items.push_back(item);
    return *this;
}

QBoxLayout* Box::ToLayout() const
{
    auto* box = new QBoxLayout(m_direction);
    box->setContentsMargins(m_margins);
    box->setSpacing(m_spacing);
    for (const Item& item : m_items) {
        if (item.widget) {
            box->addWidget(item.widget, item.stretch, item.alignment);
        } else if (item.layout) {
            box->addLayout(item.layout, item.stretch);
            box->setAlignment(item.layout, item.alignment);
        } else if (item.stretch > 0) {
            box->addStretch(item.stretch);
        } else if (item.space > 0) {
            box->addSpacing(item.space);
        }
    }
    return box;
}

QWidget* Box::ToWidget() const
{
    return Item(*this).ToWidget();
}

QBoxLayout* Box::AttachTo(QWidget* widget) const
{
    QBoxLayout* layout = ToLayout();
    widget->setLayout(layout);
    return layout;
}

QWidget* Card(const Item& content, int padding)
{
    auto* card = new CardFrame;
    if (auto* view = qobject_cast<QAbstractScrollArea*>(content.widget); view && padding == 0)
        view->setFrameShape(QFrame::NoFrame);
    Column{content}.Margins(padding + 1).AttachTo(card);
    return card;
}

QScrollArea* Scrolled(const Item& content, int padding)
{
    const bool fills = content.stretch > 0 || WantsHeight(content);
    QWidget* holder = Column{content, fills ? Item() : Stretch()}.Margins(padding).Spacing(0).ToWidget();
    auto* area = new FittingScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(holder);
    area->viewport()->setAutoFillBackground(false);
    holder->setAutoFillBackground(false);
    return area;
}

QSplitter* Split(const Item& first, const Item& second, int firstSize, Qt::Orientation orientation)
{
    auto* splitter = new QSplitter(orientation);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(first.ToWidget());
    splitter->addWidget(second.ToWidget());
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({firstSize, 1});
    return splitter;
}

QTabWidget* Tabs(const QString& name, std::initializer_list<Tab> tabs)
{
    auto* widget = Named(name, new ScrollingTabWidget);
    for (const Tab& tab : tabs)
        widget->addTab(tab.content.ToWidget(), QString(tab.title).replace('&', "&&"));
    return widget;
}

void ClearLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QLayout* inner = item->layout())
            ClearLayout(inner);
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

} // namespace korvane::ui
