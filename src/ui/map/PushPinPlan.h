#pragma once

#include "store/RecordPtrs.h"
#include "ui/map/MapPin.h"

namespace korvane {

/// Marks one stop of a route. Its outline tells whether the drive there is critically long.
class PushPinPlan : public MapPin
{
public:
    PushPinPlan(const QColor& color, Position location, KorvaneOrdersPtr order = {}, const QString& info = {},
                double distanceToHome = 0, double distanceCritical = 0);

    bool MarkedRed() const { return m_markedRed; }
    /// Red and twice the size. Switched off, the outline is the pin's own colour.
    void SetMarkedRed(bool marked);

    const QColor OriginalColor;
    const KorvaneOrdersPtr Order;
    const double DistanceToHome;
    const double DistanceCritical;

private:
    bool m_markedRed = false;
};

using PushPinPlanPtr = std::shared_ptr<PushPinPlan>;

} // namespace korvane
