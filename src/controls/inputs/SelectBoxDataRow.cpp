/*
 * Picks among entries supplied by the host and finds the shown name by id. SetItems and SetId may
 * come in either order, because SetItems looks up the kept id again.
 */
#include "controls/inputs/SelectBoxDataRow.h"

namespace korvane {

void SelectBoxDataRow::SetItems(std::vector<NamedItems> items)
{
    m_items = std::move(items);
    SetId(m_id);
}

void SelectBoxDataRow::SetId(int id)
{
    m_id = id;
    const auto item = std::ranges::find(m_items, id, &NamedItems::Id);
    // An id without an entry is kept and shown as empty text, so a host's own SetText must come
    // after this.
    SetText(item == m_items.end() ? QString() : item->Name);
}

Handler SelectBoxDataRow::Pick()
{
    if (const auto item = co_await PickFrom(new PickList(m_items, m_id)))
        Take(item->Id);
}

void SelectBoxDataRow::Take(int id)
{
    SetId(id);
    emit IdChanged(id);
}

} // namespace korvane
