#pragma once

#include "core/Handler.h"
#include "geo/Position.h"
#include "ui/ValueTable.h"
#include "ui/map/OrderInfo.h"

namespace korvane {

class MapView;

/// The planning board's orders on a map, in a colour for each employee. Choosing an entry of the legend draws routes,
/// and a double click lists its stops.
class BoardMap : public QWidget
{
    Q_OBJECT

public:
    BoardMap();

    /// Fills map and legend anew, and gives each employee with orders a PlanColor.
    void Show(const std::vector<KorvaneEmployeePtr>& employees, std::vector<OrderInfo> infos);
    /// Marks the pins of one employee.
    void SetEmployeeLocation(int employeeId);
    /// Shows an order's customer until the next call. A customer without a position is geocoded and keeps it.
    Handler SetOrderLocation(KorvaneOrdersPtr order);

private:
    struct Stop
    {
        QString orderNumber;
        Position position;
    };

    /// An entry of the legend; "All" has no employee.
    struct Tour
    {
        KorvaneEmployeePtr employee;
        std::vector<Stop> stops;
    };

    void AddPushpin(const OrderInfo& info, Position position, const QColor& color);
    Handler ShowRoutes();
    Handler ShowSingleRoute(Tour tour, bool fit);
    void ListStops();

    ValueTable<Tour>* m_legend;
    MapView* m_map;
    LatestLoad m_routes;
    LatestLoad m_orderLocation;
};

} // namespace korvane
