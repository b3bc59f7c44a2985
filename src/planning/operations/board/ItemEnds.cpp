#include "planning/operations/board/ItemEnds.h"

#include "planning/calendar/GantHelper.h"
#include "store/tables/orders/KorvaneOrderItem.h"

namespace korvane::planning {
namespace {

bool EndIsComputed(const KorvaneOrderItem& item)
{
    return item.DistributedId < 0 && !item.ClientGenerated;
}

int MinutesOf(const KorvaneOrderItem& item)
{
    return item.SubItem_TimeNeeded != 0 ? item.SubItem_TimeNeeded : item.TimeNeeded;
}

} // namespace

LocalTime ShownEnd(const KorvaneOrderItem& item, const WorkSchedule& schedule)
{
    // A device's own item ends where the device says, ride home included.
    if (item.DistributedId < 0 && item.ClientGenerated)
        return item.EndDateTime;
    if (!EndIsComputed(item))
        return item.SupressHomeRide ? item.CustomerEndDateTime() : item.EndDateTime;
    const int minutes = MinutesOf(item);
    if (minutes <= 0)
        return item.EndDateTime;
    return GantHelper::GrossEnd(minutes, schedule, item.StartDateTime);
}

std::optional<EndCorrection> EndCorrectionOf(const KorvaneOrderItemPtr& item, const WorkSchedule& schedule)
{
    if (!EndIsComputed(*item) || MinutesOf(*item) <= 0)
        return std::nullopt;
    const LocalTime end = ShownEnd(*item, schedule);
    // The minutes are the item's own from now on: its panel shows them, and a change of them starts from them.
    if (end == item->EndDateTime && item->SubItem_TimeNeeded != 0)
        return std::nullopt;
    return EndCorrection{item, end, MinutesOf(*item)};
}

void TakeOrderMinutes(KorvaneOrderItem& item)
{
    if (item.DistributedId < 0 && item.SubItem_TimeNeeded == 0)
        item.SubItem_TimeNeeded = item.TimeNeeded;
}

Task<> StoreCorrectedEnds(std::vector<EndCorrection> corrections)
{
    using Item = KorvaneOrderItem;
    for (const EndCorrection& correction : corrections)
        co_await correction.item->SaveValues(
            {{&Item::EndDateTime, correction.end}, {&Item::SubItem_TimeNeeded, correction.minutes}});
}

} // namespace korvane::planning
