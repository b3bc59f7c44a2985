/*
 * Turns the dispatcher's choice into one database filter: fixed conditions on company, state,
 * validity and verified position, then one more for each choice that was made, and finally the
 * lock.
 */
#include "features/planner/PlannerFilter.h"

#include "store/Generell.h"
#include "store/OrderStateId.h"
#include "store/tables/orders/KorvaneOrders.h"

namespace korvane {

FilterDef OrderFilterOf(const PlannerChoice& choice)
{
    using R = KorvaneOrders;
    FilterDef filter =
        Where(&R::CompanyId, choice.companyId)
            .AndIn(&R::OrderState, {OrderStateId::New, OrderStateId::StornoAndPlanNew, OrderStateId::RejectRequested})
            .And(&R::InvalidOrder, 0);
    if (!choice.regionIds.empty())
        filter.AndIn(&R::ServiceRegionId, choice.regionIds);
    // The flag columns count from 1, so flags[0] belongs to BoolProperty1. An unset flag adds no
    // condition, whereas one set to false demands 0.
    for (size_t index = 0; index < choice.flags.size(); ++index) {
        if (choice.flags[index])
            filter.And(QString("BoolProperty%1").arg(index + 1), *choice.flags[index] ? 1 : 0);
    }
    filter.And(&R::GeoVerified, 1);
    if (choice.persons != 0)
        filter.And(&R::NecessaryEmployeeCount, choice.persons);
    if (!choice.orderTypeIds.empty())
        filter.AndIn(&R::OrderTypeId, choice.orderTypeIds);
    if (choice.withDueDate)
        filter.And(&R::DueDate, *choice.withDueDate ? "IS NOT NULL" : "IS NULL", {});
    if (choice.latestBy)
        filter.And(&R::LatestDate, "<=", choice.latestBy->ToString(u"yyyy-MM-dd"));
    // An order passes if nobody holds it or the current user does.
    return filter.AndIn(&R::Locked4SimulationBy, {0, Generell::UserId});
}

} // namespace korvane
