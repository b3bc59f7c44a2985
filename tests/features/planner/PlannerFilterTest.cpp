#include "features/planner/PlannerFilter.h"

#include "store/Generell.h"
#include "support/Testing.h"

namespace korvane {
namespace {

QStringList Conditions(const FilterDef& filter)
{
    QStringList conditions;
    for (const FilterItem& item : filter)
        conditions << QString("%1 %2 %3").arg(item.FieldName, item.CompareName, item.Value).trimmed();
    return conditions;
}

TEST(PlannerFilter, HoldsTheChosenConditionsInTheirOrderAndEndsWithTheLock)
{
    Generell::UserId = 17;
    PlannerChoice choice;
    choice.companyId = 3;
    EXPECT_EQ(Conditions(OrderFilterOf(choice)),
              (QStringList{"CompanyId = 3", "OrderState IN 1,12,23", "InvalidOrder = 0", "GeoVerified = 1",
                           "NecessaryEmployeeCount = 1", "Locked4SimulationBy IN 0,17"}));

    choice.regionIds = {5, 2};
    choice.orderTypeIds = {7};
    choice.flags[0] = false;
    choice.flags[9] = true;
    choice.persons = 0;
    choice.withDueDate = false;
    choice.latestBy = LocalTime(2025, 3, 31);
    EXPECT_EQ(Conditions(OrderFilterOf(choice)),
              (QStringList{"CompanyId = 3", "OrderState IN 1,12,23", "InvalidOrder = 0", "ServiceRegionId IN 5,2",
                           "BoolProperty1 = 0", "BoolProperty10 = 1", "GeoVerified = 1", "OrderTypeId IN 7",
                           "DueDate IS NULL", "LatestDate <= 2025-03-31", "Locked4SimulationBy IN 0,17"}));
    Generell::UserId = 0;
}

} // namespace
} // namespace korvane
