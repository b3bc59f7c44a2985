#include "server/jobs/NearestOrders.h"

#include "server/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace korvane::server {
namespace {

constexpr double earthRadiusKm = 6371;
constexpr double defaultSpeedKmh = 50;

struct Place
{
    double lat = 0;
    double lng = 0;
};

struct Candidate
{
    std::int64_t id = 0;
    Place place;
    std::int64_t minutesNeeded = 0;
    double kilometres = 0;
    std::int64_t rideMinutes = 0;
};

enum class Search { AroundOnePlace, AlongRoute };

double Kilometres(Place a, Place b)
{
    constexpr double radians = std::numbers::pi / 180;
    const double north = std::sin((b.lat - a.lat) * radians / 2);
    const double east = std::sin((b.lng - a.lng) * radians / 2);
    const double half = north * north + std::cos(a.lat * radians) * std::cos(b.lat * radians) * east * east;
    return 2 * earthRadiusKm * std::asin(std::sqrt(std::clamp(half, 0.0, 1.0)));
}

double Degrees(const Request& request, const char* attribute)
{
    const Value value = ParseValue(request.Attribute(attribute), ValueType::Double);
    return IsNull(value) ? 0 : std::get<double>(value);
}

/// The coordinates sent, or else those of the best-matching address that the database knows.
std::optional<Place> StartingPlace(Database& database, const Request& request)
{
    if (const Place sent{Degrees(request, "LAT"), Degrees(request, "LNG")}; sent.lat != 0 || sent.lng != 0)
        return sent;
    const auto text = [&](const char* attribute) { return std::string(Trimmed(request.Attribute(attribute))); };
    Rows known = database.Query(
        {"SELECT Lat, Lng FROM (SELECT Lat, Lng, Address1, Zip, City FROM KorvaneCustomer UNION ALL "
         "SELECT Lat, Lng, Address1, Zip, City FROM KorvaneEmployee UNION ALL "
         "SELECT CustomerLat, CustomerLng, CustomerAddress1, CustomerZip, CustomerCity FROM KorvaneOrders) "
         "WHERE (Lat <> 0 OR Lng <> 0) AND (Zip = nullif(?1, '') OR City = nullif(?2, '')) "
         "ORDER BY Zip = ?1 DESC, Address1 = ?3 DESC LIMIT 1",
         {text("ZIP"), text("CITY"), text("ADDRESS")}});
    return known.Next() ? std::optional(Place{known.Double(0), known.Double(1)}) : std::nullopt;
}

/// Without a zip area, an employee works everywhere. A range's end may be a prefix: "26" to "28" includes 28195.
Sql InZipAreaOf(Database& database, std::int64_t employee)
{
    const std::int64_t area = database.Integer("SELECT ZipMainId FROM KorvaneEmployee WHERE Id = " + Bound(employee));
    if (area == 0)
        return {};
    return {" AND EXISTS (SELECT 1 FROM KorvaneZipDetail WHERE ZipMainId = ? AND CustomerZip >= RangeStart "
            "AND substr(CustomerZip, 1, length(RangeEnd)) <= RangeEnd)",
            {area}};
}

std::vector<Candidate> OpenOrders(Database& database, const Request& request)
{
    // The states are NEW, STORNOANDPLANNEW and REJECTREQUESTED.
    Sql query = "SELECT Id, CustomerLat, CustomerLng, TimeNeeded FROM KorvaneOrders WHERE OrderState IN (1, 12, 23) "
                "AND (CustomerLat <> 0 OR CustomerLng <> 0) AND coalesce(Locked4SimulationBy, 0) = 0 "
                "AND coalesce(ParentOrderId, 0) = 0";
    if (const std::int64_t company = request.IntegerAttribute("COMPANYID"))
        query += " AND CompanyId = " + Bound(company);
    if (const Value day = ParseValue(request.Attribute("EARLIESTDATE"), ValueType::DateTime); !IsNull(day))
        query += " AND (EarliestDate IS NULL OR date(EarliestDate) <= date(" + Bound(day) + "))";
    if (request.FlagAttribute("USEZIPAREA"))
        query += InZipAreaOf(database, request.IntegerAttribute("EMPLOYEEID"));

    std::vector<Candidate> orders;
    for (Rows rows = database.Query(query + " ORDER BY Id"); rows.Next();)
        orders.push_back({rows.Integer(0), {rows.Double(1), rows.Double(2)}, rows.Integer(3)});
    return orders;
}

double SpeedKmh(Database& database, const Request& request)
{
    Rows company = database.Query("SELECT AirSpeed FROM KorvaneCompany AS c JOIN KorvaneEmployee AS e ON "
                                  "e.CompanyId = c.Id WHERE AirSpeed >= 1 AND e.Id = " +
                                  Bound(request.IntegerAttribute("EMPLOYEEID")));
    return company.Next() ? company.Double(0) : defaultSpeedKmh;
}

/// Removes the nearest order that fits into the time, and returns it.
std::optional<Candidate> TakeNearest(std::vector<Candidate>& orders, Place from, std::int64_t minutes, double speedKmh)
{
    auto nearest = orders.end();
    for (auto order = orders.begin(); order != orders.end(); ++order) {
        order->kilometres = Kilometres(from, order->place);
        order->rideMinutes = std::llround(order->kilometres / speedKmh * 60);
        const bool fits = order->rideMinutes + order->minutesNeeded <= minutes;
        if (fits && (nearest == orders.end() || order->kilometres < nearest->kilometres))
            nearest = order;
    }
    if (nearest == orders.end())
        return std::nullopt;
    const Candidate taken = *nearest;
    orders.erase(nearest);
    return taken;
}

void Describe(Database& database, const Candidate& order, pugi::xml_node element)
{
    const std::vector<std::string> columns{"Id",          "OrderNumber",           "CustomerName",
                                           "CustomerZip", "CustomerAddress1",      "CustomerCity",
                                           "TimeNeeded",  "NecessaryEmployeeCount"};
    Rows row = database.Query("SELECT " + Joined(columns, ", ") + " FROM KorvaneOrders WHERE Id = " + Bound(order.id));
    row.Next();
    int index = 0;
    for (const std::string& column : columns)
        element.append_attribute(column.c_str()) = row.Text(index++).c_str();
    element.append_attribute("Duration") = order.rideMinutes;
    element.append_attribute("Distance") = NumberText(std::round(order.kilometres * 100) / 100).c_str();
}

std::string FindOrders(Database& database, const Request& request, Search search)
{
    std::optional<Place> from = StartingPlace(database, request);
    if (!from)
        return "LOCATION_NOT_FOUND";
    std::vector<Candidate> orders = OpenOrders(database, request);
    const double speedKmh = SpeedKmh(database, request);
    std::int64_t minutes = request.IntegerAttribute("MAXMINUTES");

    pugi::xml_document answer;
    pugi::xml_node root = answer.append_child("root");
    for (std::int64_t wanted = request.IntegerAttribute("REQUESTCOUNT"); wanted > 0; --wanted) {
        const std::optional<Candidate> order = TakeNearest(orders, *from, minutes, speedKmh);
        if (!order)
            break;
        Describe(database, *order, root.append_child("order"));
        if (search == Search::AlongRoute) {
            from = order->place;
            minutes -= order->rideMinutes + order->minutesNeeded;
        }
    }
    if (!root.first_child())
        return "NOK";
    std::ostringstream text;
    root.print(text, "", pugi::format_raw);
    return text.str();
}

} // namespace

std::string NearestOrders(Backend& backend, const Request& request)
{
    return FindOrders(backend.database, request, Search::AroundOnePlace);
}

std::string OrdersForRoute(Backend& backend, const Request& request)
{
    return FindOrders(backend.database, request, Search::AlongRoute);
}

} // namespace korvane::server
