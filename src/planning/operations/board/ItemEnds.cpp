#include "planning/operations/board/ItemEnds.h"

#include "planning/calendar/GantHelper.h"
#include "store/tables/orders/KorvaneOrderItem.h"

namespace korvane::planning {
namespace {

bool EndIsComputed(const KorvaneOrderItem& item)
{
    return item.DistributedId < 0 && !item.ClientGenerated;
}

} // namespace

LocalTime ShownEnd(const KorvaneOrderItem& item, const WorkSchedule& schedule)
{
    if (!EndIsComputed(item))
        return item.SupressHomeRide ? item.CustomerEndDateTime() : item.EndDateTime;
    const int minutes = item.SubItem_TimeNeeded != 0 ? item.SubItem_TimeNeeded : item.TimeNeeded;
    if (minutes <= 0)
        return item.EndDateTime;
    return GantHelper::GrossEnd(minutes, schedule, item.StartDateTime);
}

bool NeedsEndCorrection(const KorvaneOrderItem& item, const WorkSchedule& schedule)
{
    return EndIsComputed(item) && ShownEnd(item, schedule) != item.EndDateTime;
}

Task<> StoreCorrectedEnds(std::vector<std::pair<int, LocalTime>> ends)
{
    for (const auto& [id, end] : ends)
        co_await Table::SaveValues<KorvaneOrderItem>(id, {{&KorvaneOrderItem::EndDateTime, end}});
}

} // namespace korvane::planning
