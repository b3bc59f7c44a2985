/*
 * Draws the mark, an icon on an accent box, through PaintMark alone, both for the window icon and
 * for a fixed-size widget.
 */
#include "ui/Brand.h"

#include "ui/Icons.h"
#include "ui/Painting.h"

#include <QPainter>
#include <QWidget>

namespace korvane::ui {
namespace {

void PaintMark(QPaintDevice* device, const QRectF& rect)
{
    // At a width of 128 the inset is 25.6, which leaves the icon 76.8.
    const qreal inset = rect.width() / 5;
    QPainter painter(device);
    PaintBox(painter, rect, theme::Accent, Qt::transparent, rect.width() / 4.5);
    PaintIcon(painter, rect.adjusted(inset, inset, -inset, -inset), "route", theme::OnAccent);
}

class MarkView : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override { PaintMark(this, rect()); }
};

} // namespace

QIcon BrandIcon()
{
    QPixmap pixmap(128, 128);
    // A new pixmap holds undefined pixels; what the box leaves uncovered must be see-through.
    pixmap.fill(Qt::transparent);
    PaintMark(&pixmap, pixmap.rect());
    return pixmap;
}

QWidget* BrandMark(int size)
{
    auto* view = new MarkView;
    view->setFixedSize(size, size);
    return view;
}

} // namespace korvane::ui
