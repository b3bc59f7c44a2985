/*
 * Keeps a label to one line that a layout may squeeze to no width at all, paints it through
 * ui::PaintText and offers the whole text as a tooltip when it does not fit.
 */
#include "ui/ElidedLabel.h"

#include "ui/Painting.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace korvane {

ElidedLabel::ElidedLabel(const QString& text)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {0, fontMetrics().height()};
}

bool ElidedLabel::event(QEvent* event)
{
    // A tooltip set by the caller wins over the full text.
    if (event->type() != QEvent::ToolTip || !toolTip().isEmpty() || sizeHint().width() <= width())
        return QLabel::event(event);
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
    return true;
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ui::PaintText(painter, contentsRect(), text(), font(), palette().color(foregroundRole()), alignment());
}

} // namespace korvane
