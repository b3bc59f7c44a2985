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
        if (item.Header.isEmpty())
            item.Header = item.Value;
    }
}

Handler SelectBoxString::Pick()
{
    std::vector<NamedItems> entries;
    for (const DictItem& item : m_items)
        entries.push_back({.Name = item.Header});
    if (const auto entry = co_await PickFrom(new PickList(std::move(entries))))
        Take(entry->Name);
}

void SelectBoxString::Take(const QString& text)
{
    SetText(text);
    emit Changed();
}

} // namespace korvane
