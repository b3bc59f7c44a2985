/*
 * Lays out and paints the time axis of the board: the two-row header with weeks, months and days,
 * and the background of a row with its shades, separators and working times. The header labels are
 * first computed as rectangles and texts relative to the first column, then moved to their place
 * when painted. Which layout the header takes depends on whether a label fits above each day.
 * Labels and separator lines ask the same function for this, so they agree.
 */
#include "features/board/TimeGrid.h"

#include "store/tables/planning/KorvaneEmployeeReservation.h"

#include "planning/calendar/KW.h"
#include "ui/Theme.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace korvane::board {
namespace {

constexpr QColor DaySeparator{0xD3, 0xD3, 0xD3};
constexpr QColor WeekSeparator{0x80, 0x80, 0x80};
constexpr QColor WorkingTimeMark{0xA9, 0xA9, 0xA9};
constexpr QColor WeekendShade{0xD3, 0xD3, 0xD3, 51};
constexpr QColor HolidayShade{0xAD, 0xD8, 0xE6, 51};
constexpr QColor WeekendLabel{0xCD, 0x5C, 0x5C};
// Distances in pixels from the top of a row. The working-time line lies on the lower edge of the
// shade and the hour ticks begin at half its height, so these three values belong together.
constexpr int MarkY = 56;
constexpr int TickY = 28;
constexpr int ShadeHeight = 56;
/// Longer periods show no hour ticks and no working times.
constexpr int DaysWithMarks = 60;
constexpr double LabelPadding = 8;

QFont LabelFont(bool strong)
{
    QFont font = theme::Font(12);
    if (strong)
        font.setWeight(QFont::DemiBold);
    return font;
}

/// Runs of neighbouring columns that `sameRun` keeps together, as first and end index.
std::vector<std::pair<size_t, size_t>> Runs(const std::vector<LocalTime>& columns,
                                            const std::function<bool(LocalTime, LocalTime)>& sameRun)
{
    std::vector<std::pair<size_t, size_t>> runs;
    // Each column is compared only with its left neighbour. For Thursday, Friday, Monday and
    // SameWeek, the runs are 0 to 2 and 2 to 3, the end index being exclusive. No columns give no
    // runs.
    for (size_t k = 0; k < columns.size(); ++k) {
        if (k == 0 || !sameRun(columns[k - 1], columns[k]))
            runs.emplace_back(k, k);
        runs.back().second = k + 1;
    }
    return runs;
}

bool SameWeek(LocalTime before, LocalTime date)
{
    // The weekday must rise and the gap stay below a week. Friday to Monday fails the first test;
    // Monday to the Wednesday of the next week passes it but is 9 days away. This also works when
    // columns such as weekends are left out.
    return date.DayOfWeek() > before.DayOfWeek() && before.DaysTo(date) < 7;
}

bool SameMonth(LocalTime before, LocalTime date)
{
    // The year is not compared; the distance separates the same month of two different years.
    return before.ToQDate().month() == date.ToQDate().month() && before.DaysTo(date) < 31;
}

/// The first of the texts that fits `width`; empty when none does.
QString Fitting(const QStringList& candidates, const QFontMetricsF& metrics, double width)
{
    for (const QString& candidate : candidates)
        if (metrics.horizontalAdvance(candidate) <= width)
            return candidate;
    return {};
}

/// The longest form of the day labels in which the label of every column fits; one form for all, so that the
/// labels of a period look alike.
QString DayFormat(const TimeScale& scale, double width)
{
    // Measured in the bold font, because today's label is drawn bold and has to fit as well.
    const QFontMetricsF metrics(LabelFont(true));
    const QStringList candidates =
        scale.Days() == 1 ? QStringList{QString("dddd, d. MMMM yyyy"), QString("ddd d.M.")}
                          : QStringList{QString("ddd d.M."), QString("ddd d."), QString("d."), QString("d")};
    for (const QString& candidate : candidates)
        if (std::ranges::all_of(scale.Columns(), [&](LocalTime date) {
                return metrics.horizontalAdvance(date.ToString(candidate)) <= width - 3;
            }))
            return candidate;
    // An empty result tells the callers that days cannot be labelled, and they switch to months
    // above weeks.
    return {};
}

// Colours other than the two named ones, including an empty text, become red. The alpha of 102 is
// 40 percent, so the shade beneath stays visible.
QColor ReservationColour(const QString& reasonColour)
{
    if (reasonColour == u"Gelb")
        return QColor(0xFF, 0xFF, 0x00, 102);
    if (reasonColour == u"Blau")
        return QColor(0x46, 0x82, 0xB4, 102);
    return QColor(0xFF, 0x00, 0x00, 102);
}

std::vector<HeaderLabel> LabelsOf(const TimeScale& scale, double columnWidth, int height)
{
    const std::vector<LocalTime>& columns = scale.Columns();
    const double half = height / 2.0;
    const QFontMetricsF metrics(LabelFont(true));
    const QString dayFormat = DayFormat(scale, columnWidth);
    std::vector<HeaderLabel> labels;
    // Area of a label over a whole run, inset from the separators. Five columns of 40 starting at
    // column 0 give x = 6 and a width of 192, which ends 2 pixels before the next separator at
    // 200.
    const auto spanned = [&](std::pair<size_t, size_t> run, double top) {
        return QRectF(run.first * columnWidth + LabelPadding / 2 + 2, top,
                      (run.second - run.first) * columnWidth - LabelPadding, half - 3);
    };
    if (!dayFormat.isEmpty()) {
        for (const auto& run : Runs(columns, SameWeek)) {
            // The first visible day of the run gives the month, so a week across the turn of a
            // month is labelled with the month in which it begins.
            const LocalTime first = columns[run.first];
            const QRectF area = spanned(run, 0);
            const QString week = QString("KW %1").arg(KW::NumberOfWeek(first));
            const QString text =
                Fitting({week + " · " + first.ToString(u"MMMM yyyy"), week, QString::number(KW::NumberOfWeek(first))},
                        metrics, area.width());
            labels.push_back({area, text, first, true, false});
        }
        for (size_t k = 0; k < columns.size(); ++k)
            labels.push_back({QRectF(k * columnWidth, half, columnWidth, half - 3), columns[k].ToString(dayFormat),
                              columns[k], columns[k] == LocalTime::Today(), true});
        return labels;
    }
    // Too narrow for a label per day: the months above, and below each week with the date that begins it.
    for (const auto& run : Runs(columns, SameMonth)) {
        const LocalTime first = columns[run.first];
        const QRectF area = spanned(run, 0);
        const QString text = Fitting({first.ToString(u"MMMM yyyy"), first.ToString(u"MMM yy"), first.ToString(u"M.")},
                                     metrics, area.width());
        labels.push_back({area, text, first, true, false});
    }
    // One form for every whole week: a line of week and date where it fits, else the two above each other, smaller,
    // and the number alone where "KW" would not fit, which the caption column then says once. A week cut by an edge of
    // the period takes the shortest of these that fits it, or goes without.
    const auto weeks = Runs(columns, SameWeek);
    // The longest run counts as a whole week, so a board without weekends works with 5 columns
    // instead of 7.
    size_t wholeWeek = 0;
    for (const auto& run : weeks)
        wholeWeek = std::max(wholeWeek, run.second - run.first);
    // Tests one text form against the whole weeks only; shorter runs at the edges pass unchecked.
    // The parameter width is the space to take off, not the space available: 7 columns of 12 minus
    // 8 leave 76 pixels for the text.
    const auto fitsAll = [&](const QFont& font, double width, const std::function<QString(LocalTime)>& text) {
        const QFontMetricsF fontMetrics(font);
        return std::ranges::all_of(weeks, [&](const auto& run) {
            return run.second - run.first < wholeWeek || fontMetrics.horizontalAdvance(text(columns[run.first])) <=
                                                             (run.second - run.first) * columnWidth - width;
        });
    };
    const auto week = [](LocalTime date) { return QString("KW %1").arg(KW::NumberOfWeek(date)); };
    const auto number = [](LocalTime date) { return QString::number(KW::NumberOfWeek(date)); };
    const auto date = [](LocalTime day) { return day.ToString(u"d.M."); };
    const auto oneLine = [&](LocalTime day) { return week(day) + " · " + date(day); };
    if (fitsAll(LabelFont(false), LabelPadding, oneLine)) {
        const QFontMetricsF normal(LabelFont(false));
        for (const auto& run : weeks) {
            const LocalTime first = columns[run.first];
            const QRectF area = spanned(run, half);
            labels.push_back({area, Fitting({oneLine(first), week(first), number(first)}, normal, area.width()), first,
                              false, false});
        }
        return labels;
    }
    const QFont small = theme::Font(10);
    const QFontMetricsF smallMetrics(small);
    using Form = std::function<QString(LocalTime)>;
    // Decided once for all weeks. If "KW" were dropped week by week, neighbouring labels would
    // look different.
    const bool bareNumber = !fitsAll(small, 4, week);
    const auto day = [](LocalTime date) { return date.ToString(u"d."); };
    const std::vector<Form> weekForms = bareNumber ? std::vector<Form>{number} : std::vector<Form>{week, number};
    // The day alone is the last resort and is not measured here; where even that is too wide,
    // fitting() returns an empty text.
    const std::vector<Form> dateForms = fitsAll(small, 4, date) ? std::vector<Form>{date, day} : std::vector<Form>{day};
    const auto fitting = [&](const std::vector<Form>& forms, LocalTime first, double width) {
        QStringList texts;
        for (const Form& form : forms)
            texts << form(first);
        return Fitting(texts, smallMetrics, width);
    };
    const double line = (half - 2) / 2;
    for (const auto& run : weeks) {
        const LocalTime first = columns[run.first];
        const double x = run.first * columnWidth + 3;
        const double width = (run.second - run.first) * columnWidth - 4;
        labels.push_back(
            {QRectF(x, half - 1, width, line), fitting(weekForms, first, width), first, false, false, true});
        labels.push_back(
            {QRectF(x, half - 1 + line, width, line), fitting(dateForms, first, width), first, false, false, true});
    }
    // The negative x places the caption left of the first column, from -60 to -6, so the painter
    // needs that much room there. The front column exists: with no columns at all, DayFormat()
    // accepts its first form and the function has returned earlier.
    if (bareNumber)
        labels.push_back({QRectF(-60, half - 1, 54, line), "KW", columns.front(), false, false, true, true});
    return labels;
}

} // namespace

std::vector<HeaderLabel> HeaderLabels(const TimeScale& scale, double columnWidth, int height)
{
    // A group too narrow for the shortest form, such as a month's first day at the end, goes without.
    std::vector<HeaderLabel> labels = LabelsOf(scale, columnWidth, height);
    std::erase_if(labels, [](const HeaderLabel& label) { return label.text.isEmpty(); });
    return labels;
}

void PaintTimeHeader(QPainter& painter, const TimeScale& scale, double left, double columnWidth, int height)
{
    const std::vector<LocalTime>& columns = scale.Columns();
    const double half = height / 2.0;
    // Must be the same test with the same width as in LabelsOf(), or the lines would not match the
    // labels.
    const bool perDay = !DayFormat(scale, columnWidth).isEmpty();
    for (size_t k = 0; k < columns.size(); ++k) {
        const double x = left + k * columnWidth;
        // The first column begins a week and a month in any case, even if the period starts in the
        // middle of one.
        const bool weekStarts = k == 0 || !SameWeek(columns[k - 1], columns[k]);
        const bool monthStarts = k == 0 || !SameMonth(columns[k - 1], columns[k]);
        if (weekStarts) {
            painter.setPen(WeekSeparator);
            // With day labels a week line runs through both rows. Otherwise the upper row belongs
            // to the months, and the week line covers only the lower one.
            painter.drawLine(QPointF(x, perDay ? 4 : half), QPointF(x, height));
        } else if (perDay) {
            painter.setPen(DaySeparator);
            painter.drawLine(QPointF(x, half), QPointF(x, height));
        }
        if (!perDay && monthStarts) {
            painter.setPen(WeekSeparator);
            painter.drawLine(QPointF(x, 4), QPointF(x, half));
        }
        if (perDay && columns[k] == LocalTime::Today())
            painter.fillRect(QRectF(x + 1, height - 3, columnWidth - 1, 3), theme::Accent);
    }
    for (const HeaderLabel& label : HeaderLabels(scale, columnWidth, height)) {
        const bool today = label.isDay && label.date == LocalTime::Today();
        painter.setFont(label.small ? theme::Font(10) : LabelFont(label.strong));
        // The weekend colour takes precedence over today's. A Sunday that is today keeps the
        // weekend colour and is marked by bold type and the bar at the bottom.
        painter.setPen(!label.isDay             ? theme::TextSecondary
                       : label.date.IsWeekend() ? WeekendLabel
                       : today                  ? theme::Accent
                                                : theme::Text);
        const Qt::Alignment alignment = label.isDay    ? Qt::AlignCenter
                                        : label.legend ? Qt::AlignRight | Qt::AlignVCenter
                                                       : Qt::AlignLeft | Qt::AlignVCenter;
        painter.drawText(label.area.translated(left, 0), int(alignment), label.text);
    }
}

void PaintDayColumns(QPainter& painter, const TimeScale& scale, double left, double columnWidth, int top,
                     const RowData& data)
{
    // Width of one hour. Without the night a column covers 16 hours instead of 24, and its left
    // edge lies nightDiff minutes after midnight.
    const double hour = columnWidth / (scale.ShowNight() ? 24 : 16);
    const int nightDiff = scale.ShowNight() ? 0 : TimeScale::NightOffset;

    for (size_t k = 0; k < scale.Columns().size(); ++k) {
        const LocalTime date = scale.Columns()[k];
        const double x = left + k * columnWidth;
        // A holiday on a weekend gets the weekend shade only, so the two tints do not add up.
        if (date.IsWeekend())
            painter.fillRect(QRectF(x + 1, top, columnWidth - 2, ShadeHeight), WeekendShade);
        else if (data.schedule.IsHoliday(date))
            painter.fillRect(QRectF(x + 1, top, columnWidth - 2, ShadeHeight), HolidayShade);
        // Painted over the shade, one layer for each reservation, so overlapping ones look darker.
        // The time of day of the start is dropped and the end day is included: from the 3rd at
        // 14:00 to the 5th, three columns are tinted.
        for (const auto& reservation : data.reservations)
            if (reservation->StartDate.Date() <= date && date <= reservation->EndDate)
                painter.fillRect(QRectF(x + 1, top + 1, columnWidth - 2, ShadeHeight),
                                 ReservationColour(reservation->ReasonColor));

        const bool weekBoundary = !scale.ShowNight() && date.DayOfWeek() == Qt::Monday;
        painter.setPen(QPen(weekBoundary ? WeekSeparator : DaySeparator, weekBoundary ? 2 : 1));
        painter.drawLine(QPointF(x, top), QPointF(x, top + ShadeHeight));

        // The rest of the loop is only for short periods; whatever long periods must show as well
        // has to be painted above this line.
        if (scale.Days() >= DaysWithMarks)
            continue;
        painter.setPen(QPen(DaySeparator, 2));
        // The ticks are 6 hours apart. With the night they stand 6, 12 and 18 hours after the left
        // edge, at a width of 240 thus at 60, 120 and 180; without it they stand at 2, 8 and 14
        // hours.
        const double tickOffset = (scale.ShowNight() ? 6 : 2) * hour;
        for (int tick = 0; tick < 3; ++tick) {
            const double tx = x + tickOffset + tick * 6 * hour;
            painter.drawLine(QPointF(tx, top + TickY), QPointF(tx, top + TickY + 2));
        }
        // Works on a copy, so the fallbacks below do not change the schedule. A value of 0 means
        // that no time is set, and the frame then takes its place.
        DayWindows day = data.schedule.On(date);
        if (day.Begin == 0 && day.FrameBegin != 0)
            day.Begin = day.FrameBegin;
        if (day.End == 0 && day.FrameEnd != 0)
            day.End = day.FrameEnd;
        // Converts minutes of the day into pixels. With the night and a width of 240, an hour is
        // 10 pixels, so 480 to 960 is drawn from 80 to 160.
        const auto mark = [&](int from, int to, int width) {
            painter.setPen(QPen(WorkingTimeMark, width));
            painter.drawLine(QPointF(x + (from - nightDiff) / 60.0 * hour, top + MarkY),
                             QPointF(x + (to - nightDiff) / 60.0 * hour, top + MarkY));
        };
        if (day.Begin != 0 && day.End != 0)
            mark(day.Begin, day.End, 2);
        // The thin lines show the part of the frame outside the working time. For a frame from 420
        // to 1020 around 480 to 960, they cover 420 to 480 and 960 to 1020.
        if (day.FrameBegin != 0 && day.Begin != 0)
            mark(day.FrameBegin, day.Begin, 1);
        if (day.End != 0 && day.FrameEnd != 0)
            mark(day.End, day.FrameEnd, 1);
    }
}

} // namespace korvane::board
