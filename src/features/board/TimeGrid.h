#pragma once

#include "features/board/BoardData.h"
#include "features/board/TimeScale.h"

#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace korvane::board {

/// A text of the board's header row. The upper half names weeks, or months where the columns are too narrow to name
/// each day; the lower half names the days, or then the weeks with the date they begin on.
struct HeaderLabel
{
    /// From the left edge of the first column and the top of the header.
    QRectF area;
    QString text;
    /// The first day that it names.
    LocalTime date;
    bool strong = false;
    /// A day of its own, coloured as weekends and today are.
    bool isDay = false;
    /// In the smaller font of the narrowest weeks.
    bool small = false;
    /// Says in the caption column, left of the days, what the numbers of a line are.
    bool legend = false;
};

/// The labels over the columns of `scale`, each `columnWidth` wide, in a header `height` high: per group of columns
/// the longest form that fits, the same for every day of a period.
std::vector<HeaderLabel> HeaderLabels(const TimeScale& scale, double columnWidth, int height);

/// Paints the labels and the week and day separators from `left` on.
void PaintTimeHeader(QPainter& painter, const TimeScale& scale, double left, double columnWidth, int height);

/// Paints the day columns of an employee's row from `left` on: weekend, holiday and reservation shading, the day and
/// week separators and, for shorter periods, the hour ticks and the working times.
void PaintDayColumns(QPainter& painter, const TimeScale& scale, double left, double columnWidth, int top,
                     const RowData& data);

} // namespace korvane::board
