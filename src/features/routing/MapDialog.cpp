/*
 * Shows one employee's stops on a map, with buttons to step through or replay them.
 * ShowEmployeeRoute and ShowPlannerRoute create the dialog, add the sorted stops, then the
 * employee's home, and show it. The map holds all pins, while m_pins holds only the stops, in the
 * order in which GoTo and Play walk through them; m_actIndex is the current one. CenterMap adds
 * the list of weeks and days and the driving route, and a choice in that list highlights the stops
 * of that period.
 */
#include "features/routing/MapDialog.h"

#include "core/Format.h"
#include "features/routing/OrderDetails.h"
#include "features/routing/Places.h"
#include "geo/BingRouteHelper.h"
#include "planning/calendar/KW.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/Buttons.h"
#include "ui/Labels.h"
#include "ui/map/MapView.h"

namespace korvane {
namespace {

namespace named = QColorConstants::Svg;
using namespace std::chrono_literals;

constexpr double DimmedOpacity = 0.4;
constexpr int FirstPlausibleYear = 2018;
constexpr QStringView StopTimeFormat = u"ddd dd.MM.yyyy HH:mm";

std::pair<LocalTime, LocalTime> TimesOf(const PushPin& pin)
{
    // A pin carries either an OrderInfo or an order. The home has neither and yields two empty
    // times, which WidenDates passes over.
    if (pin.orderInfo)
        return {pin.orderInfo->StartDate, pin.orderInfo->EndDate};
    return pin.Order ? std::pair(pin.Order->PlanningStart, pin.Order->PlanningEnd) : std::pair<LocalTime, LocalTime>();
}

QString TimeText(const PushPin& pin)
{
    if (!pin.Order)
        return pin.orderInfo ? pin.orderInfo->StartDate.ToString(StopTimeFormat) : QString();
    const LocalTime start = pin.Order->PlanningStart;
    const LocalTime end = pin.Order->PlanningEnd;
    // The date is repeated only if the end falls on another day; otherwise the time alone follows
    // the dash.
    return start.ToString(StopTimeFormat) + " - " +
           (start.Date() == end.Date() ? FormatTime(end) : end.ToString(StopTimeFormat));
}

/// The dialog's pins are orders, and the employee's home.
QString PinName(const PushPin& pin)
{
    if (pin.Order)
        return StopNameOf(*pin.Order);
    if (const auto& info = pin.orderInfo) {
        QString number = info->OrderNumber;
        // The name falls back step by step: the number of the info, then that of its item, then
        // the order's id.
        if (number.isEmpty() && info->orderItem)
            number = info->orderItem->OrderNumber;
        return StopNameOf(number.isEmpty() ? QString::number(info->OrderId) : number);
    }
    return "Der Wohnort des Mitarbeiters";
}

void Highlight(PushPin& pin, bool highlighted)
{
    pin.SetMarked(highlighted);
    pin.opacity = highlighted ? 1 : DimmedOpacity;
}

bool IsInPeriod(LocalTime time, LocalTime startDate, int days)
{
    // Both ends belong to the period: with 7 days, a distance of 0 and one of 7 are both accepted.
    return startDate.DaysTo(time) >= 0 && startDate.DaysTo(time) <= days;
}

} // namespace

MapDialog::MapDialog()
    : Dialog("Route des Mitarbeiters"),
      m_map(ui::Named("map", new MapView)),
      m_weeks(new ValueTable<DateRange>("listbox", {{.text = &DateRange::text}})),
      m_weeksCard(ui::Card(m_weeks, 0)),
      m_employee(ui::Named("textblockEmployee", ui::Heading())),
      m_info(ui::Named("textBlockInfo", ui::Label()))
{
    using namespace ui;
    m_weeksCard->setFixedWidth(150);
    // The list stays hidden until FillListBox has rows for it.
    m_weeksCard->hide();
    SetBody(ui::Column{Row{m_employee, Stretch(), m_info, ReplayButtons()},
                       Grow(Row{m_weeksCard, Grow(ui::Card(m_map, 1))})});
    SetPreferredSize(1200, 820);
    SetDefaultButton(AddCancelButton("Schließen", "btnClose"));

    connect(m_weeks, &ValueTableBase::CurrentChanged, this, &MapDialog::HighlightRange);
    connect(m_map, &MapView::PinClicked, this, [this](const MapPinPtr& pin) {
        // Only pins with an OrderInfo open the details. The home and the pins of ShowPlannerRoute
        // have none, so a click on them does nothing.
        if (const auto info = std::static_pointer_cast<PushPin>(pin)->orderInfo; info && info->OrderId != 0)
            OrderDetails::ShowOrderInfos(this, info->OrderId, info->EmployeeId, info->StartDate);
    });
}

Handler MapDialog::ShowEmployeeRoute(QWidget*, int employeeId, std::vector<OrderInfo> infos, LocalTime startDate,
                                     int days)
{
    // The employee is read before the dialog is created, so a failed read leaves no dialog behind.
    const auto employee = co_await Table::Get<KorvaneEmployee>(employeeId);
    auto* dialog = new MapDialog;
    std::ranges::stable_sort(infos, {}, &OrderInfo::StartDate);
    for (const OrderInfo& info : infos) {
        if (info.EmployeeId != employeeId || info.OrderId == 0 || !info.orderItem ||
            !IsInPeriod(info.StartDate, startDate, days))
            continue;
        const Position place{info.orderItem->CustomerLat, info.orderItem->CustomerLng};
        const auto pin = std::make_shared<PushPin>(named::red, std::make_shared<OrderInfo>(info), place);
        pin->toolTip = info.OrderNumber;
        dialog->AddPushPin(pin, true);
    }
    dialog->AddHome(*employee);
    // CenterMap isn't awaited: the dialog opens at once, and the route appears when the router has
    // answered.
    dialog->CenterMap();
    co_await dialog->ShowAsync();
}

Handler MapDialog::ShowPlannerRoute(QWidget*, int employeeId, std::vector<KorvaneOrdersPtr> orders, LocalTime startDate,
                                    int days)
{
    const auto employee = co_await Table::Get<KorvaneEmployee>(employeeId);
    auto* dialog = new MapDialog;
    std::ranges::stable_sort(orders, {}, &KorvaneOrders::RatingFirstQuarterDate);
    for (const KorvaneOrdersPtr& order : orders) {
        if (!order->Employee || order->Employee->Id != employeeId || !IsInPeriod(order->PlanningStart, startDate, days))
            continue;
        // Blue marks an order with an overnight stay.
        const QColor color = order->OverNightStay ? named::blue : named::red;
        // The OrderInfo is null here, so times and names come from the order itself.
        dialog->AddPushPin(std::make_shared<PushPin>(color, nullptr, PositionOf(*order), order), true);
    }
    dialog->AddHome(*employee);
    co_await dialog->ShowAsync();
}

void MapDialog::SetEmployeeName(const QString& name)
{
    m_employee->setText(name);
}

void MapDialog::AddPushPin(PushPinPtr pin, bool addToRoute)
{
    // A pin without a position is dropped before anything else, so it neither widens the dates nor
    // counts as a stop in the replay.
    if (!routing::IsPlaced(pin->Location))
        return;
    WidenDates(TimesOf(*pin).first);
    m_map->AddPin(pin);
    if (addToRoute) {
        // Only stops on the route enter m_pins. The other branch serves the home, on which the map
        // is centred.
        m_pins.push_back(std::move(pin));
    } else {
        m_map->SetCenter(pin->Location);
        m_map->SetZoomLevel(routing::RegionZoom);
    }
}

Handler MapDialog::CenterMap()
{
    FillListBox();
    std::vector<Position> waypoints;
    QStringList names;
    for (const MapPinPtr& pin : m_map->Pins()) {
        // Both lists are filled from the front, which keeps names and waypoints at the same index.
        // The last pin on the map comes first: A, B, home becomes home, B, A.
        waypoints.insert(waypoints.begin(), pin->Location);
        names.prepend(PinName(static_cast<const PushPin&>(*pin)));
    }
    // The view is fitted before the route is requested, so the pins are visible even if there is
    // only one or the router fails.
    m_map->FitBounds(GeoBounds::Around(waypoints));
    if (waypoints.size() < 2)
        co_return;
    try {
        const Route route = co_await Router::GetDrivingRoute(waypoints, names);
        m_map->ShowRoute(route, routing::RouteColor, routing::RouteOutline);
    } catch (const Error& error) {
        ShowError(MessageOf(error));
    }
}

void MapDialog::showEvent(QShowEvent* event)
{
    Dialog::showEvent(event);
    // Marking waits until the dialog is shown, when the pins have been added. MarkPin needs at
    // least one stop, so an empty period gets a text instead.
    if (m_pins.empty())
        m_info->setText("In diesem Zeitraum sind keine Aufträge mit Position geplant.");
    else
        MarkPin(m_actIndex);
}

QWidget* MapDialog::ReplayButtons()
{
    using namespace ui;
    return Row{
        OnClick(IconButton("btnPrevious", "first_page", "Erster Stopp"), this, [this] { GoTo(0); }),
        OnClick(IconButton("btnBack", "chevron_left", "Vorheriger Stopp"), this, [this] { GoTo(m_actIndex - 1); }),
        OnClick(IconButton("btnPlay", "play_arrow", "Tour abspielen", theme::Accent), this, &MapDialog::Play),
        OnClick(IconButton("btnForward", "chevron_right", "Nächster Stopp"), this, [this] { GoTo(m_actIndex + 1); }),
        OnClick(IconButton("btnNext", "last_page", "Letzter Stopp"), this, [this] { GoTo(-1); })}
        .Spacing(0)
        .ToWidget();
}

void MapDialog::AddHome(const KorvaneEmployee& employee)
{
    SetEmployeeName(employee.FullName());
    const auto home = std::make_shared<PushPin>(named::green, nullptr, routing::HomeOf(employee));
    home->toolTip = "Wohnort";
    AddPushPin(home, false);
}

void MapDialog::WidenDates(LocalTime date)
{
    // Year 1 is an unset date, as the home pin has.
    if (date.Year() == 1)
        return;
    // The first date is taken whatever its year. Later ones widen the range only from 2018 on,
    // because FillListBox makes a row for each day in between, and a stray date in 1900 would add
    // tens of thousands.
    if (!m_firstDate.IsSet()) {
        m_firstDate = m_lastDate = date.Date();
    } else if (date.Year() >= FirstPlausibleYear) {
        m_firstDate = std::min(m_firstDate, date.Date());
        m_lastDate = std::max(m_lastDate, date.Date());
    }
}

void MapDialog::FillListBox()
{
    if (!m_firstDate.IsSet())
        return;
    std::vector<DateRange> ranges;
    for (LocalTime day = m_firstDate; day <= m_lastDate; day = day.AddDays(1)) {
        // A week row precedes each Monday and also the first day, so that a range starting midweek
        // has one too. From a Wednesday to the next Tuesday this makes two week rows and seven day
        // rows.
        if (day == m_firstDate || day.DayOfWeek() == Qt::Monday)
            ranges.push_back({"KW: " + QString::number(KW::NumberOfWeek(day)), day, day.AddDays(7)});
        ranges.push_back({"   " + day.ToString(u"dd.MM.yy"), day, day.AddDays(1)});
    }
    m_weeks->SetRows(std::move(ranges));
    m_weeksCard->show();
}

void MapDialog::HighlightRange()
{
    const std::optional<DateRange> range = m_weeks->Current();
    if (!range)
        return;
    // A running replay would soon overwrite the highlighting with its own.
    m_replay.Cancel();
    for (const PushPinPtr& pin : m_pins) {
        const auto [start, end] = TimesOf(*pin);
        // The stop has to overlap the range, whose LastDate is exclusive. For the row of 5 March,
        // a stop starting at midnight on 6 March is out, while one that began on 4 March and ends
        // on the 5th is in.
        Highlight(*pin, start < range->LastDate && end >= range->FirstDate);
    }
    m_map->update();
}

/// Wraps around at both ends.
void MapDialog::GoTo(int index)
{
    m_replay.Cancel();
    // Adding the count before the remainder keeps -1 from staying negative: with five stops, -1
    // gives 4 and 5 gives 0. The button for the last stop relies on this by passing -1.
    if (const int count = int(m_pins.size()); count > 0)
        MarkPin((index + count) % count);
}

Handler MapDialog::Play()
{
    co_await m_replay.Begin();
    const int count = int(m_pins.size());
    // The replay goes on from the current stop and starts over only from the last one: with five
    // stops, index 2 plays 2, 3, 4, and index 4 plays all.
    for (int index = m_actIndex == count - 1 ? 0 : m_actIndex; index < count; ++index) {
        MarkPin(index);
        co_await Delay(1s);
    }
}

void MapDialog::MarkPin(int index)
{
    // The index has to lie within m_pins, which the callers see to by wrapping, by their loop
    // bound or by testing for an empty list. The home isn't in m_pins and so is never dimmed.
    m_actIndex = index;
    for (const PushPinPtr& pin : m_pins)
        Highlight(*pin, pin == m_pins[index]);
    m_info->setText(TimeText(*m_pins[index]));
    m_map->update();
}

} // namespace korvane
