/*
 * Builds charts through chart::CreateChart and checks the Qt Charts objects and scene items that
 * come out. Sample supplies the small data set, ViewOf and ChartOf reach the chart inside the
 * returned widget, and DrawnLabels collects the category names as they were really placed. Tests
 * of the chart's structure read series and axes directly, while tests of placement first show the
 * widget in a window and let it settle.
 */
#include "ui/chart/Chart.h"
#include "support/Driving.h"

#include <QToolTip>
#include <QtCharts>

namespace korvane {
namespace {

using chart::SeriesKind;

// Two series of the same kind over four categories. The tests count on this order: "Anzahl" comes
// first, "Stunden" second, and "geplant" has the one broken value, 7.5.
chart::ChartData Sample(SeriesKind kind, const QString& palette = "Metro")
{
    return {.title = "Aufträge je Status",
            .categoryHeader = "Status",
            .categories = {"offen", "geplant", "erledigt", "storniert"},
            .series = {{kind, "Anzahl", {12, 7.5, 20, 3}}, {kind, "Stunden", {8, 11, 14, 2}}},
            .valueAxis = {.header = "Anzahl"},
            .palette = palette};
}

/// The chart's view, also where it lies in a scroller.
QChartView* ViewOf(QWidget* widget)
{
    // CreateChart may return the view itself or a scroll area around it, so the widget is tried
    // first and then its descendants.
    if (auto* view = qobject_cast<QChartView*>(widget))
        return view;
    return widget->findChild<QChartView*>();
}

QChart* ChartOf(QWidget* widget)
{
    // Needs a widget that holds a chart, as a missing view would be a null pointer here.
    return ViewOf(widget)->chart();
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
        // Puts the kind's name into each failure message of this round.
        SCOPED_TRACE(name.toStdString());
        QWidget* widget = chart::CreateChart(Sample(kind));
        const TestWindow window(widget, {560, 380});
        QChart* drawn = ChartOf(widget);
        EXPECT_EQ(drawn->title(), "Aufträge je Status");
        // Pie and doughnut must have no axes at all, the other kinds at least one.
        EXPECT_EQ(drawn->axes().isEmpty(), !hasAxes);
        EXPECT_TRUE(drawn->legend()->isVisible());
        SaveScreenshot(widget, "chart-" + name);
    }
}

TEST(Chart, ColumnsOfOneKindShareOneBarSeries)
{
    QWidget* widget = chart::CreateChart(Sample(SeriesKind::Column));
    QChart* drawn = ChartOf(widget);
    // Two data series of kind Column must become one QBarSeries with a bar set for each. The
    // assertion ends the test before front() could be called on an empty list.
    ASSERT_EQ(drawn->series().size(), 1);
    auto* bars = static_cast<QBarSeries*>(drawn->series().front());
    ASSERT_EQ(bars->count(), 2);
    EXPECT_EQ(bars->barSets()[1]->label(), "Stunden");
    // Set 0 is "Anzahl" and index 1 is "geplant", hence 7.5.
    EXPECT_EQ(bars->barSets()[0]->at(1), 7.5);
    EXPECT_EQ(bars->barSets()[0]->color(), chart::Palette("Metro")[0]);
    // This widget was not given to a TestWindow, so the test deletes it itself.
    delete widget;
}

TEST(Chart, HonoursRangeIntervalPaletteAndOwnColour)
{
    chart::ChartData data = Sample(SeriesKind::Line, "GreenChrome");
    // The data lies between 2 and 20, so limits of 0 and 100 can only come from the given range.
    // An interval of 25 divides it into four steps.
    data.valueAxis = {.header = "Stunden", .range = std::pair(0.0, 100.0), .interval = 25};
    data.series[1].color = QColor("#FF8800");
    QWidget* widget = chart::CreateChart(data);
    QChart* drawn = ChartOf(widget);
    auto* values = static_cast<QValueAxis*>(drawn->axes(Qt::Vertical).front());
    EXPECT_EQ(values->min(), 0);
    EXPECT_EQ(values->max(), 100);
    EXPECT_EQ(values->tickInterval(), 25);
    EXPECT_EQ(values->titleText(), "Stunden");
    // The first series has no colour of its own and takes the palette's first. The second must
    // show its own colour instead of the palette's.
    EXPECT_EQ(static_cast<QLineSeries*>(drawn->series()[0])->pen().color(), chart::Palette("GreenChrome")[0]);
    EXPECT_EQ(static_cast<QLineSeries*>(drawn->series()[1])->pen().color(), QColor("#FF8800"));
    delete widget;

    EXPECT_EQ(chart::PaletteNames().size(), 12);
    // Palette names are case-sensitive: "metro" is unknown and yields no colours. A chart asking
    // for it must still be drawn, with those of "Metro".
    EXPECT_TRUE(chart::Palette("metro").empty());
    QWidget* fallback = chart::CreateChart(Sample(SeriesKind::Pie, "metro"));
    auto* pie = static_cast<QPieSeries*>(ChartOf(fallback)->series().front());
    EXPECT_EQ(pie->slices()[0]->color(), chart::Palette("Metro")[0]);
    EXPECT_EQ(pie->slices()[2]->label(), "erledigt");
    delete fallback;
}

// Names under or beside the axis, as drawn, with the angle at which they stand.
std::vector<QPolygonF> DrawnLabels(QWidget* widget, QStringList* texts = nullptr)
{
    QChartView* view = ViewOf(widget);
    std::vector<QPolygonF> shapes;
    for (QGraphicsItem* item : view->scene()->items()) {
        // Axis names are text items that belong to a parent item. Hidden texts and those directly
        // in the scene are passed over.
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->parentItem() == nullptr)
            continue;
        // U+200B is a zero-width space. It is taken out so that a name can be compared with the
        // category it stands for.
        const QString plain = text->toPlainText().remove(QChar(0x200B));
        // Leaves out titles and the numbers on the value axis by their wording. Categories in
        // these tests therefore must not start with a digit or with "Aufträge".
        if (plain.isEmpty() || plain.startsWith("Aufträge") || plain == "Mitarbeiter" || plain.front().isDigit())
            continue;
        // The polygon keeps the item's rotation, where an upright rectangle around a slanted name
        // would cover its neighbours as well. One pixel less on each side lets names touch. Shapes
        // and texts share their index.
        shapes.push_back(text->mapToScene(text->boundingRect().adjusted(1, 1, -1, -1)));
        if (texts)
            *texts << plain;
    }
    return shapes;
}

TEST(Chart, BarsAlongTheSideNameTheirCategoriesFromTheTopDown)
{
    for (const SeriesKind kind : {SeriesKind::Bar, SeriesKind::StackingBar, SeriesKind::Column}) {
        QWidget* widget = chart::CreateChart(Sample(kind));
        const TestWindow window(widget, {560, 380});
        // Positions are read only once the layout has come to rest.
        SettleWidgets();
        QStringList texts;
        const std::vector<QPolygonF> labels = DrawnLabels(widget, &texts);
        // The middle of a name as drawn. For a missing name it notes a failure and returns the
        // origin, so that labels is not read at index -1.
        const auto at = [&](const QString& text) {
            const qsizetype index = texts.indexOf(text);
            EXPECT_GE(index, 0) << text.toStdString();
            return index < 0 ? QPointF() : labels[std::size_t(index)].boundingRect().center();
        };
        // Columns run from left to right. For both kinds of bar the first category must be on top,
        // which is the smaller y, since y grows downwards in the scene.
        if (kind == SeriesKind::Column)
            EXPECT_LT(at("offen").x(), at("storniert").x());
        else
            EXPECT_LT(at("offen").y(), at("storniert").y());
    }
}

TEST(Chart, TheNamesAtTheAxisNeverRunIntoEachOtherAndEveryBarHasItsOwnWithTheTooltipGivingItWhole)
{
    const QStringList states = {
        "Neu",     "eingeplant",    "erhalten", "akzeptiert", "in Bearbeitung", "zurückgeschickt", "verarbeitet",
        "Anfahrt", "neu einplanen", "pending",  "Fehler",     "Anfrage",        "Angebot"};
    QStringList technicians;
    const QStringList surnames = {"Boomgaarden", "Claußen", "Dreyer", "Freese", "Jankowski", "Lübbers", "Segelken"};
    // The surnames repeat every seven entries, so only the number at the end makes a name unique:
    // entries 0 and 7 are "Boomgaarden-Oberhausen, Hauke 1" and "Boomgaarden-Oberhausen, Hauke 8".
    for (int i = 0; i < 200; ++i)
        technicians << QString("%1-Oberhausen, Hauke %2").arg(surnames[i % surnames.size()]).arg(i + 1);
    // The same checks run over few and many names, narrow and wide windows, and both directions of
    // the axis.
    for (const auto& [name, kind, categories, size] :
         {std::tuple{"few", SeriesKind::Column, states.mid(0, 4), QSize(560, 300)},
          std::tuple{"states", SeriesKind::Column, states, QSize(560, 300)},
          std::tuple{"states-wide", SeriesKind::Column, states, QSize(900, 300)},
          std::tuple{"technicians", SeriesKind::Column, technicians, QSize(700, 340)},
          std::tuple{"technicians-line", SeriesKind::Line, technicians, QSize(700, 340)},
          std::tuple{"technicians-bars", SeriesKind::Bar, technicians, QSize(500, 600)}}) {
        SCOPED_TRACE(name);
        std::vector<double> values;
        for (int i = 0; i < categories.size(); ++i)
            values.push_back(10 + i % 7);
        QWidget* widget = chart::CreateChart({.title = "Aufträge",
                                              .categoryHeader = "Mitarbeiter",
                                              .categories = categories,
                                              .series = {{kind, "Aufträge", values}},
                                              .valueAxis = {.header = "Aufträge"}});
        const TestWindow window(widget, size);
        SettleWidgets();
        SaveScreenshot(widget, QString("chart-names-") + name);
        QStringList texts;
        const std::vector<QPolygonF> labels = DrawnLabels(widget, &texts);
        ASSERT_FALSE(labels.empty());
        // With four categories exactly four names must be left, which also shows that the filter
        // in DrawnLabels lets no title through.
        if (categories.size() <= 4)
            EXPECT_EQ(texts.size(), categories.size());
        // More bars than the tile can name side by side: the chart scrolls along them, and each has its name.
        auto* scroller = qobject_cast<QScrollArea*>(widget);
        // A scroll area is expected in each case, even where everything fits; then its range is
        // simply 0.
        ASSERT_TRUE(scroller);
        const QScrollBar* along =
            kind == SeriesKind::Bar ? scroller->verticalScrollBar() : scroller->horizontalScrollBar();
        // Only the 200 technicians may need scrolling. The 13 states have to fit, even at a width
        // of 560.
        EXPECT_EQ(along->maximum() > 0, categories.size() == 200);
        if (categories.size() == 200) {
            EXPECT_EQ(texts.size(), 200);
            // Cut names still tell the bars apart: their ends, which differ, are kept.
            EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), 200);
        }
        // The list is empty unless the full set of states is drawn as columns. In that case each
        // name has to appear uncut.
        for (const QString& state : categories == states && kind == SeriesKind::Column ? states : QStringList())
            EXPECT_TRUE(texts.contains(state)) << state.toStdString() << ": slanted names take their room";
        // Compares each pair once, which makes 19900 comparisons for 200 names. Testing the
        // slanted shapes themselves allows parallel names to stand close together.
        for (std::size_t i = 0; i < labels.size(); ++i) {
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(labels[i].intersects(labels[j]))
                    << texts[int(i)].toStdString() << " / " << texts[int(j)].toStdString();
        }
    }

    QWidget* widget = chart::CreateChart(
        {.categories = technicians, .series = {{SeriesKind::Column, "Stunden", std::vector<double>(200, 7.5)}}});
    const TestWindow window(widget, {700, 340});
    auto* bars = static_cast<QBarSeries*>(ChartOf(widget)->series().front());
    // The signal is sent by hand, so no mouse is needed. Index 150 is the 151st technician, and
    // 150 modulo 7 is 3, which gives the surname "Freese".
    emit bars->hovered(true, 150, bars->barSets().front());
    // The tooltip must hold the whole name, even where the axis cuts it, and write 7.5 with a
    // decimal comma.
    EXPECT_EQ(QToolTip::text(),
              Qt::convertFromPlainText("Freese-Oberhausen, Hauke 151\nStunden: 7,5", Qt::WhiteSpaceNormal));
    emit bars->hovered(false, 150, bars->barSets().front());
}

} // namespace
} // namespace korvane
