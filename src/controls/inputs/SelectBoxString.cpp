/*
 * Picks one text out of a set that may arrive after the list has been opened. SetLoading marks an
 * open list as busy; SetMenuItems ends that and refills it in place.
 */
#include "controls/inputs/SelectBoxString.h"

namespace korvane {

SelectBoxString::SelectBoxString(const QStringList& values)
{
    for (const QString& value : values)
        m_items.push_back({.Name = value, .Value = value, .Header = value});
}

void SelectBoxString::SetMenuItems(std::vector<DictItem> items)
{
    m_items = std::move(items);
    for (DictItem& item : m_items) {
        // An entry without a header is listed by its value.
        if (item.Header.isEmpty())
            item.Header = item.Value;
    }
    m_loading = false;
    if (PickList* list = OpenList()) {
        list->SetBusy(false);
        list->Replace(Entries());
    }
}

void SelectBoxString::SetLoading()
{
    m_loading = true;
    if (PickList* list = OpenList())
        list->SetBusy(true);
}

std::vector<NamedItems> SelectBoxString::Entries() const
{
    std::vector<NamedItems> entries;
    for (const DictItem& item : m_items)
        entries.push_back({.Name = item.Header});
    return entries;
}

Handler SelectBoxString::Pick()
{
    // While loading, the list opens empty and does not offer the earlier entries.
    auto* list = new PickList(m_loading ? std::vector<NamedItems>() : Entries());
    list->SetBusy(m_loading);
    if (const auto entry = co_await PickFrom(list))
        Take(entry->Name);
}

void SelectBoxString::Take(const QString& text)
{
    SetText(text);
    emit Changed();
}

} // namespace korvane
