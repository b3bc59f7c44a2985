#include "features/staff/MonthCalendar.h"

#include "core/Format.h"
#include "features/board/BoardPrompts.h"
#include "features/board/PlannedItemPanel.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "ui/Buttons.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/Painting.h"
#include "ui/PropertyFlyout.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace korvane {

namespace {

constexpr int HeadingHeight = 24;
constexpr int CaptionHeight = 22;
constexpr int EntryHeight = 20;

using Cells = std::array<std::vector<CalendarEntry>, MonthGrid::Days>;
/// Each entry with the time at which it begins on its day.
using TimedCells = std::array<std::vector<std::pair<LocalTime, CalendarEntry>>, MonthGrid::Days>;

/// Puts an item into every shown day from its start to its end.
void Place(TimedCells& cells, LocalTime first, const QString& text, LocalTime start, LocalTime end,
           const KorvaneOrderItemPtr& item)
{
    const int startDay = first.DaysTo(start.Date());
    const int endDay = first.DaysTo(end.Date());
    for (int day = std::max(startDay, 0); day <= std::min(endDay, MonthGrid::Days - 1); ++day) {
        CalendarEntry entry{.isFirstDay = day == startDay, .isLastDay = day == endDay, .item = item};
        if (entry.isFirstDay) {
            entry.description = text;
            entry.info = FormatTime(start);
        } else if (entry.isLastDay) {
            entry.info = "endet um: " + FormatTime(end);
        }
        cells[day].emplace_back(std::max(start, first.AddDays(day)), std::move(entry));
    }
}

/// A day lists its entries in the order of the clock, whatever order they were read in.
Cells InTimeOrder(TimedCells timed)
{
    Cells cells;
    for (size_t day = 0; day < timed.size(); ++day) {
        std::ranges::stable_sort(timed[day], {}, &std::pair<LocalTime, CalendarEntry>::first);
        for (auto& [start, entry] : timed[day])
            cells[day].push_back(std::move(entry));
    }
    return cells;
}

QString ReasonText(int reasonId)
{
    return QStringList{"Urlaub", "Krank", "Dienstreise"}.value(reasonId, "Sonstige Abwesenheit");
}

Task<Cells> ReadEntries(int employeeId, LocalTime first)
{
    const LocalTime end = first.AddDays(MonthGrid::Days);
    const auto within = [&](LocalTime from, LocalTime to) { return from < end && to >= first; };
    const auto items = co_await Table::Select<KorvaneOrderItem>(Where(&KorvaneOrderItem::EmployeeId, employeeId));
    std::vector<int> orderIds;
    for (const KorvaneOrderItemPtr& item : items) {
        if (within(item->StartDateTime, item->EndDateTime))
            orderIds.push_back(item->OrderId);
    }
    const auto orders = co_await Table::GetByIds<KorvaneOrders>(orderIds);
    const auto absences = co_await Table::Select<KorvaneAbsence>(Where(&KorvaneAbsence::EmployeeId, employeeId));

    TimedCells cells;
    for (const KorvaneOrderItemPtr& item : items) {
        if (!within(item->StartDateTime, item->EndDateTime))
            continue;
        // A visit can outlive its order; it is still shown, but there is nothing to open.
        const KorvaneOrdersPtr order = orders.value(item->OrderId);
        const QString text = !order                           ? QString("Auftrag nicht mehr vorhanden")
                             : !order->CustomerName.isEmpty() ? order->CustomerName
                                                              : order->OrderNumber;
        Place(cells, first, text, item->StartDateTime, item->EndDateTime, order ? item : nullptr);
    }
    for (const KorvaneAbsencePtr& absence : absences) {
        if (within(absence->StartDateTime, absence->EndDateTime))
            Place(cells, first, ReasonText(absence->ReasonId), absence->StartDateTime, absence->EndDateTime, {});
    }
    co_return InTimeOrder(std::move(cells));
}

} // namespace

MonthGrid::MonthGrid()
{
    setObjectName("monthGrid");
    setMinimumSize(560, HeadingHeight + 5 * (CaptionHeight + EntryHeight + 8));
    SetMonth(LocalTime::Today().StartOfMonth());
}

void MonthGrid::SetMonth(LocalTime firstOfMonth)
{
    m_month = firstOfMonth.StartOfMonth();
    m_first = m_month.StartOfWeek();
    m_entries = {};
    update();
}

void MonthGrid::SetEntries(std::array<std::vector<CalendarEntry>, Days> entries)
{
    m_entries = std::move(entries);
    update();
}

QString MonthGrid::CaptionOf(int cell) const
{
    return m_first.AddDays(cell).ToString(u"d. MMM");
}

bool MonthGrid::IsOfShownMonth(int cell) const
{
    return m_first.AddDays(cell).Month() == m_month.Month();
}

QRect MonthGrid::CellRect(int cell) const
{
    const int width = (this->width() - 1) / 7;
    const int height = (this->height() - HeadingHeight - 1) / 5;
    return {cell % 7 * width, HeadingHeight + cell / 7 * height, width, height};
}

QRect MonthGrid::EntryRect(int cell, int entry) const
{
    const CalendarEntry& shown = m_entries[cell][entry];
    const QRect area = CellRect(cell);
    const int left = area.left() + (shown.isFirstDay ? 5 : 0);
    const int right = area.right() - (shown.isLastDay ? 5 : 0);
    return {left, area.top() + CaptionHeight + entry * EntryHeight, right - left + 1, EntryHeight - 2};
}

void MonthGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont small = theme::Font(12, QFont::Medium);
    for (int column = 0; column < 7; ++column) {
        const QRect cell = CellRect(column);
        ui::PaintText(painter, {double(cell.left() + 6), 0, double(cell.width() - 12), double(HeadingHeight)},
                      m_first.AddDays(column).ToString(u"ddd"), small, theme::TextSecondary);
    }
    for (int cell = 0; cell < Days; ++cell) {
        const QRect area = CellRect(cell);
        painter.setOpacity(IsOfShownMonth(cell) ? 1.0 : 0.5);
        const bool isToday = m_first.AddDays(cell) == LocalTime::Today();
        ui::PaintBox(painter, area, isToday ? theme::AccentSoft : theme::Surface, theme::Hairline, 0);
        ui::PaintText(painter, QRectF(area.adjusted(6, 2, -6, 0)).adjusted(0, 0, 0, CaptionHeight - area.height()),
                      CaptionOf(cell), small, isToday ? theme::Accent : theme::Text);
        for (int entry = 0; entry < std::ssize(m_entries[cell]); ++entry) {
            const CalendarEntry& shown = m_entries[cell][entry];
            const QRect bar = EntryRect(cell, entry);
            if (bar.bottom() > area.bottom())
                break;
            ui::PaintBox(painter, bar, shown.item ? theme::Selection : theme::SurfaceMuted,
                         shown.item ? theme::Selection : theme::Hairline);
            const QString text = shown.description.isEmpty() ? shown.info : shown.info + "  " + shown.description;
            ui::PaintText(painter, QRectF(bar.adjusted(6, 0, -4, 0)), text, theme::Font(12), theme::Text);
        }
    }
}

bool MonthGrid::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const QPoint at = static_cast<QHelpEvent*>(event)->pos();
    QString text;
    for (int cell = 0; cell < Days && text.isEmpty(); ++cell) {
        for (int entry = 0; entry < std::ssize(m_entries[cell]); ++entry) {
            const CalendarEntry& shown = m_entries[cell][entry];
            if (EntryRect(cell, entry).contains(at))
                text = (shown.info + " " + shown.description).trimmed();
        }
    }
    text.isEmpty() ? QToolTip::hideText()
                   : QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, this);
    return true;
}

void MonthGrid::mousePressEvent(QMouseEvent* event)
{
    for (int cell = 0; cell < Days; ++cell) {
        if (!CellRect(cell).contains(event->position().toPoint()))
            continue;
        for (int entry = 0; entry < std::ssize(m_entries[cell]); ++entry) {
            if (EntryRect(cell, entry).contains(event->position().toPoint()))
                emit EntryClicked(m_entries[cell][entry]);
        }
    }
}

MonthCalendar::MonthCalendar()
    : m_title(ui::Named("monthname", ui::Label({}, theme::Font(15, QFont::DemiBold)))), m_grid(new MonthGrid)
{
    setObjectName("korCalendar");
    ui::Column{
        ui::Row{
            m_title, ui::Stretch(),
            ui::OnClick(ui::IconButton("btnBack", "chevron_left", "Einen Monat zurück"), this, [this] { Page(-1); }),
            ui::OnClick(ui::Button("btnToday", "Heute"), this, [this] { ShowMonth(LocalTime::Today()); }),
            ui::OnClick(ui::IconButton("btnForward", "chevron_right", "Einen Monat vor"), this, [this] { Page(1); })},
        ui::Grow(m_grid)}
        .AttachTo(this);
    connect(m_grid, &MonthGrid::EntryClicked, this, &MonthCalendar::ShowEntry);
    ShowMonth(m_month);
}

void MonthCalendar::ShowMonth(LocalTime date)
{
    m_month = date.StartOfMonth();
    m_title->setText(m_month.ToString(u"MMMM yyyy"));
    m_grid->SetMonth(m_month);
    if (Record())
        Reload();
}

void MonthCalendar::Page(int months)
{
    ShowMonth(m_month.AddMonths(months));
}

Handler MonthCalendar::Load(TablePtr record)
{
    // A load that a later month overtakes ends by itself, so its entries never reach the grid.
    m_grid->SetEntries(co_await ReadEntries(record->Id, m_grid->FirstDate()));
}

void MonthCalendar::Clear()
{
    m_grid->SetMonth(m_month);
}

Handler MonthCalendar::ShowEntry(CalendarEntry entry)
{
    if (!entry.item)
        co_return;
    // The planning board's panel of the item, only to look at: the calendar changes no plan.
    auto* panel = new board::PlannedItemPanel(board::BoardPrompts::Make());
    auto* flyout = new PropertyFlyout(this, "Einsatz");
    flyout->SetContent(ui::Scrolled(panel, 0));
    flyout->SetWidth(420);
    const auto item = Copy(entry.item);
    // The panel's load ends this handler too if the panel goes; the flyout that holds it is shown only afterwards.
    if (!co_await panel->SetDataSource(item)) {
        flyout->Close();
        co_return;
    }
    panel->setEnabled(false);
    flyout->ShowWindow();
}

} // namespace korvane
