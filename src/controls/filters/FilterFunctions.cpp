/*
 * Converts between a FilterObject and its stored form: one master row, and one detail row for each
 * condition or sort item, linked by FilterMasterId. Changes read the stored master first and check
 * the user's right against it. Saving over a filter inserts the new details, saves the master and
 * removes the old details last, so a refusal on the way leaves the stored filter whole.
 */
#include "controls/filters/FilterFunctions.h"

#include "store/Generell.h"
#include "store/NewRows.h"
#include "store/WriteError.h"
#include "store/tables/system/KorvaneFilterDetail.h"
#include "store/tables/system/KorvaneFilterMaster.h"

namespace korvane {
namespace {

using Master = KorvaneFilterMaster;
using Detail = KorvaneFilterDetail;

Task<Records<Detail>> ReadDetails(int filterId)
{
    return Table::Select<Detail>(Where(&Detail::FilterMasterId, filterId), "Id");
}

Task<KorvaneFilterMasterPtr> ReadForChange(int filterId)
{
    const auto master = co_await Table::Get<Master>(filterId);
    // A record with Id 0 means that no such row was found.
    if (master->Id == 0)
        throw WriteError("Dieser Filter wurde inzwischen gelöscht.");
    // The stored owner counts here, not the one in the caller's filter, which CreateFilterObject
    // sets to the signed-in user.
    if (!FilterFunctions::MayChange(master->Owner, master->IsAdminFilter))
        throw WriteError("Diesen Filter dürfen nur sein Besitzer und Administratoren ändern.");
    co_return master;
}

void AssignMasterValues(const FilterObject& filter, Master& master)
{
    master.Name = filter.Name;
    master.CompanyId = filter.CompanyId;
    master.Owner = filter.Owner;
    master.IsOrFilter = filter.IsOrFilter;
    master.DependingFilterId = filter.DependingFilterId;
    master.TableObject = filter.TableObjectName;
    // Follows from who saves, not from the filter: one saved by an administrator becomes an
    // administrators' filter, which other users may no longer change.
    master.IsAdminFilter = Generell::UserIsAdministrator;
}

Records<Detail> DetailsOf(const FilterObject& filter)
{
    Records<Detail> details;
    const auto add = [&](const FilterItem& item, bool isSortItem) {
        // A row without a field compares and sorts nothing, so it is not stored.
        if (item.FieldName.isEmpty())
            return;
        Detail& detail = *details.emplace_back(std::make_shared<Detail>());
        detail.FieldName = item.FieldName;
        detail.FieldHeader = item.FieldHeader;
        detail.Value = item.Value;
        detail.IsSortItem = isSortItem;
        // Each kind stores only its own columns: a sort item its direction, a condition its
        // comparison.
        if (isSortItem) {
            detail.Sort = item.Sort;
        } else {
            detail.CompareName = item.CompareName;
            detail.CompareHeader = item.CompareHeader;
        }
    };
    for (const FilterItem& condition : filter.FilterItems)
        add(condition, false);
    for (const FilterItem& sortItem : filter.SortItems)
        add(sortItem, true);
    return details;
}

/// A refusal takes back the rows inserted.
Task<> StoreRows(NewRows* rows, KorvaneFilterMasterPtr master, Records<Detail> details, bool isNew)
{
    // A new master goes first, since the details need its id. An existing one goes last: if
    // SaveChecked finds a colleague's change and throws, the details just inserted are taken back
    // with it.
    if (isNew)
        co_await rows->Insert(master);
    for (const auto& detail : details) {
        detail->FilterMasterId = master->Id;
        co_await rows->Insert(detail);
    }
    if (!isNew)
        co_await master->SaveChecked();
}

} // namespace

Task<Records<KorvaneFilterMaster>> FilterFunctions::GetMasterList(QString tableName)
{
    auto masters = co_await Table::Select<Master>(Where(&Master::TableObject, tableName));
    // For an administrator MayChange is true throughout and nothing is dropped. For others,
    // filters that belong to someone else and are not administrators' filters go.
    std::erase_if(masters,
                  [](const auto& master) { return !master->IsAdminFilter && !MayChange(master->Owner, false); });
    co_return masters;
}

Task<FilterObject> FilterFunctions::GetFilterObjectById(int filterId)
{
    FilterObject filter;
    const auto master = co_await Table::Get<Master>(filterId);
    if (master->Id == 0)
        co_return filter;
    filter.Id = filterId;
    filter.Name = master->Name;
    filter.CompanyId = master->CompanyId;
    filter.Owner = master->Owner;
    filter.TableObjectName = master->TableObject;
    filter.DependingFilterId = master->DependingFilterId;
    filter.IsOrFilter = master->IsOrFilter;
    filter.IsAdminFilter = master->IsAdminFilter;
    filter.Modified = master->Modified;
    // The details come back in one list and are parted by IsSortItem. Conditions are stored
    // without a direction, so an empty Sort becomes the default of FilterItem.
    for (const auto& detail : co_await ReadDetails(filterId)) {
        (detail->IsSortItem ? filter.SortItems : filter.FilterItems)
            .push_back({.FieldName = detail->FieldName,
                        .FieldHeader = detail->FieldHeader,
                        .CompareName = detail->CompareName,
                        .CompareHeader = detail->CompareHeader,
                        .Value = detail->Value,
                        .Sort = detail->Sort.isEmpty() ? FilterItem().Sort : detail->Sort,
                        .IsSortItem = detail->IsSortItem});
    }
    co_return filter;
}

Task<int> FilterFunctions::SaveFilterObject(FilterObject filter)
{
    const bool isNew = filter.Id <= 0;
    auto master = std::make_shared<Master>();
    Records<Detail> replaced;
    if (!isNew) {
        master = co_await ReadForChange(filter.Id);
        // The master is saved checked against what the editor read, so that a colleague's save since then refuses.
        if (filter.Modified.IsSet())
            master->Modified = filter.Modified;
        // Read before the new details are inserted; read afterwards, the list would contain them
        // too, and the loop at the end would remove them.
        replaced = co_await ReadDetails(filter.Id);
    }
    AssignMasterValues(filter, *master);

    // The old conditions go last, once the new ones and the master are stored.
    co_await Together([=](NewRows* rows) { return StoreRows(rows, master, DetailsOf(filter), isNew); });
    for (const auto& detail : replaced)
        co_await detail->Remove();
    co_return master->Id;
}

Task<> FilterFunctions::DeleteFilter(int filterId)
{
    const auto master = co_await ReadForChange(filterId);
    // The master goes first: if its removal throws, the filter still has all its details. They can
    // be read afterwards, as they are found by the filter's id alone.
    co_await master->Remove();
    for (const auto& detail : co_await ReadDetails(filterId))
        co_await detail->Remove();
}

bool FilterFunctions::MayChange(const QString& owner, bool isAdminFilter)
{
    // For users who are not administrators, being named as owner does not help with an
    // administrators' filter.
    return Generell::UserIsAdministrator || (!isAdminFilter && owner == Generell::UserName);
}

QString FilterFunctions::OwnerName()
{
    return Generell::UserIsAdministrator ? QString("") : Generell::UserName;
}

} // namespace korvane
