#pragma once

#include "controls/inputs/PickBox.h"

namespace korvane {

/// An entry of a SelectBoxString.
struct DictItem
{
    QString Name = {};
    QString Value = {};
    /// What the list shows; the value where it is empty.
    QString Header = {};
    int Id = 0;
};

/// A text that is picked from the host's entries. The text is the entry's header, not its value.
class SelectBoxString : public PickBox
{
    Q_OBJECT

public:
    SelectBoxString() = default;
    explicit SelectBoxString(const QStringList& values);

    /// Also refreshes an open list, and ends the loading state.
    void SetMenuItems(std::vector<DictItem> items);
    /// The entries are being read: a list opened meanwhile shows that it is busy, not that it is empty.
    void SetLoading();
    const std::vector<DictItem>& MenuItems() const { return m_items; }
    QString Text() const { return text(); }
    void SetText(const QString& text) { ShowName(text, !text.isEmpty()); }

signals:
    /// The user has picked an entry or cleared the box.
    void Changed();

protected:
    Handler Pick() override;
    void ClearValue() override { Take(""); }

private:
    void Take(const QString& text);

    std::vector<NamedItems> Entries() const;

    std::vector<DictItem> m_items;
    bool m_loading = false;
};

} // namespace korvane
