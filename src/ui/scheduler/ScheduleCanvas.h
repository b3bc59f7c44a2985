#pragma once

#include "ui/scheduler/ScheduleLayout.h"

#include <QAbstractScrollArea>

namespace korvane {

/// Scrolls and paints the visible part of a scheduler's layout.
class ScheduleCanvas : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit ScheduleCanvas(const Schedule& schedule);

    /// Call it after every change of the schedule.
    void Arrange();
    /// Scrolls to the start of the working day. It holds until the canvas is painted, so that it survives resizes.
    void ScrollToMorning();

protected:
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint Offset() const;
    QRect Body() const;
    QString ToolTipAt(QPoint point) const;
    void PaintBody(QPainter& painter) const;
    void PaintFrame(QPainter& painter) const;

    const Schedule& m_schedule;
    ScheduleLayout m_layout;
    bool m_wantsMorning = true;
};

} // namespace korvane
