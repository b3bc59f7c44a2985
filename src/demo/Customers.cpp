/*
 * Creates the customers and, for a limited number of them, a contact person and often a plant.
 * Each customer is kept in an account together with the owner's name and the kind of business, so
 * that the contact, the mail addresses and the plant fit the customer's name. The inserts come in
 * three stages: customers first, since plants copy their ids, then persons and plants, then the
 * links between persons and customers. Regions must exist before, as customers copy their ids and
 * names.
 */
#include "demo/Batch.h"
#include "demo/Places.h"
#include "demo/Subjects.h"
#include "demo/Trades.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/crm/KorvanePerson.h"
#include "store/tables/crm/KorvanePerson2Customer.h"
#include "store/tables/crm/KorvaneServiceObject.h"
#include "store/tables/staff/KorvaneServiceRegion.h"

namespace korvane::demo {

namespace {

// Counts from 1: Green is 1, Blue is 2 and Red is 3.
enum InfoState { Green = 1, Blue, Red };

/// A kind of customer. "%1" is the owner's surname.
struct Business
{
    const char* name;
    const char* branch;
    // "Inhaber" has a meaning for the code: NewContact then takes the owner as the contact person.
    // With another role it makes up a new name.
    const char* contactRole;
};

constexpr Business Businesses[] = {
    {"Bäckerei %1", "Backstube und Café", "Inhaber"},
    {"Autohaus %1 GmbH", "Verkauf und Werkstatt", "Werkstattleitung"},
    {"Hotel %1", "Hotel und Restaurant", "Haustechnik"},
    {"Praxis Dr. %1", "Allgemeinmedizin", "Praxisleitung"},
    {"Zahnarztpraxis %1", "Zahnheilkunde", "Empfang"},
    {"%1 Immobilien KG", "Hausverwaltung", "Objektbetreuung"},
    {"Spedition %1 GmbH", "Lager und Logistik", "Betriebsleitung"},
    {"Fleischerei %1", "Partyservice", "Inhaber"},
    {"Pflegeheim Haus %1", "Stationäre Pflege", "Hausmeister"},
    {"%1 Metallbau GmbH", "Fertigung", "Einkauf"},
    {"Baumschule %1", "Gartenmarkt", "Inhaber"},
    {"Steuerbüro %1 & Partner", "Steuerberatung", "Sekretariat"},
    {"Frischemarkt %1", "Lebensmittel", "Marktleitung"},
    {"Tischlerei %1", "Möbel und Innenausbau", "Inhaber"},
    {"Landgasthof %1", "Saalbetrieb", "Küchenleitung"},
    {"Druckerei %1 OHG", "Offset- und Digitaldruck", "Produktion"},
};

constexpr std::array Hints{"Bitte 30 Minuten vor der Ankunft anrufen.", "Schlüssel für den Technikraum am Empfang.",
                           "Parken nur auf dem Hof, Einfahrt von hinten.", "Mittagsruhe von 12 bis 14 Uhr.",
                           "Hund auf dem Grundstück."};

/// A customer with what its contact person is made of.
struct Account
{
    KorvaneCustomerPtr customer;
    PersonName owner;
    const Business* business; ///< Null for a household.
};

// About one customer in eight gets a marker. State and text are drawn as a pair, so that the
// colour fits what the text says.
void AddMarker(KorvaneCustomer& customer, Dice& dice)
{
    using Marker = std::pair<InfoState, const char*>;
    if (dice.Percent(12)) {
        std::tie(customer.InfoState, customer.InfoText) =
            dice.OneOf<Marker>({{Green, "Stammkunde mit Wartungsvertrag"},
                                {Blue, "Rechnung nur per E-Mail"},
                                {Red, "Offene Rechnungen: vor dem Einsatz Rücksprache halten"}});
    }
}

Account NewAccount(const DemoData& data, Batch& batch, Dice& dice, int index, QSet<QString>& names)
{
    // The record is made once, before the loop, so a rejected name does not leave a spare customer
    // in the batch. Owner and business start out empty and are set in the loop.
    Account account{batch.New<KorvaneCustomer>()};
    KorvaneCustomer& customer = *account.customer;
    // Owner and business are drawn again together, because the name is built from both. In the
    // normal demo this goes on until the name is new, so the stock of names must be larger than
    // the number of customers.
    do {
        account.owner = AnyName(dice);
        account.business = dice.Percent(80) ? &dice.Pick(Businesses) : nullptr;
        customer.Name = account.business ? QString(account.business->name).arg(account.owner.last)
                                         : account.owner.first + u' ' + account.owner.last;
    } while (names.contains(customer.Name) && !data.size.bulk); // There are too few names for a load test.
    names.insert(customer.Name);

    // Customers take the regions in turn, which spreads them evenly whatever their number.
    const int region = index % RegionCount;
    const Address address = AddressIn(dice.Pick(TownsOf(region)), dice);
    customer.Name2 = account.business ? account.business->branch : "Privathaushalt";
    // Index 0 gives K-10001 and index 149 gives K-10150. NewPlant relies on the prefix being two
    // characters long.
    customer.OriginId = "K-" + QString::number(10'001 + index);
    customer.Address1 = address.street;
    customer.Zip = address.zip;
    customer.City = address.city;
    customer.Country = "Deutschland";
    customer.Lat = address.lat;
    customer.Lng = address.lng;
    customer.Phone = address.phone;
    customer.EmailAddress = MailAddress(account.business ? "info" : account.owner.first, account.owner.last);
    customer.ServiceRegionId = data.regions[region]->Id;
    customer.Region = data.regions[region]->Name;
    // Counted back in working days, so the last visit lies in the past and not on a weekend or
    // holiday.
    customer.LastVisit = data.WorkingDay(-dice.Between(15, 240));
    customer.IsLocked4Marketing = dice.Percent(6);
    if (dice.Percent(35))
        customer.EmployeeInformation = dice.Pick(Hints);
    AddMarker(customer, dice);
    return account;
}

KorvanePersonPtr NewContact(Batch& batch, Dice& dice, const Account& account)
{
    const KorvaneCustomer& customer = *account.customer;
    // The comparison with QLatin1String compares the text; two plain char pointers would compare
    // addresses.
    const bool isOwner = !account.business || account.business->contactRole == QLatin1String("Inhaber");
    const PersonName name = isOwner ? account.owner : AnyName(dice);
    const auto person = batch.New<KorvanePerson>();
    person->Salutation = name.salutation;
    person->FirstName = name.first;
    person->LastName = name.last;
    person->Address1 = customer.Address1;
    person->Zip = customer.Zip;
    person->City = customer.City;
    person->Country = customer.Country;
    person->ServiceRegionId = customer.ServiceRegionId;
    person->Phone = customer.Phone;
    person->MobilePhone = AnyMobilePhone(dice);
    // The second part is the owner's surname even when the contact has another name, so the
    // contact and the customer share it in their mail addresses.
    person->EmailAddress = MailAddress(name.first.left(1) + u'.' + name.last, account.owner.last);
    return person;
}

// Copies the customer's id, so the customers must have been inserted.
KorvaneServiceObjectPtr NewPlant(const DemoData& data, Batch& batch, Dice& dice, const Account& account)
{
    const KorvaneCustomer& customer = *account.customer;
    // A household always gets a heating plant; a business gets one of any trade.
    const TradeInfo& trade = InfoOf(account.business ? dice.Between(0, TradeCount - 1) : Heating);
    const auto plant = batch.New<KorvaneServiceObject>();
    plant->CustomerId = customer.Id;
    plant->ServiceRegionId = customer.ServiceRegionId;
    plant->Name = QString(trade.plant) + u' ' + account.owner.last;
    plant->ShortName = trade.plantCode;
    // Starts on the first of a month, 6 to 200 months before the current one, so no plant is newer
    // than half a year.
    plant->ActiveSince = data.today.StartOfMonth().AddMonths(-dice.Between(6, 200));
    // Joins the plant code, the year of the start and a five-digit number. A start in 2015 and a
    // draw of 48213 give the code followed by -2015-48213.
    plant->SerialNumber =
        QString("%1-%2-%3").arg(trade.plantCode).arg(plant->ActiveSince.Year()).arg(dice.Between(10'000, 99'999));
    // Takes the customer's number without its prefix: K-10001 becomes A-10001.
    plant->OriginId = "A-" + customer.OriginId.mid(2);
    plant->State = "in Betrieb";
    plant->IsCustomerLocation = true;
    plant->LocationName = dice.OneOf({"Technikraum", "Keller", "Anbau", "Erdgeschoss"});
    plant->LocationAddress = customer.Address1;
    plant->LocationZip = customer.Zip;
    plant->LocationCity = customer.City;
    plant->LocationCountry = customer.Country;
    plant->Phone = customer.Phone;
    return plant;
}

} // namespace

Task<> AddCustomers(DemoData* data)
{
    Dice dice(2);
    Batch batch(*data);
    QSet<QString> names;
    std::vector<Account> accounts;
    for (int index = 0; index < data->size.customers; ++index)
        data->customers.push_back(accounts.emplace_back(NewAccount(*data, batch, dice, index, names)).customer);
    co_await batch.Insert();

    // Caps the accounts that get contacts and plants. A load test with 50,000 customers goes on
    // with the first 150, while data->customers keeps them all. Taking the minimum also prevents a
    // smaller demo from being filled up with empty accounts.
    accounts.resize(std::min(data->size.customers, NormalSize.customers));
    for (const Account& account : accounts) {
        data->persons.push_back(NewContact(batch, dice, account));
        if (dice.Percent(80))
            data->serviceObjects.push_back(NewPlant(*data, batch, dice, account));
    }
    co_await batch.Insert();

    // Pairs accounts and persons by index. That holds because the loop above adds exactly one
    // person per account and the list of persons was empty before. Plants could not be paired in
    // this way, since some accounts have none.
    for (std::size_t index = 0; index < accounts.size(); ++index) {
        const auto link = batch.New<KorvanePerson2Customer>();
        link->CustomerId = accounts[index].customer->Id;
        link->PersonId = data->persons[index]->Id;
        link->Role = accounts[index].business ? accounts[index].business->contactRole : "Eigentümer";
    }
    co_await batch.Insert();
}

} // namespace korvane::demo
