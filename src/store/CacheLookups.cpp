/*
 * Answers lookups from the lists already in memory, without a query. Single records come from
 * FindOrNew, which yields a record even without a match, while the value lists give an empty list
 * or text. Before a cache is filled, every lookup therefore behaves as if nothing matched.
 */
#include "store/TableHelper.h"
#include "store/tables/orders/KorvaneOrderState.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneGroup.h"
#include "store/tables/system/KorvaneListOfValues.h"

namespace korvane {

namespace {

// Owner is deduced apart from R because Id belongs to the base class: `&Table::Id` is an `int
// Table::*`, whatever R is.
template <class R, class Key, class Owner>
std::shared_ptr<R> FindOrNew(const std::vector<std::shared_ptr<R>>& cache, Key Owner::* member, const Key& key)
{
    const auto found = std::ranges::find(cache, key, member);
    // Never null, so callers may read the result at once. A hit is the cached record itself, and
    // changes to it show in later lookups; a new record is not added to the cache.
    return found == cache.end() ? std::make_shared<R>() : *found;
}

} // namespace

std::vector<KorvaneOrderStatePtr> Table::orderStates;
std::vector<KorvaneListOfValuesPtr> Table::korvaneListOfValues;
std::vector<KorvaneEmployeePtr> Table::korvaneEmployees;
std::vector<KorvaneGroupPtr> TableHelper::korvaneGroup;

KorvaneOrderStatePtr Table::GetOrderStateById(int stateId)
{
    return FindOrNew(orderStates, &Table::Id, stateId);
}

KorvaneOrderStatePtr Table::GetOrderStateByName(const QString& baseEvent)
{
    return FindOrNew(orderStates, &KorvaneOrderState::BaseEvent, baseEvent);
}

KorvaneEmployeePtr Table::GetKorvaneEmployee(int employeeId)
{
    return FindOrNew(korvaneEmployees, &Table::Id, employeeId);
}

KorvaneGroupPtr TableHelper::GetGroup(int id)
{
    return FindOrNew(korvaneGroup, &Table::Id, id);
}

Records<KorvaneListOfValues> Table::GetListOfValues(const QString& area)
{
    Records<KorvaneListOfValues> entries;
    std::ranges::copy_if(korvaneListOfValues, std::back_inserter(entries),
                         [&](const auto& entry) { return entry->LanguageCode == u"de" && entry->Area == area; });
    return entries;
}

QString Table::GetListOfValue(const QString& area, const QString& code)
{
    for (const KorvaneListOfValuesPtr& entry : korvaneListOfValues) {
        if (entry->LanguageCode == u"de" && entry->Area == area && entry->Code == code)
            return entry->Value;
    }
    // Empty but not null, so IsAbsent does not count it as absent.
    return "";
}

} // namespace korvane
