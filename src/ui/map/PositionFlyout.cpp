#include "ui/map/PositionFlyout.h"

#include "ui/Labels.h"
#include "ui/map/MapView.h"
#include "ui/map/PushPinPlan.h"

namespace korvane {

void ShowPosition(MapView& map, Position position, KorvaneOrdersPtr order)
{
    constexpr double StreetZoom = 12;

    map.ClearPins();
    if (position.lat == 0 || position.lng == 0)
        return;
    // A plain stop: distances of 0 give it the green outline, its own red shows only once a marking is taken off.
    map.AddPin(std::make_shared<PushPinPlan>(QColorConstants::Red, position, std::move(order)));
    map.SetZoomLevel(StreetZoom);
    map.SetCenter(position);
}

PositionFlyout::PositionFlyout(Position position, KorvaneOrdersPtr order)
{
    setObjectName("mapFlyout");
    auto* map = ui::Named("map", new MapView);
    ShowPosition(*map, position, std::move(order));
    SetContent(ui::Column{ui::Grow(map)}, theme::Gap);
    SetPreferredSize(480, 360);
}

} // namespace korvane
