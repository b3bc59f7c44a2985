#include "planning/operations/ChangedByOther.h"

#include "core/Lang.h"
#include "planning/operations/OrderItems.h"
#include "store/tables/orders/KorvaneOrderItem.h"

namespace korvane::planning {

bool IsChangedByOther(const Table& copy, const Table& stored)
{
    return &copy.Info() != &stored.Info() || (copy.Modified < stored.Modified && copy.ModifiedBy != stored.ModifiedBy);
}

Task<bool> ChangedByOther(KorvaneOrderItemPtr item, PromptsPtr prompts)
{
    const KorvaneOrderItemPtr stored = co_await FindItem(item->Id);
    if (!stored || !IsChangedByOther(*item, *stored))
        co_return false;

    const QStringList lines{Lang::GetString("CHANGED_BY_OTHER1"), Lang::GetString("CHANGED_BY_OTHER2"),
                            Lang::GetString("CHANGED_BY_OTHER3")};
    co_await prompts->Tell(lines.join(u'\n'));
    co_return true;
}

} // namespace korvane::planning
