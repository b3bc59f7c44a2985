#pragma once

#include "geo/Position.h"
#include "store/RecordPtrs.h"
#include "ui/Flyout.h"

namespace korvane {

class MapView;

/// Replaces a map's pins by one at the position and moves close to it. An incomplete position only empties the map.
void ShowPosition(MapView& map, Position position, KorvaneOrdersPtr order = {});

/// A small map at a button that shows where an address was found: `(new PositionFlyout(position))->ShowAt(button)`.
class PositionFlyout : public Flyout
{
    Q_OBJECT

public:
    explicit PositionFlyout(Position position, KorvaneOrdersPtr order = {});
};

} // namespace korvane
