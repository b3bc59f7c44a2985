/*
 * Lets a dispatcher check a tour whose stops appear both as table rows and as map pins. m_orders
 * is the one source for both: ShowStops rebuilds them from it, CalculateAndShowRoute replaces it
 * by the routed order, and RemoveSelected shortens it and calculates again. Accepting hands over
 * m_orders as it stands at that moment.
 */
#include "features/routing/RouteDialog.h"

#include "core/Format.h"
#include "features/routing/OrderColumns.h"
#include "features/routing/Places.h"
#include "geo/BingRouteHelper.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "ui/Buttons.h"
#include "ui/Labels.h"
#include "ui/StateOverlay.h"
#include "ui/map/MapView.h"
#include "ui/map/PushPinPlan.h"

namespace korvane {

RouteDialog::RouteDialog(Position home, LocalTime next, std::vector<KorvaneOrdersPtr> orders)
    : ResultDialog("Tour prüfen"),
      m_home(home),
      m_orders(std::move(orders)),
      m_list(new ValueTable<KorvaneOrdersPtr>("listview", routing::OrderColumns())),
      m_map(ui::Named("map", new MapView)),
      m_end(ui::Named("TextBlockEnd", ui::Heading())),
      m_delete(ui::OnClick(ui::Button("btnDelete", "Stopp entfernen", "remove_circle_outline"), this,
                           &RouteDialog::RemoveSelected))
{
    using namespace ui;
    m_list->SetMultiSelection(true);
    // The rows stand in driving order, which sorting by a column would hide.
    m_list->setSortingEnabled(false);
    m_list->SetEmptyText("route", "Die Tour enthält keine Aufträge");
    connect(m_list, &ValueTableBase::CurrentChanged, this, &RouteDialog::MarkSelected);

    auto* refresh =
        OnClick(Button("btnRefresh", "Neu berechnen", "refresh"), this, &RouteDialog::CalculateAndShowRoute);
    QWidget* stops = ui::Column{
        Row{Grow(routing::Captioned("Abfahrt", Named("TextBlockStart", Heading(FormatTimeStamp(next))))),
            Grow(routing::Captioned("Voraussichtliche Rückkehr", m_end))},
        Grow(ui::Card(m_list, 0)),
        Row{m_delete, refresh,
            Stretch()}}.ToWidget();
    stops->setFixedWidth(480);
    SetBody(Grow(Row{stops, Grow(ui::Card(m_map, 1))}.Spacing(theme::Padding)));
    SetPreferredSize(1280, 800);
    m_ok = AddOkButton("Einplanen");
    m_okRelease = AddButton(
        OnClick(Button("btnOkRelease", "Einplanen und freigeben"), this, [this] { Accept({m_orders, true}); }));
    AddCancelButton();
    // Comes last because ShowStops, which it runs, uses both accept buttons, and these are set
    // only just above.
    CalculateAndShowRoute();
}

Handler RouteDialog::CalculateAndShowRoute()
{
    co_await m_calculation.Begin();
    ShowError({});
    m_end->setText("–");
    m_map->ClearRoutes();
    // Shown before the route is known, so that the list and the pins fit m_orders even if the
    // calculation fails.
    ShowStops();
    if (m_orders.empty())
        co_return;

    try {
        const BusyScope busy(m_list->State(), "Route wird berechnet …");
        const OrderTour tour = co_await BingRouteHelper::CreateRoute(m_home, m_orders);
        // Reached only when the route was found; after an error m_orders keeps its former order
        // and can still be accepted.
        m_orders = tour.OrdersResult;
        ShowStops();
        // The last leg is the drive home: if the last order ends at 15:30 and the leg takes 25
        // minutes, the return is at 15:55. Without a planned end the dash stays.
        if (const LocalTime lastEnd = m_orders.back()->PlanningEnd; lastEnd.IsSet())
            m_end->setText(FormatTimeStamp(lastEnd.AddMinutes(tour.RouteResult.legs.back().minutes)));
        m_map->ShowRoute(tour.RouteResult, routing::RouteColor, routing::RouteOutline);
        ShowError(tour.LeftOutMessage());
    } catch (const Error& error) {
        ShowError(MessageOf(error));
    }
}

void RouteDialog::ShowStops()
{
    m_list->SetRows(m_orders);
    m_map->ClearPins();
    std::vector<Position> places;
    for (const KorvaneOrdersPtr& order : m_orders) {
        // An order without a position stays in the list and in the tour, but gets no pin and does
        // not count for the visible part of the map.
        if (!routing::IsPlaced(PositionOf(*order)))
            continue;
        places.push_back(PositionOf(*order));
        m_map->AddPin(std::make_shared<PushPinPlan>(QColorConstants::Svg::steelblue, places.back(), order));
    }
    m_map->FitBounds(GeoBounds::Around(places));
    m_delete->setEnabled(false);
    m_ok->setEnabled(!m_orders.empty());
    m_okRelease->setEnabled(!m_orders.empty());
}

void RouteDialog::MarkSelected()
{
    const std::optional<KorvaneOrdersPtr> current = m_list->Current();
    m_delete->setEnabled(current.has_value());
    if (!current)
        return;
    for (const MapPinPtr& pin : m_map->Pins()) {
        // The cast is unchecked and holds because ShowStops is the one place that adds pins to
        // this map, all of them PushPinPlan. Another kind of pin would need a check here.
        auto& stop = static_cast<PushPinPlan&>(*pin);
        stop.SetMarkedRed(stop.Order == *current);
    }
    m_map->update();
}

void RouteDialog::RemoveSelected()
{
    const std::vector<KorvaneOrdersPtr> selected = m_list->Selected();
    if (selected.empty())
        return;
    // By id: of an order that is proposed twice, the first entry goes.
    for (const KorvaneOrdersPtr& order : selected) {
        // The loop runs once for each selected row, so selecting both entries of an order that is
        // proposed twice removes both.
        const auto first = std::ranges::find(m_orders, order->Id, &KorvaneOrders::Id);
        if (first != m_orders.end())
            m_orders.erase(first);
    }
    CalculateAndShowRoute();
}

} // namespace korvane
