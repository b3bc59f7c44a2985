#include "server/jobs/NearestOrders.h"

#include "core/Rounding.h"
#include "server/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace korvane::server {
namespace {

constexpr double earthRadiusKm = 6371;
constexpr double defaultSpeedKmh = 50;
constexpr int minutesPerQuarter = 15;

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

/// The rules by which the planning engine lets an employee take an order in a single calculation, as far as they hold
/// whatever the time (`planning::MayBePlanned`, and the open states of the board's fills): an order offered here fails
/// only for want of time. Keep the two in step. The engine sets the due date aside in a single calculation, and the
/// mark "removed from the planning board" lives only in an automatic run, so neither is a rule here.
Sql TakeableBy(Database& database, std::int64_t employee, bool useZipArea)
{
    // The states are NEW, STORNOANDPLANNEW and REJECTREQUESTED. A child order is only planned behind its parent.
    Sql rules{"OrderState IN (1, 12, 23) AND coalesce(Locked4SimulationBy, 0) = 0 AND coalesce(ParentOrderId, 0) = 0 "
              "AND coalesce(ParentOrderNumber, '') = '' "
              "AND (coalesce(QualificationId, 0) = 0 OR EXISTS (SELECT 1 FROM KorvaneQualification2Employee AS q "
              "WHERE q.EmployeeId = ? AND q.QualificationId = KorvaneOrders.QualificationId)) "
              "AND coalesce(PreferredEmployeeId, 0) IN (0, ?)",
              {employee, employee}};
    if (!useZipArea)
        return rules;
    // An employee without a zip area takes nothing then. The bounds are texts, compared as texts.
    const std::int64_t area = database.Integer("SELECT ZipMainId FROM KorvaneEmployee WHERE Id = " + Bound(employee));
    return rules +
           Sql{" AND EXISTS (SELECT 1 FROM KorvaneZipMain AS m JOIN KorvaneZipDetail AS d ON d.ZipMainId = m.Id "
               "WHERE m.Id = ? AND d.RangeStart <= coalesce(CustomerZip, '') COLLATE NOCASE "
               "AND coalesce(CustomerZip, '') <= d.RangeEnd COLLATE NOCASE)",
               {area}};
}

std::vector<Candidate> OpenOrders(Database& database, const Request& request)
{
    const std::int64_t employee = request.IntegerAttribute("EMPLOYEEID");
    Sql query = "SELECT Id, CustomerLat, CustomerLng, TimeNeeded FROM KorvaneOrders WHERE " +
                TakeableBy(database, employee, request.FlagAttribute("USEZIPAREA")) +
                " AND (CustomerLat <> 0 OR CustomerLng <> 0)";
    if (const std::int64_t company = request.IntegerAttribute("COMPANYID"))
        query += " AND CompanyId = " + Bound(company);
    if (const Value day = ParseValue(request.Attribute("EARLIESTDATE"), ValueType::DateTime); !IsNull(day))
        query += " AND (EarliestDate IS NULL OR date(EarliestDate) <= date(" + Bound(day) + "))";

    std::vector<Candidate> orders;
    for (Rows rows = database.Query(query + " ORDER BY Id"); rows.Next();)
        orders.push_back({rows.Integer(0), {rows.Double(1), rows.Double(2)}, rows.Integer(3)});
    return orders;
}

/// How the planning engine counts an employee's time: in quarters of an hour, a ride at the company's straight-line
/// speed taking at least one, and the work rounded up to whole ones and shared with an attendant. Counted the same way,
/// what is offered for a time is what the engine can place in it.
struct Pace
{
    double speedKmh = defaultSpeedKmh;
    int people = 1;

    std::int64_t RideMinutes(double kilometres) const
    {
        return std::max(1, RoundToEven(kilometres / speedKmh * 60 / minutesPerQuarter)) * minutesPerQuarter;
    }
    std::int64_t WorkMinutes(std::int64_t timeNeeded) const
    {
        const std::int64_t quarters = (timeNeeded + minutesPerQuarter - 1) / minutesPerQuarter;
        return RoundToEven(double(quarters) / people) * minutesPerQuarter;
    }
};

Pace PaceOf(Database& database, const Request& request)
{
    Pace pace;
    // The engine takes the speed of the company chosen at sign-in, and its default for all companies.
    Rows company = database.Query("SELECT AirSpeed FROM KorvaneCompany WHERE AirSpeed > 0 AND Id = " +
                                  Bound(request.IntegerAttribute("COMPANYID")));
    if (company.Next())
        pace.speedKmh = company.Double(0);
    Rows employee = database.Query("SELECT HasOneAttendant FROM KorvaneEmployee WHERE Id = " +
                                   Bound(request.IntegerAttribute("EMPLOYEEID")));
    if (employee.Next() && employee.Integer(0) != 0)
        pace.people = 2;
    return pace;
}

/// Removes the nearest order that fits into the time, and returns it.
std::optional<Candidate> TakeNearest(std::vector<Candidate>& orders, Place from, std::int64_t minutes, const Pace& pace)
{
    auto nearest = orders.end();
    for (auto order = orders.begin(); order != orders.end(); ++order) {
        order->kilometres = Kilometres(from, order->place);
        order->rideMinutes = pace.RideMinutes(order->kilometres);
        const bool fits = order->rideMinutes + pace.WorkMinutes(order->minutesNeeded) <= minutes;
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
    const Pace pace = PaceOf(database, request);
    std::int64_t minutes = request.IntegerAttribute("MAXMINUTES");

    pugi::xml_document answer;
    pugi::xml_node root = answer.append_child("root");
    for (std::int64_t wanted = request.IntegerAttribute("REQUESTCOUNT"); wanted > 0; --wanted) {
        const std::optional<Candidate> order = TakeNearest(orders, *from, minutes, pace);
        if (!order)
            break;
        Describe(database, *order, root.append_child("order"));
        if (search == Search::AlongRoute) {
            from = order->place;
            minutes -= order->rideMinutes + pace.WorkMinutes(order->minutesNeeded);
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
