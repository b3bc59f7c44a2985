#pragma once

#include "demo/DemoData.h"

// One function, and one file, for each subject. Fill runs them in the order of its list; the data outlives them all.
namespace korvane::demo {

Task<> AddCompany(DemoData* data);
Task<> AddStaff(DemoData* data);
Task<> AddUsers(DemoData* data);
Task<> AddCustomers(DemoData* data);
Task<> AddOrders(DemoData* data);
Task<> AddPlan(DemoData* data);
Task<> AddChat(DemoData* data);
Task<> AddForms(DemoData* data);
Task<> AddReceipts(DemoData* data);
Task<> AddPartnerRequests(DemoData* data);
Task<> AddOrderMarks(DemoData* data);
Task<> AddDirectories(DemoData* data);
Task<> AddDevices(DemoData* data);
Task<> AddTimeTypeNames(DemoData* data);
Task<> AddDashboards(DemoData* data);
Task<> AddCategories(DemoData* data);
Task<> AddCampaigns(DemoData* data);
Task<> AddSales(DemoData* data);

class Dice;

/// An order and the technician who is to visit it.
struct Assignment
{
    KorvaneOrdersPtr order;
    KorvaneEmployeePtr technician;
};

/// Plans the orders on that day as the engine does, each for its technician, after what is stored already, and answers
/// a visit with `Order` and `Employee` filled for each order that finds a place. Nothing is stored.
Task<std::vector<KorvaneOrderItemPtr>> PlanVisits(const DemoData* data, LocalTime day,
                                                  std::vector<Assignment> assignments, Dice* dice);

/// The state that the device has reported for a released visit of today, as of the middle of today's morning.
int ReportedState(const KorvaneOrderItem& visit, LocalTime today, Dice& dice);
/// The state of a visit whose order is in `orderState`: completed where the device has sent the work back, which is
/// what finishing the order needs, and none of its own before, since the order carries it.
int ItemStateFor(int orderState);

} // namespace korvane::demo
