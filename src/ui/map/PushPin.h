#pragma once

#include "store/RecordPtrs.h"
#include "ui/map/MapPin.h"

namespace korvane {

struct OrderInfo;

/// Marks an order or a person's position.
class PushPin : public MapPin
{
public:
    PushPin(const QColor& color, std::shared_ptr<const OrderInfo> info, Position location, KorvaneOrdersPtr order = {});

    void SetInnerColor(const QColor& color) { fill = color; }
    /// Both looks share one flag and the outline, so the last call decides.
    bool IsMarked() const { return m_marked; }
    void SetMarked(bool marked);
    void SetEmployeeLocation(bool isEmployeeLocation);

    const QColor OriginalColor;
    const KorvaneOrdersPtr Order;
    const std::shared_ptr<const OrderInfo> orderInfo;
    int EmployeeId = 0;

private:
    bool m_marked = false;
};

using PushPinPtr = std::shared_ptr<PushPin>;

} // namespace korvane
