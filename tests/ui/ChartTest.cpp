#include "ui/chart/Chart.h"
#include "support/Driving.h"

#include <QtCharts>

namespace korvane {
namespace {

using chart::SeriesKind;

chart::ChartData Sample(SeriesKind kind, const QString& palette = "Metro")
{
    return {.title = "Aufträge je Status",
            .categoryHeader = "Status",
            .categories = {"offen", "geplant", "erledigt", "storniert"},
            .series = {{kind, "Anzahl", {12, 7.5, 20, 3}}, {kind, "Stunden", {8, 11, 14, 2}}},
            .valueAxis = {.header = "Anzahl"},
            .palette = palette};
}

QChart* ChartOf(QWidget* widget)
{
    return static_cast<QChartView*>(widget)->chart();
}

TEST(Chart, DrawsEveryKindOnTheAxesItNeeds)
{
    const std::vector<std::tuple<SeriesKind, QString, bool>> kinds = {
        {SeriesKind::Area, "Area", true},
        {SeriesKind::Line, "Line", true},
        {SeriesKind::Column, "Column", true},
        {SeriesKind::Bar, "Bar", true},
        {SeriesKind::Spline, "Spline", true},
        {SeriesKind::SplineArea, "SplineArea", true},
        {SeriesKind::StackingColumn, "StackingColumn", true},
        {SeriesKind::StackingBar, "StackingBar", true},
        {SeriesKind::Pie, "Pie", false},
        {SeriesKind::Doughnut, "Doughnut", false}};
    for (const auto& [kind, name, hasAxes] : kinds) {
        SCOPED_TRACE(name.toStdString());
        QWidget* widget = chart::CreateChart(Sample(kind));
        const TestWindow window(widget, {560, 380});
        QChart* drawn = ChartOf(widget);
        EXPECT_EQ(drawn->title(), "Aufträge je Status");
        EXPECT_EQ(drawn->axes().isEmpty(), !hasAxes);
        EXPECT_TRUE(drawn->legend()->isVisible());
        SaveScreenshot(widget, "chart-" + name);
    }
}

TEST(Chart, ColumnsOfOneKindShareOneBarSeries)
{
    QWidget* widget = chart::CreateChart(Sample(SeriesKind::Column));
    QChart* drawn = ChartOf(widget);
    ASSERT_EQ(drawn->series().size(), 1);
    auto* bars = static_cast<QBarSeries*>(drawn->series().front());
    ASSERT_EQ(bars->count(), 2);
    EXPECT_EQ(bars->barSets()[1]->label(), "Stunden");
    EXPECT_EQ(bars->barSets()[0]->at(1), 7.5);
    EXPECT_EQ(bars->barSets()[0]->color(), chart::Palette("Metro")[0]);
    delete widget;
}

TEST(Chart, HonoursRangeIntervalPaletteAndOwnColour)
{
    chart::ChartData data = Sample(SeriesKind::Line, "GreenChrome");
    data.valueAxis = {.header = "Stunden", .range = std::pair(0.0, 100.0), .interval = 25};
    data.series[1].color = QColor("#FF8800");
    QWidget* widget = chart::CreateChart(data);
    QChart* drawn = ChartOf(widget);
    auto* values = static_cast<QValueAxis*>(drawn->axes(Qt::Vertical).front());
    EXPECT_EQ(values->min(), 0);
    EXPECT_EQ(values->max(), 100);
    EXPECT_EQ(values->tickInterval(), 25);
    EXPECT_EQ(values->titleText(), "Stunden");
    EXPECT_EQ(static_cast<QLineSeries*>(drawn->series()[0])->pen().color(), chart::Palette("GreenChrome")[0]);
    EXPECT_EQ(static_cast<QLineSeries*>(drawn->series()[1])->pen().color(), QColor("#FF8800"));
    delete widget;

    EXPECT_EQ(chart::PaletteNames().size(), 12);
    EXPECT_TRUE(chart::Palette("metro").empty());
    QWidget* fallback = chart::CreateChart(Sample(SeriesKind::Pie, "metro"));
    auto* pie = static_cast<QPieSeries*>(ChartOf(fallback)->series().front());
    EXPECT_EQ(pie->slices()[0]->color(), chart::Palette("Metro")[0]);
    EXPECT_EQ(pie->slices()[2]->label(), "erledigt");
    delete fallback;
}

} // namespace
} // namespace korvane
