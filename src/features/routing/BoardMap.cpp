/*
 * Puts the orders of the planning board on a map as coloured pins and draws the driving routes
 * between them. Show sorts the orders, groups them into a tour per employee and hands the tours to
 * the legend, whose rows are the source for everything drawn later. A change of the legend's
 * current row leads to ShowRoutes, which clears the old routes and asks the router for one tour or
 * for all in turn; activating a row leads to ListStops. SetOrderLocation works beside this and
 * keeps one temporary red pin for a single order.
 */
#include "features/routing/BoardMap.h"

#include "core/Format.h"
#include "core/Lang.h"
#include "core/Log.h"
#include "features/routing/Places.h"
#include "geo/BingRouteHelper.h"
#include "geo/Geocoder.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/Icons.h"
#include "ui/Labels.h"
#include "ui/Message.h"
#include "ui/map/MapView.h"
#include "ui/map/PushPin.h"

#include <random>

namespace korvane {
namespace {

// The seed is fixed, so Show draws the same sequence of colours each time: with the same employees
// and orders, nobody changes colour on a refresh.
constexpr unsigned ColorSeed = 42;
constexpr int StopTextWidth = 40;

/// Dark enough to be read as text on white, and to stand out on the map.
QColor NextColor(std::mt19937& generator)
{
    // The limit applies to the weighted grey value, not to a single channel. Each darker(115)
    // divides the brightness by 1.15, so a grey of 200 falls to about 174, 151, 132 and 114 and is
    // accepted after four passes.
    constexpr int Lightest = 130;
    QColor color = QColor::fromRgb(QRgb(generator()));
    while (qGray(color.rgb()) > Lightest)
        color = color.darker(115);
    return color;
}

Position Mean(const std::vector<MapPinPtr>& pins)
{
    // Each pin adds its share of the mean, so latitudes 50 and 52 give 25 + 26 = 51. Several pins
    // at one address count several times and pull the centre towards them.
    Position mean;
    for (const MapPinPtr& pin : pins)
        mean = {mean.lat + pin->Location.lat / double(pins.size()), mean.lng + pin->Location.lng / double(pins.size())};
    return mean;
}

Task<Position> Locate(KorvaneCustomerPtr customer)
{
    // A stored position is used as it is. Otherwise the lookup has only postcode and town to go
    // by, without the street. If nothing is found, the unplaced values are returned and AddPushpin
    // leaves the pin out.
    if (!routing::IsPlaced({customer->Lat, customer->Lng})) {
        const FoundPosition found = co_await Geocoder::GetPosition(customer->Zip + ", " + customer->City);
        if (found.IsFound())
            co_await customer->SaveValues({{&KorvaneCustomer::Lat, found.lat}, {&KorvaneCustomer::Lng, found.lng}});
    }
    co_return Position{customer->Lat, customer->Lng};
}

} // namespace

BoardMap::BoardMap() : m_legend(new ValueTable<Tour>("legend")), m_map(ui::Named("map", new MapView))
{
    using namespace ui;
    setObjectName("mapGrid");
    const auto color = [](const Tour& tour) { return tour.employee ? tour.employee->PlanColor : theme::Text; };
    m_legend->SetColumns({{
        .text = [](const Tour& tour) { return tour.employee ? tour.employee->LastName : QString("All"); },
        .icon = [color](const Tour& tour) { return Icon(tour.employee ? "place" : "layers", color(tour)); },
        .color = color,
    }});
    m_legend->setFont(theme::StrongFont());
    m_legend->setFrameShape(QFrame::NoFrame);
    m_legend->setFixedWidth(180);
    m_legend->setToolTip("Ein Klick zeigt die Route, ein Doppelklick die Stopps.");
    Row{m_legend, Divider(Qt::Vertical), Grow(m_map)}.Spacing(0).AttachTo(this);

    connect(m_legend, &ValueTableBase::CurrentChanged, this, &BoardMap::ShowRoutes);
    connect(m_legend, &ValueTableBase::RowActivated, this, &BoardMap::ListStops);
}

void BoardMap::Show(const std::vector<KorvaneEmployeePtr>& employees, std::vector<OrderInfo> infos)
{
    m_map->ClearPins();
    // Entries without an order item have to go first, because the sort below and the loop over the
    // employees read orderItem without a check.
    std::erase_if(infos, [](const OrderInfo& info) { return !info.orderItem; });
    // The order by start time becomes the order of the stops in each tour, and so the order in
    // which a route visits them.
    std::ranges::stable_sort(infos, {}, [](const OrderInfo& info) { return info.orderItem->StartDateTime; });

    std::mt19937 colors(ColorSeed);
    // The vector starts with one empty tour, the entry "All", which the rest of the class knows by
    // its missing employee.
    std::vector<Tour> tours(1);
    size_t stopCount = 0;
    for (const KorvaneEmployeePtr& employee : employees) {
        Tour tour{employee};
        for (const OrderInfo& info : infos) {
            if (info.orderItem->EmployeeId != employee->Id)
                continue;
            // A colour is drawn only at an employee's first stop. Employees without orders use up
            // none and keep the PlanColor they had.
            if (tour.stops.empty())
                employee->PlanColor = NextColor(colors);
            // The stop is kept even if it has no position, whereas AddPushpin then adds no pin.
            // The two counts compared at the end rely on this difference.
            tour.stops.push_back(
                {info.orderItem->OrderNumber, {info.orderItem->CustomerLat, info.orderItem->CustomerLng}});
            AddPushpin(info, tour.stops.back().position, employee->PlanColor);
        }
        // This has to come before the move below, which empties the tour.
        stopCount += tour.stops.size();
        if (!tour.stops.empty())
            tours.push_back(std::move(tour));
    }
    m_legend->SetRows(std::move(tours));

    m_map->SetZoomLevel(routing::RegionZoom);
    if (!m_map->Pins().empty())
        m_map->SetCenter(Mean(m_map->Pins()));
    // Twelve stops but only ten pins mean that two orders have no usable position, and the user is
    // told once for all of them.
    if (m_map->Pins().size() < stopCount)
        Detach(ui::Tell(Lang::GetString("some_coordinates_are_missing")));
}

void BoardMap::SetEmployeeLocation(int employeeId)
{
    for (const MapPinPtr& shown : m_map->Pins()) {
        // The cast holds because AddPushpin, the one place that fills this map, adds nothing but
        // PushPins. Pins of other employees lose their mark in the same pass.
        auto& pin = static_cast<PushPin&>(*shown);
        pin.SetEmployeeLocation(pin.EmployeeId == employeeId);
    }
    m_map->update();
}

Handler BoardMap::SetOrderLocation(KorvaneOrdersPtr order)
{
    co_await m_orderLocation.Begin();
    // The loop runs over a copy of the list, since RemovePin changes the original. orderInfo needs
    // no check, as AddPushpin sets it on each pin.
    for (const MapPinPtr& pin : std::vector(m_map->Pins())) {
        if (static_cast<PushPin&>(*pin).orderInfo->isTemporary)
            m_map->RemovePin(pin);
    }
    const auto customer = co_await Table::Get<KorvaneCustomer>(order->CustomerId);
    // By now the previous temporary pin is gone, so without a customer the map simply shows none.
    if (customer->Id == 0)
        co_return;
    const Position position = co_await Locate(customer);
    const OrderInfo info{.CustomerName = customer->Name,
                         .OrderNumber = order->OrderNumber,
                         .Hours = order->TimeNeeded / 60,
                         .isTemporary = true};
    AddPushpin(info, position, QColorConstants::Red);
}

void BoardMap::AddPushpin(const OrderInfo& info, Position position, const QColor& color)
{
    if (!routing::IsPlaced(position))
        return;
    const auto pin = std::make_shared<PushPin>(color, std::make_shared<OrderInfo>(info), position);
    pin->EmployeeId = info.EmployeeId;
    pin->toolTip = info.OrderNumber + u'\n' + (info.isTemporary ? info.CustomerName : info.EmployeeName);
    m_map->AddPin(pin);
}

Handler BoardMap::ShowRoutes()
{
    co_await m_routes.Begin();
    m_map->ClearRoutes();
    const std::optional<Tour> chosen = m_legend->Current();
    if (!chosen)
        co_return;
    // "All" is the entry without an employee and stands for all rows. The tours are held in a
    // local copy because the loop waits for the router between them, and the legend may be
    // refilled meanwhile.
    const std::vector<Tour> tours = chosen->employee ? std::vector{*chosen} : m_legend->Rows();
    for (const Tour& tour : tours)
        co_await ShowSingleRoute(tour, chosen->employee != nullptr);
}

Handler BoardMap::ShowSingleRoute(Tour tour, bool fit)
{
    // Both lists grow together, so the name at an index belongs to the waypoint at the same index.
    std::vector<Position> waypoints;
    QStringList names;
    for (const Stop& stop : tour.stops) {
        if (routing::IsPlaced(stop.position)) {
            waypoints.push_back(stop.position);
            names << StopNameOf(stop.orderNumber);
        }
    }
    // A single stop gives no route to show, so the map moves to the stop itself, but only if one
    // employee was chosen.
    if (waypoints.size() == 1 && fit) {
        m_map->SetZoomLevel(routing::TownZoom);
        m_map->SetCenter(waypoints.front());
    }
    // This also stops the entry "All", which has no stops, before the code below reads its missing
    // employee.
    if (waypoints.size() < 2)
        co_return;
    try {
        const Route route = co_await Router::GetDrivingRoute(waypoints, names);
        if (fit)
            m_map->ShowRoute(route, tour.employee->PlanColor, tour.employee->PlanColor);
        else
            m_map->AddRoute(route, tour.employee->PlanColor, tour.employee->PlanColor);
    } catch (const NoRouteError& error) {
        // An order that no road leads to is the dispatcher's to mend; an outage only the log's.
        if (error.unreachableStop)
            Detach(ui::Tell(tour.employee->FullName() + ": " + MessageOf(error)));
        else
            Log::LogError(error, "BoardMap", "legend_SelectionChanged");
    } catch (const Error& error) {
        // The error ends here, so with "All" chosen the remaining tours are still drawn.
        Log::LogError(error, "BoardMap", "legend_SelectionChanged");
    }
}

void BoardMap::ListStops()
{
    const std::optional<Tour> tour = m_legend->Current();
    if (!tour || !tour->employee)
        return;
    const auto degrees = [](double value) { return FormatPattern(value, u"0#.##"); };
    QString text;
    // Order numbers are padded or cut to exactly 40 characters. Stops without a position are
    // listed too.
    for (const Stop& stop : tour->stops)
        text += stop.orderNumber.leftJustified(StopTextWidth, u' ', true) + "\n        " + degrees(stop.position.lat) +
                " - " + degrees(stop.position.lng) + u'\n';
    auto* message = new Message(text, "Stopps von " + tour->employee->FullName());
    message->SetCourier(true);
    message->ShowWindow();
}

} // namespace korvane
