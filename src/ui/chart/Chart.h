#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

namespace korvane::chart {

/// The kinds of series a chart can show. Bars run across, columns upwards; pie and doughnut ignore the axes.
enum class SeriesKind { Area, Line, Column, Bar, Spline, SplineArea, StackingColumn, StackingBar, Pie, Doughnut };

/// One series: a value for each category of its chart.
struct Series
{
    SeriesKind kind = SeriesKind::Column;
    QString label;
    std::vector<double> values;
    /// Invalid: the palette's next colour.
    QColor color = {};
};

/// The value axis; without a range the chart fits it to the values.
struct ValueAxis
{
    QString header;
    std::optional<std::pair<double, double>> range;
    /// 0 lets the chart choose the steps.
    double interval = 0;
};

/// Everything a chart shows.
struct ChartData
{
    QString title;
    QString categoryHeader;
    QStringList categories;
    std::vector<Series> series;
    ValueAxis valueAxis;
    /// One of PaletteNames(); any other name gives the first palette.
    QString palette;
};

/// The names of the palettes, in the order in which they are offered.
const QStringList& PaletteNames();
/// The colours of a palette, empty for an unknown name.
std::vector<QColor> Palette(const QString& name);

/// A chart widget with title, legend and axes. It is the only place that knows the chart library.
QWidget* CreateChart(const ChartData& data, QWidget* parent = nullptr);

} // namespace korvane::chart
