/*
 * Advances an angle by timer while shown and draws an arc at that angle over a full ring.
 */
#include "ui/Spinner.h"

#include "ui/Theme.h"

#include <QPainter>

namespace korvane {

Spinner::Spinner(int size)
{
    setFixedSize(size, size);
    setAccessibleName("Bitte warten");
}

void Spinner::showEvent(QShowEvent*)
{
    // At 12 degrees every 33 ms, a turn takes 30 ticks, about a second.
    m_timer.start(33, this);
}

void Spinner::hideEvent(QHideEvent*)
{
    m_timer.stop();
}

void Spinner::timerEvent(QTimerEvent*)
{
    m_angle = (m_angle + 12) % 360;
    update();
}

void Spinner::paintEvent(QPaintEvent*)
{
    constexpr int UnitsPerDegree = 16;
    const qreal stroke = std::max(2.0, width() / 10.0);
    const QRectF ring = QRectF(rect()).adjusted(stroke, stroke, -stroke, -stroke);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme::Selection, stroke));
    painter.drawEllipse(ring);
    painter.setPen(QPen(theme::Accent, stroke, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles counter-clockwise in sixteenths of a degree, so the minus sign turns
    // the ring clockwise.
    painter.drawArc(ring, -m_angle * UnitsPerDegree, 100 * UnitsPerDegree);
}

} // namespace korvane
