/*
 * Proposes driving tours for a group of employees and lists them as text. ShowTours awaits
 * Initialize, which loads the company and the selected orders, lets CutIntoShares divide them by
 * direction and then replaces the orders of each share by the routed ones. Describe sees the
 * shares after that, so its numbering follows the driving order.
 */
#include "features/routing/OrderRouteOptimization.h"

#include "features/routing/Places.h"
#include "geo/BingRouteHelper.h"
#include "geo/GeoCoordinate.h"
#include "store/Generell.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/Message.h"
#include "ui/Mouse.h"

namespace korvane::OrderRouteOptimization {
namespace {

QString Describe(const EmployeeOrders& share)
{
    QStringList lines{share.Employee->FullName()};
    // The name is already in the list, so its size numbers the orders from 1. One arg call takes
    // all four texts, since chained calls would also replace a "%1" inside a city name.
    for (const KorvaneOrdersPtr& order : share.Orders)
        lines << QString("    %1. %2, %3 (%4 min Fahrt)")
                     .arg(QString::number(lines.size()), order->OrderNumberOrId(), order->CustomerCity,
                          QString::number(order->RatingDrivingTime));
    if (!share.leftOutMessage.isEmpty())
        lines << share.leftOutMessage;
    return lines.join(u'\n');
}

} // namespace

std::vector<EmployeeOrders> CutIntoShares(Position centre, std::vector<KorvaneOrdersPtr> orders,
                                          const std::vector<KorvaneEmployeePtr>& employees)
{
    std::vector<EmployeeOrders> shares;
    if (employees.empty())
        return shares;
    // An order at the centre has no angle, and comes first.
    std::ranges::stable_sort(orders, {}, [&](const KorvaneOrdersPtr& order) {
        const double angle =
            GeoCoordinate(centre.lat, centre.lng).CourseAngle({order->CustomerLat, order->CustomerLng});
        // NaN compares false with every number, which would break the strict ordering that the
        // sort needs.
        return std::isnan(angle) ? -1 : angle;
    });
    // Seven orders for three employees make 7 / 3 + 1 = 3 and are cut into 3, 3 and 1. Six also
    // make 3, so the third employee gets no share. The added one keeps the shares from
    // outnumbering the employees, on which the index below relies.
    const size_t shareSize = orders.size() / employees.size() + 1;
    for (const KorvaneOrdersPtr& order : orders) {
        if (shares.empty() || shares.back().Orders.size() == shareSize)
            shares.push_back({employees[shares.size()]});
        shares.back().Orders.push_back(order);
    }
    return shares;
}

Task<std::vector<EmployeeOrders>> Initialize(std::vector<int> selectedIds, std::vector<KorvaneEmployeePtr> employees)
{
    const auto company = co_await Table::Get<KorvaneCompany>(Generell::CompanyId);
    const Position centre{company->Lat, company->Lng};
    if (!routing::IsPlaced(centre))
        throw Error("Die Touren beginnen am Firmensitz. Bitte wählen Sie eine Firma, deren Position bekannt ist.");

    const auto byId = co_await Table::GetByIds<KorvaneOrders>(selectedIds);
    std::vector<KorvaneOrdersPtr> orders;
    for (const int id : selectedIds) {
        if (const KorvaneOrdersPtr order = byId.value(id); order && routing::IsPlaced(PositionOf(*order)))
            orders.push_back(order);
    }
    std::vector<EmployeeOrders> shares = CutIntoShares(centre, orders, employees);
    for (EmployeeOrders& share : shares) {
        const OrderTour tour = co_await BingRouteHelper::CreateRoute(centre, share.Orders);
        share.Orders = tour.OrdersResult;
        share.leftOutMessage = tour.LeftOutMessage();
    }
    co_return shares;
}

Handler ShowTours(QWidget*, std::vector<int> selectedIds, std::vector<KorvaneEmployeePtr> employees)
{
    if (employees.empty())
        co_return;
    const WaitCursor waiting;
    QStringList paragraphs;
    size_t routed = 0;
    for (const EmployeeOrders& share : co_await Initialize(selectedIds, employees)) {
        paragraphs << Describe(share);
        // Counted after routing, so orders that are gone, unplaced or left out of a route are
        // missing from this sum.
        routed += share.Orders.size();
    }
    paragraphs << QString("%1 von %2 Aufträgen sind verteilt. Es wurde nichts eingeplant.")
                      .arg(routed)
                      .arg(selectedIds.size());
    // The message is not awaited, so the handler ends and its wait cursor goes while the message
    // is open.
    Detach(ui::Tell(paragraphs.join("\n\n"), "Tourenvorschlag"));
}

} // namespace korvane::OrderRouteOptimization
