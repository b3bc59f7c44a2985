#pragma once

#include "geo/Position.h"
#include "store/RecordPtrs.h"

#include <QColor>

class QWidget;

/// What the screens with maps share.
namespace korvane::routing {

inline constexpr QColor RouteColor = QColorConstants::Red;
inline constexpr QColor RouteOutline = QColorConstants::Black;
inline constexpr double RegionZoom = 8;
inline constexpr double TownZoom = 10;

/// A position with one coordinate missing is no place to show or to drive to.
inline bool IsPlaced(Position position)
{
    return position.lat != 0 && position.lng != 0;
}

Position HomeOf(const KorvaneEmployee& employee);

/// A small grey caption above a value.
QWidget* Captioned(const QString& caption, QWidget* value);

} // namespace korvane::routing
