/*
 * Shows on a map where an order lies and lets the user correct it, by typed coordinates or by a
 * lookup of the address. Both ways write through Store, which shows a failed save in the dialog
 * and returns false. Typed values close the dialog once stored, while a lookup keeps it open and
 * refreshes fields and map through ShowStored.
 */
#include "features/routing/OrderPosition.h"

#include "core/Error.h"
#include "core/Format.h"
#include "features/routing/Places.h"
#include "geo/BingRouteHelper.h"
#include "geo/Geocoder.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "ui/Buttons.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/map/MapView.h"
#include "ui/map/PositionFlyout.h"

namespace korvane {

// The title reads order before m_order takes it over, since the base class is initialised first.
// From there on only m_order may be used.
OrderPosition::OrderPosition(KorvaneOrdersPtr order)
    : Dialog("Position des Auftrags " + order->OrderNumberOrId()),
      m_order(std::move(order)),
      m_map(ui::Named("map", new MapView)),
      m_lat(ui::LineEdit("lat")),
      m_lng(ui::LineEdit("lng")),
      m_calculate(ui::OnClick(ui::Button("btnCalculatePosition", "Position ermitteln", "my_location"), this,
                              &OrderPosition::CalculatePosition))
{
    using namespace ui;
    const QStringList address{m_order->CustomerAddress1, m_order->ZipCity(), m_order->CustomerCountry};
    QWidget* side = ui::Column{routing::Captioned("Kunde", Paragraph(m_order->CustomerName)),
                               routing::Captioned("Adresse", Paragraph(address.join(u'\n'))),
                               routing::Captioned("Breitengrad", m_lat),
                               routing::Captioned("Längengrad", m_lng),
                               m_calculate,
                               Stretch()}
                        .Spacing(12)
                        .ToWidget();
    side->setFixedWidth(220);
    SetBody(Grow(Row{side, Grow(ui::Card(m_map, 1))}.Spacing(theme::Padding)));
    SetPreferredSize(920, 620);
    AddOkButton();
    AddCancelButton("Abbrechen", "btnCancel");
    m_map->SetZoomLevel(routing::RegionZoom);
    ShowStored();
}

Handler OrderPosition::ShowForOrder(QWidget*, int orderId)
{
    const auto order = co_await Table::Get<KorvaneOrders>(orderId);
    if (order->Id == 0)
        throw Error("Der Auftrag ist nicht mehr vorhanden.");
    co_await (new OrderPosition(order))->ShowAsync();
}

Handler OrderPosition::StoreTypedPosition()
{
    const std::optional<double> lat = ParseNumber(m_lat->text());
    const std::optional<double> lng = ParseNumber(m_lng->text());
    // 90 and 180 themselves are still accepted, but a latitude of 90.5 is refused.
    if (!lat || !lng || std::abs(*lat) > 90 || std::abs(*lng) > 180) {
        ShowError("Bitte geben Sie Breiten- und Längengrad als Dezimalzahlen an.");
        co_return;
    }
    const Position typed{*lat, *lng};
    // The setText calls in ShowStored reset Qt's modified flag, so this is true only after typing.
    // Untouched fields close the dialog without a write, and their formatted text does not replace
    // the stored values.
    const bool isEdited = m_lat->isModified() || m_lng->isModified();
    if (!isEdited || co_await Store(typed))
        Accept();
}

Handler OrderPosition::CalculatePosition()
{
    SetBusy(true);
    const OnExit unlock(this, [this] { SetBusy(false); });
    const FoundPosition found =
        co_await Geocoder::GetPosition(m_order->CustomerAddress1 + ", " + m_order->CustomerZip + " " +
                                       m_order->CustomerCity + ", " + m_order->CustomerCountry);
    // The fields are refilled only once the position is stored; if that fails, they and the map
    // stay as they are.
    if (routing::IsPlaced(found)) {
        if (co_await Store(found))
            ShowStored();
        co_return;
    }
    ShowOnMap({});
    ShowError(found.outcome == LookupOutcome::CouldNotAsk ? Geocoder::CouldNotAskMessage()
                                                          : "Zu dieser Adresse wurde keine Position gefunden.");
}

// Both coordinates go into one save. False tells the caller to leave the dialog as it is;
// exceptions other than Error are not caught here.
Guarded<bool> OrderPosition::Store(Position position)
{
    SetBusy(true);
    const OnExit unlock(this, [this] { SetBusy(false); });
    ShowError({});
    try {
        co_await m_order->SaveValues(
            {{&KorvaneOrders::CustomerLat, position.lat}, {&KorvaneOrders::CustomerLng, position.lng}});
        co_return true;
    } catch (const Error& error) {
        ShowError(MessageOf(error));
        co_return false;
    }
}

void OrderPosition::ShowStored()
{
    m_lat->setText(FormatNumber(m_order->CustomerLat));
    m_lng->setText(FormatNumber(m_order->CustomerLng));
    ShowOnMap(PositionOf(*m_order));
}

// The colour of the button hints that a lookup is due: it turns to Danger when the position is not
// placed.
void OrderPosition::ShowOnMap(Position position)
{
    ShowPosition(*m_map, position, m_order);
    ui::SetTextColor(m_calculate, routing::IsPlaced(position) ? theme::Accent : theme::Danger);
}

} // namespace korvane
