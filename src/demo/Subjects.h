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
Task<> AddCategories(DemoData* data);
Task<> AddCampaigns(DemoData* data);
Task<> AddSales(DemoData* data);

} // namespace korvane::demo
