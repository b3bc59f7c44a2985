#pragma once

#include "ui/scheduler/Schedule.h"

#include <QRect>

namespace korvane {

/// Where everything of a schedule lies, in the coordinates of the scrolled area. It needs no widget.
struct ScheduleLayout
{
    struct Cell
    {
        QRect rect;
        QString text;
        bool isToday = false;
        bool isMuted = false;
    };

    /// An appointment, or the piece of it that falls on one day.
    struct Tile
    {
        QRect rect;
        size_t appointment = 0;
    };

    /// The header stays at the top and the gutter at the left while the rest scrolls.
    static QMargins Frame(const Schedule& schedule);
    /// Fills the room inside the frame, and exceeds it where it would get cramped.
    static ScheduleLayout Arrange(const Schedule& schedule, QSize room);

    QSize size;
    std::vector<Cell> header;
    std::vector<Cell> gutter;
    std::vector<Cell> cells;
    std::vector<QLine> hourLines;
    std::vector<Tile> tiles;
};

} // namespace korvane
