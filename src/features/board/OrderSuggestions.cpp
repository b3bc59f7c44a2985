/*
 * Plans the order on trial for one employee after another and collects the placements as rows,
 * shortest driving time first.
 */
#include "features/board/OrderSuggestions.h"

#include "planning/engine/Planning.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"

#include <algorithm>

namespace korvane::board {

Task<std::vector<ResultOrder>> SuggestEmployees(KorvaneOrdersPtr order, std::vector<KorvaneEmployeePtr> employees)
{
    std::vector<ResultOrder> rows;
    const LocalTime tomorrow = LocalTime::Today().AddDays(1);
    for (const KorvaneEmployeePtr& employee : employees) {
        // A new Planning and a new copy of the order for each employee keep one trial from
        // building on the one before.
        Planning planning;
        for (const KorvaneOrdersPtr& placed :
             co_await planning.CalculateSingleOrder(Copy(order), employee, tomorrow, false)) {
            rows.push_back({placed->Id, employee, placed, employee->FirstName + " " + employee->LastName,
                            placed->RatingFirstQuarterDate, placed->TotalDrivingTime()});
        }
    }
    // Stable, so rows with equal driving time keep the sequence of the employees passed in.
    std::ranges::stable_sort(rows, {}, &ResultOrder::TotalDrivingTime);
    co_return rows;
}

} // namespace korvane::board
