/*
 * Places the single child order of a parent order right behind the parent's item and ties the two
 * items together in both directions. A child is planned for the first time, shifted along with its
 * parent, or thrown away and planned anew for the whole team. Link joins a freshly planned pair,
 * while LinkParent writes the parent's side alone and can also clear it. The item writes go
 * through the caller's Transaction, and a child item needs its Id before it can be linked.
 */
#include "planning/operations/ChildOrders.h"

#include "core/Lang.h"
#include "planning/calendar/GantHelper.h"
#include "planning/engine/PlanningData.h"
#include "planning/operations/PlanningHelper.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"

namespace korvane::planning {
namespace {

using Item = KorvaneOrderItem;

// Several children give null just as none does, so callers leave an order with two or more
// children alone.
Task<KorvaneOrdersPtr> OnlyChildOf(KorvaneOrdersPtr order)
{
    const auto children = co_await ChildOrdersOf(order);
    co_return children.size() == 1 ? children.front() : nullptr;
}

// A childItemId of 0 undoes the link: both references become 0 and the home ride is no longer
// suppressed. The depending items follow last, when the parent already has its new flag.
Task<> LinkParent(Transaction* change, KorvaneOrderItemPtr parent, int childItemId)
{
    co_await change->SaveValues(parent, {{&Item::ChildOrderItemId, childItemId},
                                         {&Item::FollowingOrderItemId, childItemId},
                                         {&Item::SupressHomeRide, childItemId != 0}});
    co_await UpdateHomeRideOfDependingOrderItems(change, parent);
}

// childItem must have been inserted before, because its Id is written into the parent.
Task<> Link(Transaction* change, KorvaneOrderItemPtr parent, KorvaneOrderItemPtr childItem, KorvaneOrdersPtr child)
{
    co_await change->SaveValues(childItem,
                                {{&Item::ParentOrderItemId, parent->Id}, {&Item::PreviousOrderItemId, parent->Id}});
    co_await LinkParent(change, parent, childItem->Id);
    co_await MarkScheduled(change, child, childItem->StartDateTime);
}

// Only builds the record; the caller inserts it. mainItem must have its Id already, since the copy
// points to it through SubItemParentOrderItemId.
KorvaneOrderItemPtr CopyForTeamMember(const Item& mainItem, int employeeId)
{
    const auto copy = NewItemAt(mainItem.OrderId, employeeId, mainItem.StartDateTime, mainItem.EndDateTime,
                                mainItem.SubItem_TimeNeeded);
    copy->OrderItemState = mainItem.OrderItemState;
    copy->TimePartsInfo = mainItem.TimePartsInfo;
    copy->SubItemParentOrderItemId = mainItem.Id;
    copy->IsSplittedOrder = true;
    copy->PlannedWithoutAutomation = true;
    return copy;
}

/// With the engine's reason, where the engine had a say.
void TellChildNotPlanned(Transaction* change, const KorvaneOrders& child)
{
    const QString text = Lang::GetString("childorder_message").replace("{0}", child.OrderNumber);
    // Without a reason the text would end in the line break, which trimmed() takes off.
    change->Tell(Lang::GetString("childorder"), (text + u'\n' + child.RatingLastExcludeReason).trimmed());
}

} // namespace

Task<KorvaneOrdersPtr> InsertChildOrder(Transaction* change, KorvaneOrdersPtr order, KorvaneOrderItemPtr item,
                                        PlanningOptions options)
{
    const KorvaneOrdersPtr child = co_await OnlyChildOf(order);
    if (!child)
        co_return nullptr;
    const KorvaneEmployeePtr employee = co_await FindEmployee(item->EmployeeId);
    if (!employee)
        co_return child;

    KorvaneOrderItemPtr childItem;
    // A parent item planned by hand gets a child planned by hand: it starts the moment the parent
    // item ends and the engine is not asked. Otherwise the engine looks for a place from the
    // customer end time on and may find none.
    if (item->PlannedWithoutAutomation) {
        const LocalTime start = item->EndDateTime;
        const LocalTime end = GantHelper::GrossEnd(child->TimeNeeded, co_await LoadWorkSchedule(employee), start);
        childItem = NewItemAt(child->Id, employee->Id, start, end, child->TimeNeeded);
        childItem->PlannedWithoutAutomation = true;
        // Has to come before Link, which passes on the new item's Id.
        co_await change->Insert(childItem);
    } else {
        childItem = co_await CalculateOrderItem(change, child, employee, item->CustomerEndDateTime(), false, options);
    }
    if (!childItem)
        co_return child;

    co_await Link(change, item, childItem, child);
    change->AddHistory(HistoryEntry::Planned(child->Id, employee->Id));
    co_return nullptr;
}

Task<> InsertChildOrderOrTell(Transaction* change, KorvaneOrdersPtr order, KorvaneOrderItemPtr item,
                              PlanningOptions options)
{
    // A returned order is the child that was left out, not one that was planned.
    if (const KorvaneOrdersPtr leftOut = co_await InsertChildOrder(change, order, item, options))
        TellChildNotPlanned(change, *leftOut);
}

Task<bool> RearrangeChildOrder(Transaction* change, KorvaneOrdersPtr order, KorvaneOrderItemPtr item,
                               PlanningOptions options)
{
    const KorvaneOrdersPtr child = item->ChildOrderItemId != 0 ? co_await OnlyChildOf(order) : nullptr;
    if (!child)
        co_return false;
    // A child spread over several items, as CreateChildOrders makes for a team, is not moved here;
    // the answer is false and nothing has been written.
    const OrderItemList childItems = co_await ItemsOfOrder(child->Id);
    if (childItems.size() != 1)
        co_return false;
    const KorvaneOrderItemPtr childItem = childItems.front();
    // The child's own employee counts, who may be another than the parent's.
    const KorvaneEmployeePtr employee = co_await FindEmployee(childItem->EmployeeId);
    if (!employee)
        co_return false;

    if (childItem->PlannedWithoutAutomation) {
        childItem->StartDateTime = item->EndDateTime;
        childItem->EndDateTime = GantHelper::GrossEnd(childItem->SubItem_TimeNeeded,
                                                      co_await LoadWorkSchedule(employee), childItem->StartDateTime);
        co_await change->Save(childItem);
    } else if (!co_await CalculateOrderItem(change, childItem, employee, item->CustomerEndDateTime(), false, options)) {
        // The caller plans the child afresh, and says so where that fails too.
        co_return false;
    }

    // The parent refers to the child and drops its home ride only where one employee does both;
    // otherwise its link fields are not written here.
    if (childItem->EmployeeId == item->EmployeeId)
        co_await LinkParent(change, item, childItem->Id);
    co_await change->SaveValues(child, {{&KorvaneOrders::PlannedMinutes, child->TimeNeeded},
                                        {&KorvaneOrders::StartDateTime, childItem->StartDateTime}});
    co_return true;
}

Task<bool> CreateChildOrders(Transaction* change, KorvaneOrderItemPtr item, PlanningOptions options)
{
    const KorvaneOrdersPtr parent = co_await FindOrder(item->OrderId);
    const KorvaneOrdersPtr child = parent ? co_await OnlyChildOf(parent) : nullptr;
    if (!child)
        co_return false;
    // The old items go before it is known whether the new plan succeeds, which is why the failure
    // branch has to return the child to new.
    for (const KorvaneOrderItemPtr& old : co_await ItemsOfOrder(child->Id))
        co_await change->Remove(old);

    const OrderItemList team = co_await SubItemsOf(item->Id);
    // The sub items plus the item's own employee: two sub items make a count of 3. It is set
    // before the calculation, which is given this same record.
    child->MultiEmployeesCount = static_cast<int>(team.size()) + 1;
    KorvaneOrderItemPtr childItem;
    if (const KorvaneEmployeePtr employee = co_await FindEmployee(item->EmployeeId))
        childItem = co_await CalculateOrderItem(change, child, employee, item->EndDateTime, false, options);
    if (!childItem) {
        co_await ReturnChildToNew(change, child);
        // The old child item is removed by now, so a parent that still refers to one has to be
        // cleared.
        if (item->ChildOrderItemId != 0)
            co_await LinkParent(change, item, 0);
        TellChildNotPlanned(change, *child);
        co_return false;
    }

    co_await Link(change, item, childItem, child);
    for (const KorvaneOrderItemPtr& member : team) {
        // The main child item already covers this employee; a copy would put the same work on that
        // row twice.
        if (member->EmployeeId != item->EmployeeId)
            co_await change->Insert(CopyForTeamMember(*childItem, member->EmployeeId));
    }
    co_return true;
}

Task<bool> CreateChildOrders(KorvaneOrderItemPtr item, PlanningOptions options)
{
    return Atomically([=](Transaction* change) { return CreateChildOrders(change, item, options); });
}

} // namespace korvane::planning
