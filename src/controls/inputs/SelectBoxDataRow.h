#pragma once

#include "controls/inputs/PickBox.h"

namespace korvane {

/// The id of one of the host's entries, shown by its name.
class SelectBoxDataRow : public PickBox
{
    Q_OBJECT

public:
    SelectBoxDataRow() = default;

    void SetItems(std::vector<NamedItems> items);
    int Id() const { return m_id; }
    /// Shows the entry's name, and raises nothing.
    void SetId(int id);
    /// For an id that is not among the entries.
    void SetText(const QString& text) { ShowName(text, m_id != 0); }

signals:
    /// The user has picked an entry, or cleared the box to 0.
    void IdChanged(int id);

protected:
    Handler Pick() override;
    void ClearValue() override { Take(0); }

private:
    void Take(int id);

    std::vector<NamedItems> m_items;
    int m_id = 0;
};

} // namespace korvane
