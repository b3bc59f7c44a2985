#pragma once

#include "core/Handler.h"
#include "geo/Position.h"
#include "store/RecordPtrs.h"

class QWidget;

namespace korvane {

/// One employee's share of some orders.
struct EmployeeOrders
{
    KorvaneEmployeePtr Employee;
    std::vector<KorvaneOrdersPtr> Orders;
    /// Names the orders of the share that were too many for one route.
    QString leftOutMessage;
};

/// Cuts orders into sectors around the company, one for each employee, and puts each into driving order. Nothing is
/// written.
namespace OrderRouteOptimization {

/// Sorted by course angle, which does not tell east from west. A share holds one more than the even share, so the last
/// employees may get none.
std::vector<EmployeeOrders> CutIntoShares(Position centre, std::vector<KorvaneOrdersPtr> orders,
                                          const std::vector<KorvaneEmployeePtr>& employees);

/// The tours from the selected company's position. Orders that are gone or have no position are left out.
Task<std::vector<EmployeeOrders>> Initialize(std::vector<int> selectedIds, std::vector<KorvaneEmployeePtr> employees);

/// The menu action: works the tours out and lists them in a message.
Handler ShowTours(QWidget* owner, std::vector<int> selectedIds, std::vector<KorvaneEmployeePtr> employees);

} // namespace OrderRouteOptimization
} // namespace korvane
