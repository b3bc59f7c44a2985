/*
 * Provides the fixture for routing tests: an employee at a fixed home, orders placed at a chosen
 * distance from it, and clicks on the pins of a map. Rows go into the store through Add, so a test
 * gets back objects that already have their ids.
 */
#pragma once

#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/Driving.h"
#include "support/StoreTest.h"
#include "ui/map/MapView.h"

#include <QTest>

namespace korvane {

/// An employee who lives in Rheine, and orders on a line to the south of it.
class RoutingTest : public StoreTest
{
protected:
    static constexpr Position Home{52.28, 7.44};
    static constexpr LocalTime Thursday{2026, 3, 5, 8};

    // The body runs after the members are initialised, so the employee below is already stored
    // when the scale is set.
    RoutingTest() { SetDelayScale(0.01); }

    /// The further south, the higher the step.
    static KorvaneOrdersPtr AddOrder(const QString& number, int step)
    {
        using R = KorvaneOrders;
        // Step 0 lies exactly at Home. Step 2 gives 52.08 / 7.54, and a negative step goes north
        // and west: -2 gives 52.48 / 7.34.
        return Add<R>({{&R::OrderNumber, number},
                       {&R::OrderState, 1},
                       {&R::TimeNeeded, 60},
                       {&R::CustomerName, "Kunde " + number},
                       {&R::CustomerAddress1, "Markt 1"},
                       {&R::CustomerZip, "48143"},
                       {&R::CustomerCity, "Münster"},
                       {&R::CustomerLat, Home.lat - 0.1 * step},
                       {&R::CustomerLng, Home.lng + 0.05 * step}});
    }

    static QStringList NumbersOf(const std::vector<KorvaneOrdersPtr>& orders)
    {
        QStringList numbers;
        for (const KorvaneOrdersPtr& order : orders)
            numbers << order->OrderNumber;
        return numbers;
    }

    static void ClickPin(MapView* map, size_t index, Qt::MouseButton button = Qt::LeftButton)
    {
        // The pixel is worked out from the viewport as it is now, so pending widget work has to be
        // done before. The index must be that of an existing pin.
        SettleWidgets();
        Click(map, map->Viewport().ToPixel(map->Pins().at(index)->Location).toPoint(), button);
    }

    KorvaneEmployeePtr employee = Add<KorvaneEmployee>({{&KorvaneEmployee::FirstName, "Anna"},
                                                        {&KorvaneEmployee::LastName, "Albers"},
                                                        {&KorvaneEmployee::Lat, Home.lat},
                                                        {&KorvaneEmployee::Lng, Home.lng}});
};

} // namespace korvane
