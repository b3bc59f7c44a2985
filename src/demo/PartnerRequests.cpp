/*
 * Creates sample orders that came in through the partner portal and puts two text documents for
 * each on the server. The requester and the car come from a fixed table, while address, region and
 * qualification are taken from an existing open order. Orders and documents are made in two passes
 * over the same table and are matched only by the offer number. The orders and technicians in the
 * shared data must therefore exist before this runs.
 */
#include "demo/Batch.h"
#include "demo/ServerFiles.h"
#include "demo/Subjects.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"

namespace korvane::demo {

namespace {

// One row for an order. The amount is 0 as long as no offer has been made, and the days are handed
// to WorkingDay.
struct Request
{
    int state;
    const char* firstName;
    const char* lastName;
    const char* city;
    const char* plate;
    const char* model;
    const char* damage;
    double amount;
    int dueInDays;
};

constexpr Request Requests[] = {
    {OrderStateId::PartnerRequest, "Jan", "Hinrichs", "Leer", "LER-JH 212", "Golf VIII", "Steinschlag Frontscheibe", 0,
     3},
    {OrderStateId::PartnerRequest, "Frauke", "Oltmanns", "Aurich", "AUR-FO 77", "Passat Variant",
     "Riss in der Heckscheibe", 0, 5},
    {OrderStateId::PartnerOffer, "Heiko", "Janssen", "Emden", "EMD-HJ 5", "Transporter T6", "Seitenscheibe zerstört",
     412.50, 2},
    {OrderStateId::PartnerOrder, "Gesa", "de Vries", "Norden", "NOR-GV 310", "Octavia", "Frontscheibe tauschen", 689.00,
     4},
};

} // namespace

Task<> AddPartnerRequests(DemoData* data)
{
    Batch batch(*data);
    // The work is done at the place of one of the company's open orders, which planning can reach.
    std::vector<KorvaneOrdersPtr> places;
    // At least one open order is needed, because the choice below takes a remainder by their
    // number.
    std::ranges::copy_if(data->orders, std::back_inserter(places),
                         [](const auto& order) { return order->OrderState == OrderStateId::New; });
    for (int number = 1; const Request& request : Requests) {
        // Steps through the open orders by seven and wraps around: with 20 of them the four
        // requests take 7, 14, 1 and 8.
        const KorvaneOrders& place = *places.at(number * 7 % places.size());
        // The order goes only into the batch and not into the orders of the shared data, so steps
        // that walk through that list do not meet it.
        const auto order = batch.New<KorvaneOrders>();
        order->CustomerId = place.CustomerId;
        order->CustomerAddress1 = place.CustomerAddress1;
        order->CustomerZip = place.CustomerZip;
        order->CustomerCountry = place.CustomerCountry;
        order->CustomerLat = place.CustomerLat;
        order->CustomerLng = place.CustomerLng;
        order->GeoVerified = place.GeoVerified;
        order->ServiceRegionId = place.ServiceRegionId;
        order->QualificationId = place.QualificationId;
        order->IsPartnerOrder = true;
        order->OrderState = request.state;
        order->CreationSource = "Partner";
        order->ShortDescription = request.damage;
        order->Description = QString("Anfrage über das Partnerportal: %1, %2").arg(request.damage, request.model);
        order->OrderNumber = QString("ANG-%1").arg(700 + number);
        order->CustomerName = QString("%1 %2").arg(request.firstName, request.lastName);
        // The city belongs to the copied address; the requester's own city is kept apart in
        // PP_City.
        order->CustomerCity = place.CustomerCity;
        order->PP_FirstName = request.firstName;
        order->PP_LastName = request.lastName;
        order->PP_City = request.city;
        order->PP_LicencePlate = request.plate;
        // The maker is derived from the model, with Volkswagen for anything but an Octavia. A row
        // with a car of another maker needs a case of its own here.
        order->PP_Manufacturer = QString(request.model).startsWith("Octavia") ? "Škoda" : "Volkswagen";
        order->PP_Model = request.model;
        order->PP_InsuranceName = "Ostfriesische Landschaftliche";
        order->PP_InsuranceDamageNumber = QString("S-2026-%1").arg(4400 + number);
        order->PP_Deductible = 150;
        order->PP_Amount = request.amount;
        order->PP_RequestedDate = data->WorkingDay(request.dueInDays);
        // The same day as the requested date, with eight hours added.
        order->DueDate = data->WorkingDay(request.dueInDays).AddHours(8);
        order->TimeNeeded = 120;
        order->PreferredEmployeeId = data->technicians.front()->Id;
        // Later rows are older: the first order is made at WorkingDay(-1), the fourth at
        // WorkingDay(-4).
        order->Created = data->WorkingDay(-number);
        // Raised last, as the place, the numbers and the creation day all use the same value.
        ++number;
    }
    co_await batch.Insert();

    // Counts from 1 again in the same row sequence, so the first row gives "_ANG-701.txt" and
    // matches the order ANG-701. Both loops must keep the same start and step, or the documents
    // would belong to other requests.
    for (int number = 1; const Request& request : Requests) {
        const QString suffix = QString("_ANG-%1.txt").arg(700 + number++);
        // The server lists the documents of a request by the "_" and the offer number that end their names.
        co_await StoreOnServer(
            "Schadenmeldung" + suffix,
            QString("Schadenmeldung über das Partnerportal\n\n%1 %2, %3\n"
                    "Fahrzeug: %4, Kennzeichen %5\nSchaden: %6\n")
                .arg(request.firstName, request.lastName, request.city, request.model, request.plate, request.damage)
                .toUtf8(),
            "documents");
        // Uses the same suffix as the damage report, so both documents end up with the same
        // request.
        co_await StoreOnServer("Versicherungsbestaetigung" + suffix,
                               QString("Die Ostfriesische Landschaftliche bestätigt den Versicherungsschutz für %1.\n")
                                   .arg(request.plate)
                                   .toUtf8(),
                               "documents");
    }
}

} // namespace korvane::demo
