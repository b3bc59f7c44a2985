/*
 * Fills the client's static caches with awaited query results and empties them again. A list
 * enters its cache only once its query has returned, so a query that throws leaves the cache as it
 * was. Employees and groups also depend on the selected company: SelectCompany sets it, drops what
 * belonged to the previous one and then reads both lists anew.
 */
#include "store/CompanyBound.h"
#include "store/Generell.h"
#include "store/Globals.h"
#include "store/LoV.h"
#include "store/OrderStateSeeds.h"
#include "store/TableHelper.h"
#include "store/tables/orders/KorvaneOrderState.h"
#include "store/tables/staff/KorvaneColumnRights.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneGroup.h"
#include "store/tables/system/KorvaneListOfValues.h"

namespace korvane {

namespace {

/// Asks again for this one state, since a second client may be seeding as well.
Task<> CheckForOrderState(OrderStateSeed seed)
{
    if (co_await Table::SelectFirst<KorvaneOrderState>(Where(&KorvaneOrderState::BaseEvent, seed.baseEvent)))
        co_return;
    KorvaneOrderState state;
    state.BaseEvent = seed.baseEvent;
    state.Name = seed.name;
    state.Sequence = QString::number(seed.sequence);
    state.HexColor = seed.color;
    co_await state.Insert();
}

} // namespace

// Without a value until ReadColumRights has run, and again after ClearCaches; a list without rows
// means that the rights were read and none were found.
std::optional<Records<KorvaneColumnRights>> Table::columnRights;

Task<> Table::ReadOrderStates()
{
    Records<KorvaneOrderState> states = co_await Select<KorvaneOrderState>();
    bool wasComplete = true;
    for (const OrderStateSeed& seed : OrderStateSeeds) {
        if (std::ranges::find(states, QString(seed.baseEvent), &KorvaneOrderState::BaseEvent) == states.end()) {
            wasComplete = false;
            co_await CheckForOrderState(seed);
        }
    }
    // Rows added since the first query, by this client or another, are not in `states`, so the
    // whole list is read again.
    if (!wasComplete)
        states = co_await Select<KorvaneOrderState>();
    orderStates = std::move(states);
}

Task<> Table::ReadListOfValues()
{
    korvaneListOfValues = co_await Select<KorvaneListOfValues>();
}

Task<> Table::AddListOfValue(QString area, QString value)
{
    const auto entry = std::make_shared<KorvaneListOfValues>();
    entry->Area = area;
    // GetListOfValues and GetListOfValue pass over entries with another code than this.
    entry->LanguageCode = "de";
    entry->Value = value;
    co_await entry->Insert();
    // Not reached when Insert throws, so a value that could not be stored does not show up in the
    // cache.
    korvaneListOfValues.push_back(entry);
}

Task<> Table::ReadEmployees()
{
    // Created before the first query and asked after each one, since another company may be
    // selected during either wait; the late result is then dropped.
    const CompanyOfRead company;
    auto employees = co_await Select<KorvaneEmployee>();
    if (company.IsSelected())
        korvaneEmployees = std::move(employees);
    auto groups = co_await Select<KorvaneGroup>();
    if (company.IsSelected())
        TableHelper::korvaneGroup = std::move(groups);
}

Task<> Table::ReadColumRights()
{
    columnRights = co_await Select<KorvaneColumnRights>();
}

Task<> Table::SelectCompany(int companyId)
{
    Generell::CompanyId = companyId;
    LoV::Clear();
    Globals::ForgetCompany();
    // Until the new staff is there, names are missing rather than another company's.
    korvaneEmployees.clear();
    TableHelper::korvaneGroup.clear();
    co_await ReadEmployees();
}

void Table::ClearCaches()
{
    orderStates.clear();
    korvaneListOfValues.clear();
    korvaneEmployees.clear();
    TableHelper::korvaneGroup.clear();
    columnRights.reset();
    customTableDetails.clear();
    LogTables.clear();
    LoV::Clear();
    ++cacheGeneration;
}

} // namespace korvane
