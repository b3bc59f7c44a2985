/*
 * Sets up a pin's look from its colour and order, and switches that look by rewriting the
 * inherited outline and background that the map paints.
 */
#include "ui/map/PushPin.h"

#include "store/tables/orders/KorvaneOrders.h"

namespace korvane {

namespace named = QColorConstants::Svg;

PushPin::PushPin(const QColor& color, std::shared_ptr<const OrderInfo> info, Position location, KorvaneOrdersPtr order)
    : OriginalColor(color), Order(std::move(order)), orderInfo(std::move(info))
{
    Location = location;
    fill = color;
    diameter = 18;
    if (Order)
        toolTip = Order->CustomerName;
}

void PushPin::SetMarked(bool marked)
{
    m_marked = marked;
    outline = marked ? named::green : named::white;
    background = marked ? named::green : QColorConstants::Transparent;
}

void PushPin::SetEmployeeLocation(bool isEmployeeLocation)
{
    m_marked = isEmployeeLocation;
    // Switched off, the outline takes the pin's own colour, not the white that SetMarked(false)
    // gives.
    outline = isEmployeeLocation ? named::green : OriginalColor;
}

} // namespace korvane
