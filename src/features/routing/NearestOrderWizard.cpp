/*
 * Lets the dispatcher search for orders near a start point, tick some in a list or on a map,
 * calculate a route and hand it on as a ChosenRoute. List rows and pins share the same order
 * objects, so IsSelected and Sequence are the common state that ShowTicks brings into both views.
 * Every change of the ticks runs through DiscardRoute before ShowTicks, because the OK button
 * follows m_routes. CalculateRoute fills m_routes again, and HandBack emits nothing without it.
 * Choose wraps the wizard in a sheet and turns its two signals into one awaited answer.
 */
#include "features/routing/NearestOrderWizard.h"

#include "core/Format.h"
#include "features/routing/OrderColumns.h"
#include "features/routing/Places.h"
#include "features/routing/StartPointBox.h"
#include "features/routing/TourTimes.h"
#include "geo/BingRouteHelper.h"
#include "store/Generell.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/Buttons.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Notice.h"
#include "ui/Overlay.h"
#include "ui/StateOverlay.h"
#include "ui/map/MapView.h"
#include "ui/map/PushPin.h"

namespace korvane {
namespace {

namespace named = QColorConstants::Svg;

/// The Sequence of an order that a route in the user's own order leaves out.
constexpr int Unrouted = 999;
constexpr double RouteMarginDegrees = 0.1;
constexpr int OrdersWidth = 520;

// The cast is unchecked: it holds because ShowOrders, which fills the map, adds PushPin objects.
// The reference is valid only as long as the pin is.
PushPin& AsPushPin(const MapPinPtr& pin)
{
    return static_cast<PushPin&>(*pin);
}

QString WorkTime(const std::vector<KorvaneOrdersPtr>& orders)
{
    int minutes = 0;
    for (const KorvaneOrdersPtr& order : orders)
        minutes += order->TimeNeeded;
    return routing::NiceTime(minutes);
}

// Sorts its own copy, so m_orders keeps the order of the search. The sort is stable because
// numbers can be equal: after TickAll they are all 0, and the orders then stay as listed.
std::vector<KorvaneOrdersPtr> BySequence(std::vector<KorvaneOrdersPtr> orders)
{
    std::ranges::stable_sort(orders, {}, &KorvaneOrders::Sequence);
    return orders;
}

} // namespace

// Members are set in the order of their declaration, so m_gap must stay declared before
// m_startPoint and m_timeMax, which read it. Columns() is called while the wizard is half built:
// its lambdas may capture this, but it must not read a member declared after m_list.
NearestOrderWizard::NearestOrderWizard(KorvaneEmployeePtr employee, NearestOrderRequest gap, bool startFromHome)
    : m_employee(std::move(employee)),
      m_gap(std::move(gap)),
      m_startPoint(new StartPointBox(m_gap)),
      m_message(ui::Named("TextBlockSelectOrder", new Notice)),
      m_all(ui::OnClick(ui::CheckBox("CheckBoxAll", "Alle"), this, &NearestOrderWizard::TickAll)),
      m_list(new ValueTable<KorvaneOrdersPtr>("listview", Columns())),
      m_timeTotal(ui::Named("TimeTotal", ui::Label("–"))),
      m_timeSelection(ui::Named("TimeSelection", ui::Label("–"))),
      m_timeMax(ui::Named("TimeMax", ui::Label(routing::NiceTime(m_gap.MaxMinutes)))),
      m_map(ui::Named("Map", new MapView)),
      m_times(new TourTimes),
      m_keepOrder(ui::CheckBox("CheckSupressOptimisation", "Reihenfolge beibehalten")),
      m_startFromHome(ui::CheckBox("CheckStartFromHome", "Start von zu Hause")),
      m_overnightStay(ui::CheckBox("CheckOvernightStay", "Mit Übernachtung")),
      m_calculate(ui::OnClick(ui::Button("ButtonCalculateRoute", "Route berechnen", "directions"), this,
                              &NearestOrderWizard::CalculateRoute)),
      m_ok(ui::OnClick(ui::PrimaryButton("ButtonOK", "Einplanen"), this, &NearestOrderWizard::HandBack))
{
    setObjectName("nearestOrderWizard");
    m_gap.EmployeeId = m_employee->Id;
    m_gap.CompanyId = Generell::CompanyId;
    m_startFromHome->setChecked(startFromHome);
    m_ok->setToolTip("Die Aufträge lassen sich einplanen, sobald ihre Route berechnet ist.");
    m_list->SetEmptyText("search_off", "Keine Aufträge in der Nähe");
    m_list->SetKey(&KorvaneOrders::Id);
    m_map->SetZoomLevel(routing::TownZoom);
    BuildLayout();
    ShowOrders({});

    connect(m_startPoint, &StartPointBox::SearchRequested, this, &NearestOrderWizard::SearchFromAddress);
    connect(m_list, &ValueTableBase::CurrentChanged, this, &NearestOrderWizard::MarkSelected);
    connect(m_times, &TourTimes::ChoiceChanged, this, &NearestOrderWizard::ShowRoute);
    connect(m_map, &MapView::PinClicked, this, &NearestOrderWizard::SelectOrderOf);
    connect(m_map, &MapView::PinRightClicked, this, [this](const MapPinPtr& pin) {
        Tick(AsPushPin(pin).Order, !AsPushPin(pin).Order->IsSelected);
        SelectOrderOf(pin);
    });
}

// The signals are connected before the search starts. Search is not awaited, so this coroutine
// goes on to wait for the answer while the orders still load.
Task<std::optional<ChosenRoute>> NearestOrderWizard::Choose(QWidget* host, KorvaneEmployeePtr employee,
                                                            NearestOrderRequest gap, bool startFromHome)
{
    auto* sheet = new Overlay("Route erstellen: " + employee->FullName() + ", ab " + FormatDateTime(gap.EarliestDate));
    auto* wizard = new NearestOrderWizard(employee, gap, startFromHome);
    const LayerAnswer<ChosenRoute> chosen(sheet);
    connect(wizard, &NearestOrderWizard::Aborted, sheet, &Layer::Close);
    connect(wizard, &NearestOrderWizard::OrderSelected, sheet,
            [chosen](const ChosenRoute& route) { chosen.Give(route); });
    sheet->SetContent(wizard);
    sheet->ShowOver(host);
    wizard->Search();
    co_return co_await chosen.Result();
}

ValueTable<KorvaneOrdersPtr>::Columns NearestOrderWizard::Columns()
{
    auto columns = routing::OrderColumns();
    // Blank where the number says nothing about the order of visits: 0 and 999 give an empty cell,
    // 4 gives 4.
    const auto number = [](const KorvaneOrdersPtr& order) {
        return order->Sequence > 0 && order->Sequence != Unrouted ? QString::number(order->Sequence) : QString();
    };
    columns.insert(columns.begin(), {.title = "Nr.",
                                     .text = number,
                                     .width = 62,
                                     .checked = &KorvaneOrders::IsSelected,
                                     .setChecked = [this](KorvaneOrdersPtr& order, bool on) { Tick(order, on); }});
    columns.push_back({.title = "km",
                       .text = [](const KorvaneOrdersPtr& order) { return FormatNumber(order->Distance, 1); },
                       .width = 56,
                       .alignment = Qt::AlignRight,
                       .sortKey = &KorvaneOrders::Distance});
    return columns;
}

void NearestOrderWizard::BuildLayout()
{
    using namespace ui;
    using routing::Captioned;
    QWidget* orders = ui::Column{m_startPoint, m_message, Grow(Card(m_list, 0)),
                                 Row{m_all, Stretch(), Captioned("Alle Aufträge", m_timeTotal),
                                     Captioned("Auswahl", m_timeSelection), Captioned("Freie Zeit", m_timeMax)}
                                     .Spacing(24)}
                          .ToWidget();
    // The list keeps the room for its columns, and the map shares what the window gives beyond both.
    orders->setMinimumWidth(OrdersWidth);
    auto* abort = OnClick(Button("ButtonAbort", "Abbrechen"), this, &NearestOrderWizard::Aborted);
    ui::Column{
        Grow(Row{Grow(orders, 3), Grow(ui::Column{Grow(Card(m_map, 1)), m_times}, 2)}
                 .Spacing(theme::Padding)
                 .Margins(theme::Padding)),
        Divider(),
        Row{m_startFromHome, m_overnightStay, m_keepOrder, Stretch(), m_calculate, m_ok, abort}.Spacing(12).Margins(
            theme::Padding, 12)}
        .Spacing(0)
        .AttachTo(this);
}

Handler NearestOrderWizard::SearchFromAddress()
{
    if (co_await m_startPoint->Locate())
        co_await Search();
    else
        m_message->Show("Startpunkt konnte nicht identifiziert werden");
}

Handler NearestOrderWizard::Search()
{
    // The old list is cleared before new orders are requested, so ticks and pins of the former
    // start point are gone meanwhile. DiscardRoute, called on the way, also cancels a running
    // route calculation.
    co_await m_search.Begin();
    ShowOrders({});
    // Kept at this moment, as the box may change while the search runs; Home and HandBack later
    // need the point these orders were searched from.
    m_searchedFrom = m_startPoint->StartPoint();
    if (routing::IsPlaced(m_searchedFrom))
        m_map->SetCenter(m_searchedFrom);

    const BusyScope busy(m_list->State(), "Aufträge werden gesucht …");
    ShowOrders(co_await routing::SuggestOrders(m_startPoint->Applied(m_gap)));
    if (m_orders.empty())
        m_message->Show("kein passender Auftrag vorhanden", theme::Tone::Warning);
    else
        m_message->Show("Bitte wählen Sie einen Auftrag aus", theme::Tone::Info);
}

// An order without a position gets no pin but stays in the list, where it can still be ticked.
// DiscardRoute has to run before ShowTicks, which enables the OK button from m_routes.
void NearestOrderWizard::ShowOrders(std::vector<KorvaneOrdersPtr> orders)
{
    m_orders = std::move(orders);
    m_sequence = 1;
    m_map->ClearPins();
    for (const KorvaneOrdersPtr& order : m_orders) {
        order->Sequence = m_sequence++;
        if (routing::IsPlaced(PositionOf(*order)))
            m_map->AddPin(std::make_shared<PushPin>(named::slategray, nullptr, PositionOf(*order), order));
    }
    m_list->SetRows(m_orders);
    DiscardRoute();
    ShowTicks();
}

// Unticking gives the number up, so ticking again takes the next one from m_sequence. An order
// that still has a number above 0 keeps it: ticking number 3 of a fresh search leaves it 3,
// whatever was ticked before.
void NearestOrderWizard::Tick(const KorvaneOrdersPtr& order, bool ticked)
{
    order->IsSelected = ticked;
    if (!ticked)
        order->Sequence = 0;
    else if (order->Sequence <= 0)
        order->Sequence = ++m_sequence;
    OnTicksChanged();
}

void NearestOrderWizard::TickAll()
{
    // Ticks all while at least one is open, else clears all: 3 of 5 becomes 5, 5 of 5 becomes
    // none. The orders decide this, not the state of the box.
    const bool ticked = Ticked().size() < m_orders.size();
    // All numbers drop to 0, so after clearing, the first order ticked becomes 1 and the next 2.
    // After ticking all, an order that is unticked and ticked again gets 2 and sorts behind the
    // untouched ones at 0.
    m_sequence = ticked ? 1 : 0;
    for (const KorvaneOrdersPtr& order : m_orders) {
        order->IsSelected = ticked;
        order->Sequence = 0;
    }
    OnTicksChanged();
}

void NearestOrderWizard::OnTicksChanged()
{
    m_timeTotal->setText(WorkTime(m_orders));
    m_timeSelection->setText(WorkTime(Ticked()));
    DiscardRoute();
    ShowTicks();
}

void NearestOrderWizard::ShowTicks()
{
    for (const MapPinPtr& pin : m_map->Pins())
        AsPushPin(pin).SetInnerColor(AsPushPin(pin).Order->IsSelected ? named::lime : named::slategray);
    m_map->update();
    m_list->Refresh();

    const size_t ticked = Ticked().size();
    // Zero is tested first, so an empty list shows an unticked box although 0 of 0 would also
    // count as all.
    m_all->setCheckState(ticked == 0 ? Qt::Unchecked : ticked == m_orders.size() ? Qt::Checked : Qt::PartiallyChecked);
    m_all->setEnabled(!m_orders.empty());
    m_calculate->setEnabled(ticked > 0);
    // What is planned is the route: every change of the choice waits for a new one, also with one order left.
    m_ok->setEnabled(m_routes.has_value());
}

void NearestOrderWizard::SelectOrderOf(const MapPinPtr& pin)
{
    // Compares pointers, which works because ShowOrders gave each pin the very order object of its
    // row.
    m_list->Select([&](const KorvaneOrdersPtr& order) { return order == AsPushPin(pin).Order; });
}

void NearestOrderWizard::MarkSelected()
{
    const std::optional<KorvaneOrdersPtr> current = m_list->Current();
    if (!current)
        return;
    // Goes over every pin, as this also takes the mark from the one selected before.
    for (const MapPinPtr& pin : m_map->Pins()) {
        const bool marked = AsPushPin(pin).Order == *current;
        AsPushPin(pin).SetMarked(marked);
        // Its halo would hide its neighbours.
        pin->zIndex = marked ? 0 : 5;
    }
    m_map->update();
}

// Keeps the order of m_orders, not that of Sequence; CalculateRoute therefore sorts the result
// when the user's own order counts.
std::vector<KorvaneOrdersPtr> NearestOrderWizard::Ticked() const
{
    std::vector<KorvaneOrdersPtr> ticked;
    std::ranges::copy_if(m_orders, std::back_inserter(ticked), &KorvaneOrders::IsSelected);
    return ticked;
}

Handler NearestOrderWizard::CalculateRoute()
{
    DiscardRoute();
    co_await m_calculation.Begin();
    m_ok->setEnabled(false);
    // Runs on each way out, also after an error: ShowTicks sets the OK button by whether m_routes
    // was filled.
    const OnExit showOutcome(this, [this] { ShowTicks(); });
    const BusyScope busy(m_list->State(), "Route wird berechnet …");
    const bool optimise = !m_keepOrder->isChecked();
    try {
        m_routes = co_await routing::CalculateRoutes(Home(), optimise ? Ticked() : BySequence(Ticked()), optimise);
    } catch (const Error& error) {
        m_message->Show(MessageOf(error));
        co_return;
    }

    // The numbers must be final before the rows are sorted by them. Column -1 is Qt's way to drop
    // a sort chosen in the header, which could otherwise override the driving order.
    Renumber(optimise);
    m_list->sortByColumn(-1, Qt::AscendingOrder);
    m_list->SetRows(BySequence(m_orders));
    // ShowRoute asks m_times for the chosen variant, so m_times must know the routes first.
    m_times->Show(*m_routes);
    ShowRoute();
    if (m_routes->leftOutMessage.isEmpty())
        m_message->Show("Die Route ist berechnet und kann eingeplant werden.", theme::Tone::Success);
    else
        m_message->Show(m_routes->leftOutMessage, theme::Tone::Warning);
}

// With 5 orders, 3 of them ticked and routed by the optimiser, the routed ones get 1 to 3 and the
// others 4 and 5. Without optimisation, ticked orders keep their numbers and the others get
// Unrouted, which sorts them behind any lower number.
void NearestOrderWizard::Renumber(bool optimised)
{
    if (optimised) {
        m_sequence = 1;
        for (const KorvaneOrdersPtr& order : m_routes->OptimizedOrders)
            order->Sequence = m_sequence++;
    }
    for (const KorvaneOrdersPtr& order : m_orders) {
        if (!order->IsSelected)
            order->Sequence = optimised ? m_sequence++ : Unrouted;
    }
}

void NearestOrderWizard::ShowRoute()
{
    if (!m_routes)
        return;
    const Route& route = m_times->ChosenOf(*m_routes);
    m_map->ShowRoute(route, routing::RouteColor);
    if (!route.path.empty())
        m_map->FitBounds(route.BoundingBox().Widened(RouteMarginDegrees));
}

// The message depends on m_routes, so it comes before the reset; without a route there is nothing
// to recalculate and the current text stays.
void NearestOrderWizard::DiscardRoute()
{
    m_calculation.Cancel();
    if (m_routes)
        m_message->Show("Bitte berechnen Sie die Route neu.", theme::Tone::Info);
    m_routes.reset();
    m_map->ClearRoutes();
    m_times->Clear();
}

/// An employee without a position is taken to live at the start point.
Position NearestOrderWizard::Home() const
{
    const Position home = routing::HomeOf(*m_employee);
    return routing::IsPlaced(home) ? home : m_searchedFrom;
}

void NearestOrderWizard::HandBack()
{
    if (!m_routes)
        return;
    const Position from = m_startFromHome->isChecked() ? routing::HomeOf(*m_employee) : m_searchedFrom;
    emit OrderSelected({m_routes->OptimizedOrders, m_gap.EarliestDate, from, m_overnightStay->isChecked()});
}

} // namespace korvane
