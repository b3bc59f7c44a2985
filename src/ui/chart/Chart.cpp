#include "ui/chart/Chart.h"

#include "core/Format.h"
#include "ui/Theme.h"

#include <QToolTip>
#include <QtCharts>

#include <cmath>

namespace korvane::chart {
namespace {

using Colours = std::vector<QColor>;

// Our own colours, each set calm enough to sit on white beside the accent of the title strip.
const std::vector<std::pair<QString, Colours>>& Palettes()
{
    static const std::vector<std::pair<QString, Colours>> palettes = {
        {"Metro", {"#135995", "#2E9E8F", "#E0A030", "#C8553D", "#7A5BA6", "#5B8C3A", "#D46A9F", "#4A6E8A"}},
        {"AutumnBrights", {"#B5541C", "#D98B2B", "#E8B64C", "#8C3B2A", "#A67C52", "#6B4E2E", "#C9693A", "#E0C07A"}},
        {"FloraHues", {"#6A9A3C", "#D46A8C", "#8E6BB8", "#E3A64A", "#4F8F7A", "#B8477A", "#9CB858", "#5E7FBF"}},
        {"Pineapple", {"#E2B92E", "#9BB83A", "#5E8F2E", "#D9962B", "#B9CC5E", "#3F6E2A", "#E8CF6A", "#7FA85A"}},
        {"TomatoSpectrum", {"#C2352B", "#E0603F", "#F08A5D", "#A82828", "#D94F4F", "#F4A582", "#8C1C1C", "#E87A6A"}},
        {"RedChrome", {"#7A1C1C", "#A52A2A", "#C8453A", "#E06B5E", "#EE978B", "#5C1414"}},
        {"PurpleChrome", {"#4B2A7A", "#6A3FA0", "#8A62C0", "#AD8AD8", "#C9AEE8", "#32195A"}},
        {"BlueChrome", {"#0C3B65", "#135995", "#2F7BBF", "#5C9FD8", "#93C1EA", "#1F4E79"}},
        {"GreenChrome", {"#174F2E", "#1E7B4A", "#3A9A62", "#65B884", "#96D0A9", "#2C6B45"}},
        {"Elite", {"#2B3A4A", "#5B6675", "#8C6A3F", "#3F6E6A", "#7A4A5A", "#A89A6A"}},
        {"SandyBeach", {"#D2AC6E", "#B88C4E", "#6FA3AD", "#4F8C9A", "#DDC08C", "#A87A4A"}},
        {"LightCandy", {"#EE9AB0", "#8ECBE8", "#B5DA86", "#F3C47E", "#BFA3EA", "#8ED9C6"}},
    };
    return palettes;
}

bool IsHorizontal(SeriesKind kind)
{
    return kind == SeriesKind::Bar || kind == SeriesKind::StackingBar;
}

bool IsRound(SeriesKind kind)
{
    return kind == SeriesKind::Pie || kind == SeriesKind::Doughnut;
}

// A smooth curve through the points, so that a spline area looks like its spline.
QList<QPointF> SmoothPoints(const std::vector<double>& values)
{
    QList<QPointF> points;
    const int count = int(values.size());
    for (int i = 0; i < count; ++i) {
        if (i == count - 1) {
            points << QPointF(i, values[i]);
            break;
        }
        const double p0 = values[std::max(i - 1, 0)], p1 = values[i], p2 = values[i + 1];
        const double p3 = values[std::min(i + 2, count - 1)];
        constexpr int Steps = 12;
        for (int step = 0; step < Steps; ++step) {
            const double t = double(step) / Steps;
            const double y = 0.5 * (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                                    (-p0 + 3 * p1 - 3 * p2 + p3) * t * t * t);
            points << QPointF(i + t, y);
        }
    }
    return points;
}

QList<QPointF> Points(const std::vector<double>& values)
{
    QList<QPointF> points;
    for (int i = 0; i < int(values.size()); ++i)
        points << QPointF(i, values[i]);
    return points;
}

/// What a bar, point or slice stands for, with the whole name of its category.
void ShowTip(bool shown, const QString& category, const QString& series, double value)
{
    if (!shown)
        return QToolTip::hideText();
    const QString text = series.isEmpty() || series == category ? category + ": " + FormatNumber(value)
                                                                : category + "\n" + series + ": " + FormatNumber(value);
    QToolTip::showText(QCursor::pos(), Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}

// Longer names are cut at the axis, and cut further where the chart is small; the tooltips give them whole.
constexpr double WidestLabel = 120;

/// The names under (or beside) the bars and points, each at its category. Where they would run into each other, they
/// stand slanted, and where even that is too tight, only every n-th is written. The axis wants distinct texts, so a
/// name that two categories share gets invisible characters of its own.
class CategoryLabels
{
public:
    CategoryLabels(QCategoryAxis* axis, QStringList names, bool alongBottom)
        : m_axis(axis), m_names(std::move(names)), m_alongBottom(alongBottom)
    {}

    void Fit(const QRectF& plotArea, const QSizeF& chart)
    {
        const int count = int(m_names.size());
        if (count == 0 || plotArea.isEmpty())
            return;
        const QFontMetricsF metrics(m_axis->labelsFont());
        const double room = (m_alongBottom ? plotArea.width() : plotArea.height()) / count;
        const double line = metrics.height() + 2;
        // The names may take a fifth of the chart's height below it, or a quarter of its width beside it; beyond that
        // the chart no longer makes room for them, and they run into the axis title. Slanted names may take a third of
        // the height, and reach only so far down as their length and height make on the diagonal: so the names of the
        // order states stay whole on a dashboard's tile, and the bars keep the larger part of the height.
        double widest = m_alongBottom ? chart.height() / 5 : chart.width() / 4;
        const auto longest =
            std::ranges::max(m_names, {}, [&](const QString& name) { return metrics.horizontalAdvance(name); });
        if (m_alongBottom && metrics.horizontalAdvance(longest) + theme::Gap > room)
            widest = chart.height() / 3 * M_SQRT2 - line;
        widest = std::clamp(widest, 40.0, WidestLabel);
        QStringList cut;
        QHash<QString, int> cutCount;
        for (const QString& name : m_names)
            ++cutCount[cut.emplace_back(metrics.elidedText(name, Qt::ElideRight, widest))];
        std::vector<double> widths;
        for (int i = 0; i < count; ++i) {
            // Names that are cut alike, such as colleagues of one surname, keep their ends, which tell them apart.
            if (cut[i] != m_names[i] && cutCount.value(cut[i]) > 1)
                cut[i] = metrics.elidedText(m_names[i], Qt::ElideMiddle, widest);
            widths.push_back(metrics.horizontalAdvance(cut[i]));
        }
        int angle = 0;
        int step = 1;
        if (!m_alongBottom) {
            step = int(std::ceil(line / room));
        } else if (std::ranges::max(widths) + theme::Gap > room) {
            // Slanted names read apart when a gap lies between their lines.
            angle = -45;
            step = int(std::ceil((line + theme::Gap) * M_SQRT2 / room));
        }
        QStringList shown;
        QSet<QString> taken;
        for (int i = 0; i < count; i += step) {
            QString text = cut[i];
            while (taken.contains(text))
                text += QChar(0x200B);
            taken.insert(text);
            shown << text;
        }
        if (m_axis->labelsAngle() != angle)
            m_axis->setLabelsAngle(angle);
        if (m_axis->categoriesLabels() == shown && m_step == step)
            return;
        m_step = step;
        for (const QString& label : m_axis->categoriesLabels())
            m_axis->remove(label);
        for (int i = 0; i < int(shown.size()); ++i)
            m_axis->append(shown[i], i * step);
        m_axis->setRange(-0.5, count - 0.5);
    }

    /// Widens (or heightens) the view where its categories have less room than their names need side by side, so
    /// that the scroller around it scrolls along them and every bar keeps its name.
    void MakeRoom(QWidget* view, const QRectF& plotArea) const
    {
        const int count = int(m_names.size());
        if (count == 0 || plotArea.isEmpty())
            return;
        const QFontMetricsF metrics(m_axis->labelsFont());
        const double line = metrics.height() + 2;
        // The chart hides a level name that touches its neighbour's box, which is a little higher than its line.
        double least = line + theme::Gap / 2.0;
        if (m_alongBottom) {
            double widest = 0;
            for (const QString& name : m_names)
                widest = std::max(widest, metrics.horizontalAdvance(metrics.elidedText(name, Qt::ElideRight, 40)));
            least = std::min((line + theme::Gap) * M_SQRT2, widest + theme::Gap);
        }
        const double along = m_alongBottom ? plotArea.width() : plotArea.height();
        const double missing = count * least - along;
        if (missing <= 0)
            return;
        if (m_alongBottom)
            view->setMinimumWidth(view->width() + int(std::ceil(missing)) + 1);
        else
            view->setMinimumHeight(view->height() + int(std::ceil(missing)) + 1);
    }

private:
    QCategoryAxis* m_axis;
    QStringList m_names;
    int m_step = 0;
    bool m_alongBottom;
};

class Builder
{
public:
    Builder(const ChartData& data, QChart* chart) : m_data(data), m_chart(chart)
    {
        m_colours = Palette(data.palette);
        if (m_colours.empty())
            m_colours = Palettes().front().second;
    }

    /// The category axes, whose names are fitted to the room that the chart gets.
    std::vector<CategoryLabels> Build()
    {
        for (const Series& series : m_data.series)
            Add(series);
        AttachAxes();
        ArrangePies();
        return std::move(m_labels);
    }

private:
    QColor NextColour(const Series& series)
    {
        const QColor colour = m_colours[m_used++ % m_colours.size()];
        return series.color.isValid() ? series.color : colour;
    }

    void Add(const Series& series)
    {
        const QColor colour = NextColour(series);
        switch (series.kind) {
        case SeriesKind::Column:
        case SeriesKind::Bar:
        case SeriesKind::StackingColumn:
        case SeriesKind::StackingBar: {
            auto* set = new QBarSet(series.label);
            for (const double value : series.values)
                *set << value;
            set->setColor(colour);
            set->setBorderColor(colour);
            BarsOf(series.kind)->append(set);
            return;
        }
        case SeriesKind::Line:
        case SeriesKind::Spline: {
            QLineSeries* line = series.kind == SeriesKind::Spline ? new QSplineSeries : new QLineSeries;
            line->append(Points(series.values));
            line->setName(series.label);
            line->setPen(QPen(colour, 2.5));
            ConnectTip(line, series);
            Place(line, false);
            return;
        }
        case SeriesKind::Area:
        case SeriesKind::SplineArea: {
            auto* upper = new QLineSeries;
            upper->append(series.kind == SeriesKind::SplineArea ? SmoothPoints(series.values) : Points(series.values));
            auto* area = new QAreaSeries(upper);
            upper->setParent(area);
            area->setName(series.label);
            QColor fill = colour;
            fill.setAlpha(150);
            area->setBrush(fill);
            area->setPen(QPen(colour, 2));
            ConnectTip(area, series);
            Place(area, false);
            return;
        }
        case SeriesKind::Pie:
        case SeriesKind::Doughnut: {
            auto* pie = new QPieSeries;
            pie->setName(series.label);
            if (series.kind == SeriesKind::Doughnut)
                pie->setHoleSize(0.45);
            pie->setPieSize(0.8);
            for (int i = 0; i < int(series.values.size()); ++i) {
                QPieSlice* slice = pie->append(CategoryAt(i), series.values[i]);
                slice->setColor(series.color.isValid() ? series.color : m_colours[i % m_colours.size()]);
                slice->setBorderColor(theme::Surface);
                QObject::connect(slice, &QPieSlice::hovered, slice, [slice, label = series.label](bool shown) {
                    ShowTip(shown, slice->label(), label, slice->value());
                });
            }
            m_chart->addSeries(pie);
            m_pies << pie;
            return;
        }
        }
    }

    template <class XySeries>
    void ConnectTip(XySeries* drawn, const Series& series)
    {
        QObject::connect(
            drawn, &XySeries::hovered, drawn,
            [label = series.label, values = series.values, names = CategoryNames()](const QPointF& point, bool shown) {
                const int index = std::clamp(int(std::lround(point.x())), 0, int(values.size()) - 1);
                if (!values.empty())
                    ShowTip(shown, names.value(index), label, values[index]);
            });
    }

    QString CategoryAt(int index) const
    {
        return index < m_data.categories.size() ? m_data.categories[index] : QString::number(index + 1);
    }

    QAbstractBarSeries* BarsOf(SeriesKind kind)
    {
        QAbstractBarSeries*& bars = m_bars[int(kind)];
        if (!bars) {
            switch (kind) {
            case SeriesKind::Bar:
                bars = new QHorizontalBarSeries;
                break;
            case SeriesKind::StackingColumn:
                bars = new QStackedBarSeries;
                break;
            case SeriesKind::StackingBar:
                bars = new QHorizontalStackedBarSeries;
                break;
            default:
                bars = new QBarSeries;
            }
            Place(bars, IsHorizontal(kind));
            QObject::connect(bars, &QAbstractBarSeries::hovered, bars,
                             [names = CategoryNames()](bool shown, int index, QBarSet* set) {
                                 ShowTip(shown, names.value(index), set->label(), set->at(index));
                             });
        }
        return bars;
    }

    void Place(QAbstractSeries* series, bool horizontal)
    {
        m_chart->addSeries(series);
        (horizontal ? m_horizontal : m_vertical) << series;
    }

    QValueAxis* MakeValueAxis() const
    {
        auto* axis = new QValueAxis;
        axis->setTitleText(m_data.valueAxis.header);
        axis->setLabelFormat("%.10g");
        if (m_data.valueAxis.range) {
            axis->setRange(m_data.valueAxis.range->first, m_data.valueAxis.range->second);
        } else {
            double low = 0, high = 0;
            std::map<std::pair<int, int>, double> stacks; // by kind and category
            for (const Series& series : m_data.series) {
                if (IsRound(series.kind))
                    continue;
                const bool stacked =
                    series.kind == SeriesKind::StackingColumn || series.kind == SeriesKind::StackingBar;
                for (int i = 0; i < int(series.values.size()); ++i) {
                    const double value =
                        stacked ? (stacks[{int(series.kind), i}] += series.values[i]) : series.values[i];
                    low = std::min(low, value);
                    high = std::max(high, value);
                }
            }
            high *= 1.05;
            axis->setRange(low, high > low ? high : low + 1);
            axis->applyNiceNumbers();
        }
        if (m_data.valueAxis.interval > 0) {
            axis->setTickType(QValueAxis::TicksDynamic);
            axis->setTickAnchor(axis->min());
            axis->setTickInterval(m_data.valueAxis.interval);
        }
        return axis;
    }

    QStringList CategoryNames() const
    {
        int count = int(m_data.categories.size());
        for (const Series& series : m_data.series)
            count = std::max(count, int(series.values.size()));
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << CategoryAt(i);
        return names;
    }

    QCategoryAxis* MakeCategoryAxis(bool alongBottom)
    {
        auto* axis = new QCategoryAxis;
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axis->setStartValue(-0.5);
        axis->setTitleText(m_data.categoryHeader);
        axis->setLabelsFont(theme::SmallFont());
        m_labels.emplace_back(axis, CategoryNames(), alongBottom);
        // Until the chart has its size, every name stands, distinct.
        m_labels.back().Fit(QRectF(0, 0, 1e6, 1e6), QSizeF(1e6, 1e6));
        return axis;
    }

    // Several round series stand side by side, and the legend names the categories once.
    void ArrangePies()
    {
        const int count = int(m_pies.size());
        for (int i = 0; i < count; ++i) {
            m_pies[i]->setHorizontalPosition((i + 0.5) / count);
            m_pies[i]->setPieSize(std::min(0.8, 0.9 / count));
            if (i > 0) {
                for (QLegendMarker* marker : m_chart->legend()->markers(m_pies[i]))
                    marker->setVisible(false);
            }
        }
    }

    void AttachAxes()
    {
        const auto attach = [&](const QList<QAbstractSeries*>& series, Qt::Alignment categorySide,
                                Qt::Alignment valueSide) {
            if (series.isEmpty())
                return;
            QCategoryAxis* categories = MakeCategoryAxis(categorySide == Qt::AlignBottom);
            QAbstractAxis* values = MakeValueAxis();
            for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(categories), values}) {
                axis->setLabelsFont(theme::SmallFont());
                axis->setTitleFont(theme::SmallFont());
                axis->setLabelsColor(theme::TextSecondary);
                axis->setTitleBrush(theme::TextSecondary);
                axis->setGridLineColor(theme::RowLine);
                axis->setLinePenColor(theme::Hairline);
                axis->setTruncateLabels(false);
            }
            // A line between the categories would run through the bars.
            categories->setGridLineVisible(false);
            // Names down the side read from the top, as a list does.
            categories->setReverse(categorySide == Qt::AlignLeft);
            m_chart->addAxis(categories, categorySide);
            m_chart->addAxis(values, valueSide);
            for (QAbstractSeries* one : series) {
                one->attachAxis(categories);
                one->attachAxis(values);
            }
            // Each category has its width, the first and the last ones too, whatever the series made of the range.
            categories->setRange(-0.5, CategoryNames().size() - 0.5);
        };
        attach(m_vertical, Qt::AlignBottom, Qt::AlignLeft);
        attach(m_horizontal, Qt::AlignLeft, Qt::AlignBottom);
    }

    const ChartData& m_data;
    QChart* m_chart;
    Colours m_colours;
    std::size_t m_used = 0;
    std::map<int, QAbstractBarSeries*> m_bars;
    QList<QAbstractSeries*> m_vertical, m_horizontal;
    QList<QPieSeries*> m_pies;
    std::vector<CategoryLabels> m_labels;
};

/// A chart with more categories than its tile can name side by side scrolls along them instead, so that every bar
/// that is shown has its name and is no thinner than a name.
QWidget* Scrolled(QChartView* view, const ChartData& data, QWidget* parent)
{
    if (data.series.empty() || std::ranges::all_of(data.series, [](const Series& one) { return IsRound(one.kind); })) {
        view->setParent(parent);
        return view;
    }
    auto* scroller = new QScrollArea(parent);
    scroller->setObjectName("chartScroller");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setMinimumSize(view->minimumSize());
    const bool alongBottom = std::ranges::any_of(
        data.series, [](const Series& one) { return !IsRound(one.kind) && !IsHorizontal(one.kind); });
    scroller->setVerticalScrollBarPolicy(alongBottom ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    scroller->setHorizontalScrollBarPolicy(alongBottom ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    scroller->setWidget(view);
    return scroller;
}

} // namespace

const QStringList& PaletteNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const auto& [name, colours] : Palettes())
            list << name;
        return list;
    }();
    return names;
}

std::vector<QColor> Palette(const QString& name)
{
    for (const auto& [paletteName, colours] : Palettes()) {
        if (paletteName == name)
            return colours;
    }
    return {};
}

QWidget* CreateChart(const ChartData& data, QWidget* parent)
{
    auto* chart = new QChart;
    chart->setTitle(data.title);
    chart->setTitleFont(theme::StrongFont());
    chart->setTitleBrush(theme::Text);
    chart->setBackgroundBrush(theme::Surface);
    chart->setBackgroundRoundness(theme::CardRadius);
    chart->setMargins(QMargins(theme::Gap, theme::Gap, theme::Gap, theme::Gap));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(theme::SmallFont());
    chart->legend()->setLabelColor(theme::TextSecondary);
    chart->legend()->setShowToolTips(true);
    auto labels = std::make_shared<std::vector<CategoryLabels>>(Builder(data, chart).Build());
    auto* view = new QChartView(chart);
    // After the layout that gave the chart its size, so that the chart lays itself out again around the new names.
    QObject::connect(
        chart, &QChart::plotAreaChanged, chart,
        [labels, chart, view] {
            for (CategoryLabels& axis : *labels) {
                axis.MakeRoom(view, chart->plotArea());
                axis.Fit(chart->plotArea(), chart->size());
            }
            // The axes measure their names anew only in a fresh layout.
            chart->layout()->invalidate();
        },
        Qt::QueuedConnection);
    // A pie names its categories in the legend, which has more room beside it.
    if (!data.series.empty() && std::ranges::all_of(data.series, [](const Series& one) { return IsRound(one.kind); }))
        chart->legend()->setAlignment(Qt::AlignRight);

    view->setObjectName("chart");
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(240, 180);
    view->setAccessibleName(data.title);
    return Scrolled(view, data, parent);
}

} // namespace korvane::chart
