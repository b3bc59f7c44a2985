#include "features/board/Bar.h"
#include "features/board/BoardData.h"
#include "features/board/BoardView.h"
#include "features/board/EmployeeCaption.h"
#include "features/board/Lanes.h"
#include "features/board/TimeGrid.h"
#include "features/board/TimeScale.h"
#include "planning/calendar/KW.h"
#include "planning/operations/board/ItemEnds.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "support/Testing.h"
#include "ui/Theme.h"

#include <QFontMetricsF>

namespace korvane::board {
namespace {

// 4 January 2027 is a Monday.
constexpr LocalTime Monday(2027, 1, 4);
constexpr LocalTime Thursday = Monday.AddDays(3);
constexpr LocalTime Friday = Monday.AddDays(4);

LocalTime At(LocalTime day, int hour, int minute = 0)
{
    return day + std::chrono::minutes(hour * 60 + minute);
}

struct PointCase
{
    LocalTime start;
    int days;
    bool showNight;
    LocalTime time;
    double minutes;
};

TEST(TimeScale, PlacesTimesOnTheShownColumns)
{
    const PointCase cases[] = {
        {Monday, 5, false, At(Monday, 3, 30), 0},                 // before 04:00: the column's left edge
        {Monday, 5, false, At(Monday, 10, 15), 375},              //
        {Monday, 5, false, At(Monday.AddDays(1), 10, 15), 1335},  // the second column
        {Monday, 5, true, At(Monday.AddDays(1), 10, 15), 2055},   //
        {Friday, 5, false, At(Friday.AddDays(3), 8), 960 + 240},  // Saturday and Sunday have no column
        {Friday, 5, false, At(Friday.AddDays(1), 14), 960},       // a hidden Saturday: the start of Monday
        {Friday, 5, false, At(Friday.AddDays(2), 23, 59), 960},   // and Sunday
        {Thursday, 5, false, At(Thursday.AddDays(-1), 18), -120}, // the two hours until 20:00 before the start
        {Monday, 5, false, At(Monday.AddDays(-3), 18), -120},     // a Friday evening before a Monday
        {Monday, 5, false, At(Monday.AddDays(-1), 18), 0},        // a hidden Sunday before it
        {Monday, 2, true, At(Monday.AddDays(5), 8), 2880},        // after the period: the right edge
    };
    for (const PointCase& c : cases)
        EXPECT_EQ(TimeScale(c.start, c.days, c.showNight).Point(c.time), c.minutes) << c.time;
}

TEST(TimeScale, AnAbsenceOverAHiddenWeekendEndsWithFriday)
{
    // Friday noon to Saturday noon: no longer the whole following week, and never backwards.
    const TimeScale scale(Thursday, 7, false);
    const double left = scale.Point(At(Friday, 12));
    EXPECT_EQ(scale.Point(At(Friday.AddDays(1), 12)), 2 * 960);
    EXPECT_GT(scale.Point(At(Friday.AddDays(1), 12)), left);
    EXPECT_EQ(scale.Point(At(Friday.AddDays(2), 9)), scale.Point(At(Friday.AddDays(3), 4)));
}

TEST(TimeScale, RightPointRunsOnPastThePeriod)
{
    const TimeScale scale(Monday, 2, true);
    EXPECT_EQ(scale.Point(At(Monday.AddDays(3), 6)), 2880);
    EXPECT_EQ(scale.RightPoint(At(Monday.AddDays(3), 6)), 3 * 1440 + 360);
}

TEST(TimeScale, PointerPositionsSnapToTheGrid)
{
    // 4800 pixels for five columns of 960 minutes: a pixel a minute.
    const TimeScale scale(Monday, 5, false);
    EXPECT_EQ(scale.TimeAt(100, 4800, false), At(Monday, 5, 45));
    EXPECT_EQ(scale.TimeAt(100, 4800, true), At(Monday, 5, 30));
    EXPECT_EQ(scale.TimeAt(960 + 7.5, 4800, false), At(Monday.AddDays(1), 4, 0));   // 7.5 / 15 = 0.5 → 0
    EXPECT_EQ(scale.TimeAt(960 + 22.5, 4800, false), At(Monday.AddDays(1), 4, 30)); // 1.5 → 2
    EXPECT_EQ(scale.TimeAt(960 + 37.5, 4800, false), At(Monday.AddDays(1), 4, 30)); // 2.5 → 2
    // With weekends hidden the third column of a Thursday is Monday.
    EXPECT_EQ(TimeScale(Thursday, 5, false).TimeAt(2 * 960 + 60, 3 * 960, false), At(Monday.AddDays(7), 5));
    // No column at all: the first day, and no division by zero.
    EXPECT_EQ(TimeScale(Monday.AddDays(5), 2, false).TimeAt(50, 800, false), Monday.AddDays(5));
    EXPECT_EQ(TimeScale(Monday, 5, false).TimeAt(50, 0, false), Monday);
}

Bar Spanning(double left, double right)
{
    Bar bar;
    bar.left = left;
    bar.right = right;
    return bar;
}

TEST(Lanes, OverlappingBarsShareTheHeight)
{
    std::vector<Bar> bars{Spanning(8 * 60, 10 * 60), Spanning(10.5 * 60, 12 * 60), Spanning(9 * 60, 11 * 60),
                          Spanning(13 * 60, 14 * 60), Spanning(14 * 60, 15 * 60)};
    Lanes::Stack(bars);
    EXPECT_EQ(std::pair(bars[0].top, bars[0].height), std::pair(4, 14));
    EXPECT_EQ(std::pair(bars[2].top, bars[2].height), std::pair(18, 14));
    EXPECT_EQ(std::pair(bars[1].top, bars[1].height), std::pair(32, 14));
    // Touching is no overlap.
    EXPECT_EQ(std::pair(bars[3].top, bars[3].height), std::pair(4, 44));
    EXPECT_EQ(std::pair(bars[4].top, bars[4].height), std::pair(4, 44));
}

TEST(Bars, TimePlanLeavesOutWhatIsNotShown)
{
    auto item = std::make_shared<KorvaneOrderItem>();
    item->TimePartsInfo = "TimeTo:4@WorkingTime:8@TimeToHome:4";
    item->SupressHomeRide = true;
    const Bar bar{.item = item};
    const auto parts = bar.TimePlan(true, 5);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_DOUBLE_EQ(parts[0].RelativQuarterCount, 1.0 / 3);
    EXPECT_DOUBLE_EQ(parts[1].RelativQuarterCount, 2.0 / 3);
    EXPECT_TRUE(bar.TimePlan(true, 29).empty());

    item->TimePartsInfo = "WorkingTime:8@OverNightStay:40@WeekEnd:96@Bogus@WorkingTime:x";
    item->SupressHomeRide = false;
    const auto withoutNights = bar.TimePlan(false, 5);
    ASSERT_EQ(withoutNights.size(), 2u);
    EXPECT_EQ(withoutNights[1].QuarterCount, 24);
}

TEST(Bars, AnAbsenceOverTheWeekendIsCutAtTheStartOfTheRow)
{
    auto absence = std::make_shared<KorvaneAbsence>();
    absence->StartDateTime = At(Friday, 8);
    absence->EndDateTime = At(Friday.AddDays(1), 17, 59);
    Bar bar = AbsenceBar(absence);
    Place(bar, TimeScale(Friday.AddDays(1), 7, false), absence->EndDateTime);
    // It began before the row and ends on the hidden Saturday: nothing of it shows.
    EXPECT_EQ(bar.left, 0);
    EXPECT_EQ(bar.right, 0);
}

struct ArrangeCase
{
    const char* what;
    int distributedId;
    bool clientGenerated;
    bool partner;
    LocalTime start;
    double left;
    double right;
};

TEST(Bars, TheEndOfAnItemDecidesWhereItsBarLies)
{
    // Nights hidden, Tuesday to Friday; work 07:00 to 16:00. Each item has 60 minutes, a stored end at 11:59 and a
    // ride home of half an hour, which the bars leave out where the engine planned them.
    WorkSchedule schedule;
    for (int day = 0; day < 5; ++day)
        schedule.week[day] = {7 * 60, 16 * 60, 6 * 60, 18 * 60};
    const LocalTime tuesday = Monday.AddDays(1);
    const TimeScale scale(tuesday, 4, false);
    const ArrangeCase cases[] = {
        {"by the engine", 3, false, false, At(tuesday, 10), 360, 449},
        {"by the engine for a partner", 3, false, true, At(tuesday, 10), 360, 449},
        {"by the engine, from the day before", 3, false, false, At(Monday, 18), -120, 449},
        {"by hand", -1, false, false, At(tuesday, 10), 360, 419},
        {"by hand for a partner", -1, false, true, At(tuesday, 10), 360, 480},
        {"by hand, from the day before", -1, false, false, At(Monday, 18), 0, 239},
        {"by hand, past the period", -1, false, false, At(Friday, 17, 30), 3 * 960 + 810, 4 * 960},
        {"on a device", -1, true, false, At(tuesday, 10), 360, 479},
        {"on a device for a partner", -1, true, true, At(tuesday, 10), 360, 479},
        {"on a device, from the day before", -1, true, false, At(Monday, 18), 0, 479},
    };
    for (const ArrangeCase& c : cases) {
        auto item = std::make_shared<KorvaneOrderItem>();
        item->DistributedId = c.distributedId;
        item->ClientGenerated = c.clientGenerated;
        item->StartDateTime = c.start;
        item->EndDateTime = At(c.start.Date() == Monday ? tuesday : c.start.Date(), 11, 59);
        item->SubItem_TimeNeeded = 60;
        item->SupressHomeRide = true;
        item->TimePartsInfo = "TimeTo:2@WorkingTime:4@TimeToHome:2";
        item->Order = std::make_shared<KorvaneOrders>();
        item->Order->IsPartnerOrder = c.partner;
        RowData row{.schedule = schedule, .bars = {OrderBar(item, nullptr)}};
        Arrange(row, scale);
        const Bar& bar = row.bars[0];
        EXPECT_EQ(std::pair(bar.left, bar.right), std::pair(c.left, c.right)) << c.what;
        EXPECT_EQ(bar.textLeft, c.left < 0 ? -c.left : 0) << c.what;
    }
}

TEST(Bars, ARunsOrderWithADueDateIsFramedRedUntilItIsSelectedOrMarked)
{
    auto order = std::make_shared<KorvaneOrders>();
    order->TimeTo = std::nan("");
    EXPECT_EQ(SimulationBar(order).BorderColour(), QColor(0xD3, 0xD3, 0xD3));
    EXPECT_EQ(order->TimeTo, 15.0);

    order->DueDate = LocalTime(2025, 3, 31, 0, 0);
    order->RemoveFromPlanningBoard = true;
    Bar bar = SimulationBar(order);
    EXPECT_EQ(bar.BorderColour(), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(bar.background, QColor(0xD3, 0xD3, 0xD3));
    bar.marked = true;
    EXPECT_EQ(bar.BorderColour(), QColor(0xFF, 0x45, 0x00));
    order->DueDate = LocalTime(2016, 12, 31, 0, 0);
    EXPECT_EQ(SimulationBar(order).BorderColour(), QColor(0xD3, 0xD3, 0xD3));
}

TEST(Bars, DistanceBandsFallBackWhereTheCompanyHasNone)
{
    const DistanceBands defaults = DistanceBands::Of(nullptr);
    EXPECT_EQ(defaults.ColourOf(50), QColor(0x00, 0x80, 0x00));
    EXPECT_EQ(defaults.ColourOf(90), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(defaults.ColourOf(250), QColor(0xFF, 0x00, 0x00));
}

TEST(Bars, TheirTextWrapsBetweenWordsOverTheLinesThatFit)
{
    const QFont font = theme::Font(11);
    const QFontMetricsF metrics(font);
    const QString order = "A-24095, Schütte Metallbau GmbH, Bad Zwischenahn";
    const auto width = [&](const QString& text) { return metrics.horizontalAdvance(text) + 1; };
    const auto lines = [&](const QString& text, double w, int count) {
        return BarTextLines(text, font, w, count).join(" / ").toStdString();
    };
    // Without flags the order's text takes both lines, broken between words.
    EXPECT_EQ(lines(order, width("A-24095, Schütte Metallbau GmbH, Bad"), 2),
              "A-24095, Schütte Metallbau GmbH, Bad / Zwischenahn");
    const QStringList two = BarTextLines(order, font, width("A-24095, Schütte"), 2);
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[0], "A-24095, Schütte");
    EXPECT_TRUE(two[1].startsWith("Metallbau") && two[1].endsWith(u'…')) << two[1].toStdString();
    // A flag takes the second line while the order number fits the first...
    const QStringList flagged = BarTextLines(order + "\nMaterial", font, width("A-24095, Schütte"), 2);
    ASSERT_EQ(flagged.size(), 2);
    EXPECT_TRUE(flagged[0].startsWith("A-24095, S") && flagged[0].endsWith(u'…')) << flagged[0].toStdString();
    EXPECT_EQ(flagged[1], "Material");
    // A number wider than the bar is elided, never broken inside.
    const QStringList narrow = BarTextLines(order + "\nMaterial", font, width("A-240"), 2);
    ASSERT_EQ(narrow.size(), 2);
    EXPECT_TRUE(narrow[0].startsWith("A-2") && narrow[0].endsWith(u'…')) << narrow.join(" / ").toStdString();
    EXPECT_TRUE(narrow[1].startsWith("Mat") && narrow[1].endsWith(u'…')) << narrow.join(" / ").toStdString();
    // A letter and an ellipsis tell nothing.
    EXPECT_TRUE(BarTextLines(order, font, width("A"), 2).isEmpty());
    // An absence's note stays on its own line.
    EXPECT_EQ(lines("Krank\nKrankmeldung liegt vor", width("Krankmeldung liegt vor"), 2),
              "Krank / Krankmeldung liegt vor");
}

TEST(Rows, ALongEmployeeNameUsesTheCaptionsSecondLine)
{
    const QFontMetrics strong(theme::StrongFont());
    const QFontMetrics small(theme::SmallFont());
    const auto fitted = [&](bool companion, int width) {
        const EmployeeCaption caption{"Boomgaarden Fokko", "OF", {}, companion};
        const EmployeeCaption::Lines lines = caption.Fitted(strong, small, width);
        return (lines.name + " / " + lines.second + (lines.markBelow ? " +" : "")).toStdString();
    };
    // The least width that shows the whole name.
    int full = strong.horizontalAdvance("Boomgaarden Fokko");
    while (strong.elidedText("Boomgaarden Fokko", Qt::ElideRight, full) != "Boomgaarden Fokko")
        ++full;
    EXPECT_EQ(fitted(true, full + EmployeeCaption::MarkRoom), "Boomgaarden Fokko / OF");
    // The companion mark goes below before the name is cut or broken.
    EXPECT_EQ(fitted(true, full), "Boomgaarden Fokko / OF +");
    EXPECT_EQ(fitted(false, full - 1), "Boomgaarden / Fokko · OF");
    EXPECT_EQ(fitted(true, full - 1), "Boomgaarden / Fokko · OF +");
}

TEST(ItemEnds, TheClientComputesTheEndOfItemsPlannedByHand)
{
    WorkSchedule schedule;
    for (int day = 0; day < 5; ++day)
        schedule.week[day] = {7 * 60, 16 * 60, 6 * 60, 18 * 60};
    const auto shared = std::make_shared<KorvaneOrderItem>();
    KorvaneOrderItem& item = *shared;
    item.StartDateTime = At(Monday, 15);
    item.EndDateTime = At(Monday, 15, 59);
    item.SubItem_TimeNeeded = 240;
    item.DistributedId = -1;
    EXPECT_EQ(planning::ShownEnd(item, schedule), At(Monday.AddDays(1), 9, 59));
    auto correction = planning::EndCorrectionOf(shared, schedule);
    ASSERT_TRUE(correction);
    EXPECT_EQ(correction->item, shared);
    EXPECT_EQ(correction->end, At(Monday.AddDays(1), 9, 59));
    EXPECT_EQ(correction->minutes, 240);

    // Without minutes of its own the item takes its order's, and stores them with the end, also where the end is right.
    item.SubItem_TimeNeeded = 0;
    item.TimeNeeded = 60;
    item.EndDateTime = At(Monday, 15, 59);
    correction = planning::EndCorrectionOf(shared, schedule);
    ASSERT_TRUE(correction);
    EXPECT_EQ(correction->end, At(Monday, 15, 59));
    EXPECT_EQ(correction->minutes, 60);
    item.SubItem_TimeNeeded = 60;
    EXPECT_FALSE(planning::EndCorrectionOf(shared, schedule));

    item.DistributedId = 3;
    item.SubItem_TimeNeeded = 240;
    EXPECT_EQ(planning::ShownEnd(item, schedule), item.EndDateTime);
    EXPECT_FALSE(planning::EndCorrectionOf(shared, schedule));

    // Without any working time the net minutes stand.
    item.DistributedId = -1;
    EXPECT_EQ(planning::ShownEnd(item, WorkSchedule{}), At(Monday, 18, 59));
}

// Over periods of every length, begun on any weekday and as wide as the board is at 1366 or wider, each label of the
// header fits where it stands, and every whole week is named by its number.
TEST(TimeHeader, EveryLabelFitsAndEveryWholeWeekIsNamed)
{
    for (const int days : {7, 28, 56, 84, 112})
        for (const int offset : {0, 2, 4, 5})
            for (const bool showNight : {false, true})
                for (const double width : {560.0, 760.0, 1100.0}) {
                    const TimeScale scale(Monday.AddDays(offset), days, showNight);
                    const double column = width / double(scale.Columns().size());
                    const auto labels = HeaderLabels(scale, column, BoardView::HeaderHeight);
                    const std::string name = std::to_string(days) + " days from +" + std::to_string(offset) +
                                             (showNight ? " with nights " : " ") + std::to_string(int(width));
                    for (const HeaderLabel& label : labels) {
                        if (label.legend)
                            continue;
                        QFont font = label.small ? theme::Font(10) : theme::Font(12);
                        if (label.strong)
                            font.setWeight(QFont::DemiBold);
                        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(label.text), label.area.width() + 0.5)
                            << name << ": " << label.text.toStdString();
                        EXPECT_GE(label.area.left(), -0.5) << name << ": " << label.text.toStdString();
                        EXPECT_LE(label.area.right(), width + 0.5) << name << ": " << label.text.toStdString();
                    }
                    const auto& columns = scale.Columns();
                    for (size_t k = 0; k + (showNight ? 7 : 5) <= columns.size(); ++k) {
                        if (columns[k].DayOfWeek() != Qt::Monday)
                            continue;
                        const QString week = QString::number(KW::NumberOfWeek(columns[k]));
                        EXPECT_TRUE(std::ranges::any_of(labels,
                                                        [&](const HeaderLabel& label) {
                                                            return label.date == columns[k] &&
                                                                   label.text.contains(week);
                                                        }))
                            << name << ": week " << week.toStdString();
                    }
                }
}

} // namespace
} // namespace korvane::board
