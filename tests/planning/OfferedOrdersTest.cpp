#include "planning/engine/JobRecords.h"
#include "planning/engine/OrderRules.h"
#include "planning/engine/Planning.h"
#include "planning/engine/PlanningData.h"
#include "protocol/XmlFileSystemBuilder.h"
#include "store/OrderStateId.h"
#include "store/ServerAccess.h"
#include "store/files/NearestOrder.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneZipMain.h"
#include "store/tables/planning/KorvaneZipMainHelper.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/DemoTest.h"

#include <limits>

namespace korvane {
namespace {

using OfferedOrdersTest = DemoTest;

/// Every order that the server would offer for the employee, however far and long.
QStringList Offered(const KorvaneEmployeePtr& employee, bool useZipArea)
{
    const NearestOrderRequest request{.EmployeeId = employee->Id,
                                      .CompanyId = Generell::CompanyId,
                                      .MaxMinutes = 1'000'000,
                                      .EarliestDate = LocalTime(2100, 1, 1),
                                      .Lat = 53,
                                      .Lng = 8,
                                      .UseZipArea = useZipArea};
    RequestAttributes attributes = request.ToAttributes();
    for (auto& [name, value] : attributes) {
        if (name == "REQUESTCOUNT")
            value = "100000";
    }
    const ServerAnswer answer = Await(ServerAccess::Send(XmlFileSystemBuilder{
        .CommandType = XmlFileSystemBuilder::CommandTypeEnum::REQUEST_NEAREST_ORDER, .Attributes = attributes}));
    QStringList ids;
    for (const NearestOrder& row : NearestOrder::ReadAll(answer.Text()))
        ids << QString::number(row.OrderId);
    ids.sort();
    return ids;
}

/// The open orders that the engine's single calculation lets the employee take, given all the time in the world.
QStringList Takeable(const KorvaneEmployeePtr& employee, bool useZipArea, const Records<KorvaneOrders>& open,
                     const std::vector<KorvaneZipMainPtr>& areas)
{
    Planning run;
    run.employees = {employee};
    Await(run.CreateTimeLines(LocalTime(2030, 1, 7), LocalTime(2030, 1, 7)));
    TimeLine& line = *run.timeLines.front();
    line.NextFreeIndex = 0;
    line.FreeIndexCount = std::numeric_limits<int>::max();
    RunRules rules;
    rules.IsSingleCalculateMode = true;
    rules.UseZipArea = useZipArea;

    QStringList ids;
    for (const KorvaneOrdersPtr& order : open) {
        Job job = planning::ToJob(*order);
        job.dueDate.reset(); // as a single calculation does
        for (const KorvaneZipMainPtr& area : areas) {
            if (KorvaneZipMainHelper::Matches(areas, area->Id, order->CustomerZip))
                job.zipAreas.push_back(area->Id);
        }
        if (planning::MayBePlanned(job, line, rules))
            ids << QString::number(order->Id);
    }
    ids.sort();
    return ids;
}

// The wizard and the nearest-order panel tick what the server offers, and the engine then plans it: what it offers must
// be what the engine's rules let the employee take, failing only for want of time.
TEST_F(OfferedOrdersTest, TheServerOffersWhatTheEngineLetsTheEmployeeTake)
{
    using O = KorvaneOrders;
    // Open as the board's fills have it, with a position to measure from.
    auto open = All<O>(WhereIn(&O::OrderState, std::vector<int>{OrderStateId::New, OrderStateId::StornoAndPlanNew,
                                                                OrderStateId::RejectRequested}));
    std::erase_if(open, [](const KorvaneOrdersPtr& order) {
        return order->Locked4SimulationBy != 0 || !order->ParentOrderNumber.isEmpty() || order->ParentOrderId != 0 ||
               (order->CustomerLat == 0 && order->CustomerLng == 0);
    });
    ASSERT_GT(open.size(), 20u);
    const auto areas = Await(planning::LoadZipAreas());

    int refused = 0;
    for (const KorvaneEmployeePtr& employee : All<KorvaneEmployee>()) {
        for (const bool useZipArea : {false, true}) {
            const QStringList takeable = Takeable(employee, useZipArea, open, areas);
            EXPECT_EQ(Offered(employee, useZipArea), takeable)
                << employee->FullName().toStdString() << (useZipArea ? " in the zip area" : "");
            refused += static_cast<int>(open.size()) - static_cast<int>(takeable.size());
        }
    }
    // The demo company gives the rules something to refuse.
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace korvane
