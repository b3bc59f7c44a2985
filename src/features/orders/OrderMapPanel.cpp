/*
 * Shows the bound order's coordinates on a map and looks them up from its address on request. Load
 * and a finished lookup both end in ShowPosition, which reads the bound record, so the record has
 * to be updated first. The panel saves nothing itself: it changes the record and emits
 * RecordEdited.
 */
#include "features/orders/OrderMapPanel.h"

#include "geo/Geocoder.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "ui/Buttons.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/Message.h"
#include "ui/Mouse.h"
#include "ui/map/MapView.h"
#include "ui/map/PositionFlyout.h"

#include <QPushButton>

namespace korvane {

namespace {

/// What GeoVerified holds after a lookup.
enum GeoState { Found = 1, NotFound = 2 };

constexpr Position Germany{51.0, 10.3};
constexpr double CountryZoom = 8;

} // namespace

OrderMapPanel::OrderMapPanel()
    : m_map(ui::Named("map", new MapView)),
      m_calculate(ui::OnClick(ui::Button("btnCalculatePosition", "Position berechnen", "my_location"), this,
                              &OrderMapPanel::CalculatePosition))
{
    m_calculate->setToolTip("Sucht die Koordinaten der Auftragsadresse.");
    ui::Column{ui::Row{m_calculate, ui::Stretch()}, ui::Grow(m_map)}.AttachTo(this);
    Clear();
}

Handler OrderMapPanel::Load(TablePtr)
{
    ShowPosition();
    // Nothing is awaited here; co_return is what makes this a coroutine with a Handler as its
    // result.
    co_return;
}

void OrderMapPanel::Clear()
{
    m_map->ClearPins();
    m_map->SetZoomLevel(CountryZoom);
    m_map->SetCenter(Germany);
}

void OrderMapPanel::ShowPosition()
{
    const auto order = std::static_pointer_cast<KorvaneOrders>(Record());
    const Position position{order->CustomerLat, order->CustomerLng};
    // The member of the same name hides the free function, hence the qualified call.
    korvane::ShowPosition(*m_map, position, order);
    // A single 0 counts as no position: lat 51.2 with lng 0 still turns the button red.
    const bool usable = position.lat != 0 && position.lng != 0;
    ui::SetTextColor(m_calculate, usable ? theme::Accent : theme::Danger);
}

Handler OrderMapPanel::CalculatePosition()
{
    const auto order = std::static_pointer_cast<KorvaneOrders>(Record());
    if (!order)
        co_return;
    const WaitCursor waiting;
    const FoundPosition found = co_await Geocoder::GetPosition(order->CustomerAddress1, order->CustomerZip,
                                                               order->CustomerCity, order->CustomerCountry);
    // Without an answer nothing is known about the address, so the stored position stays.
    if (found.outcome == LookupOutcome::CouldNotAsk) {
        co_await ui::TellError(Geocoder::CouldNotAskMessage() + " Die Position bleibt, wie sie ist.");
        co_return;
    }
    // Another order may have been bound during the lookup. The answer belongs to the old address
    // and must not reach the new order.
    if (Record() != order)
        co_return;
    order->CustomerLat = found.lat;
    order->CustomerLng = found.lng;
    order->GeoVerified = found.IsFound() ? Found : NotFound;
    order->NotifyPropertyChanged();
    ShowPosition();
    emit RecordEdited();
}

} // namespace korvane
