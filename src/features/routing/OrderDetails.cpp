/*
 * Turns an order into captioned lines of a property grid. The constructor fills the customer and
 * order sections, and ShowOrderInfos loads the records, appends the planning section and opens the
 * side panel.
 */
#include "features/routing/OrderDetails.h"

#include "core/Error.h"
#include "core/Format.h"
#include "core/Lang.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"

namespace korvane {
namespace {

/// Due dates up to this year stand for "none".
constexpr int LastYearWithoutDueDate = 2016;

} // namespace

OrderDetails::OrderDetails(const KorvaneOrders& order)
{
    setObjectName("orderDetails");
    AddTitle(Lang::GetString("txt_customer"));
    AddLine("txt_name", order.CustomerName);
    AddLine("txt_address1", order.CustomerAddress1);
    AddLine("txt_zip_city", order.CustomerZip + " " + order.CustomerCity);
    AddLine("txt_country", order.CustomerCountry);
    AddLine("txt_lat_lng",
            FormatPattern(order.CustomerLat, u"##.##") + "/" + FormatPattern(order.CustomerLng, u"##.##"));

    AddTitle(Lang::GetString("txt_order"));
    AddLine("txt_ordernumber", order.OrderNumber);
    AddLine("txt_type", order.OrderTypeName);
    AddLine("txt_shortdescription", order.ShortDescription);
    AddLine("txt_description", order.Description);
    AddLine("txt_serviceregion", order.ServiceRegionName);
    // A due date replaces the time window: one in 2017 or later is shown alone, while one in 2016
    // or before gives way to the earliest start and latest end.
    if (order.DueDate.Year() > LastYearWithoutDueDate) {
        AddLine("txt_duedate", order.DueDate);
    } else {
        AddLine("txt_earlieststart", order.EarliestDate);
        AddLine("txt_latestend", order.LatestDate);
    }
}

void OrderDetails::AddPlanning(const QString& employeeName, LocalTime start)
{
    AddTitle(Lang::GetString("txt_planning"));
    AddLine("txt_employee", employeeName);
    AddLine("txt_start", start);
}

// Takes a language key, not finished text; a caption that is already translated would be looked up
// again.
void OrderDetails::AddLine(const QString& key, const AnyValue& value)
{
    AddContent(Lang::GetString(key), value);
}

Handler OrderDetails::ShowOrderInfos(QWidget* owner, int orderId, int employeeId, LocalTime start)
{
    const auto order = co_await Table::Get<KorvaneOrders>(orderId);
    // An Id of 0 is how a missing order shows up here, so the check comes before any other field
    // is used and before the employee is read.
    if (order->Id == 0)
        throw Error("Der Auftrag ist nicht mehr vorhanden.");
    const auto employee = co_await Table::Get<KorvaneEmployee>(employeeId);

    auto* details = new OrderDetails(*order);
    details->AddPlanning(employee->FullName(), start);
    details->ShowInSidePanel(owner, "Auftragsdetails");
}

} // namespace korvane
