#include "planning/operations/ChangedByOther.h"

#include "core/Lang.h"
#include "planning/operations/OrderItems.h"
#include "store/Generell.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"

namespace korvane::planning {

bool IsChangedByOther(const Table& copy, const Table& stored)
{
    // Whoever changed the copy before it was read does not matter: a colleague may change a row twice in a row.
    return &copy.Info() != &stored.Info() ||
           (copy.Modified < stored.Modified && stored.ModifiedBy != Generell::UserName);
}

bool IsChangedByOther(const KorvaneOrderItem& copy, const KorvaneOrderItem& stored)
{
    if (IsChangedByOther(static_cast<const Table&>(copy), stored))
        return true;
    // The state alone: a colleague's change of the order's text or flags leaves every command as it was offered.
    return copy.Order && stored.Order && copy.Order->OrderState != stored.Order->OrderState &&
           stored.Order->ModifiedBy != Generell::UserName;
}

Task<KorvaneOrderItemPtr> ReadStored(int itemId)
{
    const KorvaneOrderItemPtr stored = co_await FindItem(itemId);
    if (stored)
        stored->Order = co_await FindOrder(stored->OrderId);
    co_return stored;
}

Task<KorvaneOrderItemPtr> ReadUnchanged(KorvaneOrderItemPtr item, PromptsPtr prompts)
{
    const KorvaneOrderItemPtr stored = co_await ReadStored(item->Id);
    if (stored && !IsChangedByOther(*item, *stored))
        co_return stored;
    co_await (stored ? TellChangedByOther(prompts) : TellItemWasDeleted(prompts));
    co_return nullptr;
}

Task<bool> ChangedByOther(KorvaneOrderItemPtr item, PromptsPtr prompts)
{
    co_return !co_await ReadUnchanged(item, prompts);
}

Task<> TellChangedByOther(PromptsPtr prompts)
{
    const QStringList lines{Lang::GetString("CHANGED_BY_OTHER1"), Lang::GetString("CHANGED_BY_OTHER2"),
                            Lang::GetString("CHANGED_BY_OTHER3")};
    return prompts->Tell(lines.join(u'\n'));
}

Task<> TellItemWasDeleted(PromptsPtr prompts)
{
    return prompts->TellWithTitle(Lang::GetString("information"), Lang::GetString("item_was_deleted"));
}

} // namespace korvane::planning
