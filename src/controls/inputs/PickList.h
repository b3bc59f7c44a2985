#pragma once

#include "controls/inputs/NamedItems.h"
#include "core/Handler.h"
#include "store/TableInfo.h"
#include "ui/Flyout.h"

class QListWidget;

namespace korvane {

class StateOverlay;

/// A flyout with a plain list, of which a click or Enter picks one entry and closes it.
class PickList : public Flyout
{
    Q_OBJECT

public:
    /// The entries as given.
    explicit PickList(std::vector<NamedItems> items, int currentId = -1);
    /// All rows of a table, read now. Employees are led by "kein Mitarbeiter", whose id is 0.
    explicit PickList(const TableInfo& table, int currentId = -1);

    /// Shows these entries in place of the earlier ones, also while the list is open.
    void Replace(std::vector<NamedItems> items);
    /// While the entries are still being read.
    void SetBusy(bool busy);

signals:
    void Picked(const korvane::NamedItems& item);

protected:
    void OnEnter() override { PickCurrent(); }

private:
    Handler ReadData(const TableInfo* table, int currentId);
    void Show(std::vector<NamedItems> items, int currentId);
    void PickCurrent();

    QListWidget* m_list;
    StateOverlay* m_state;
    std::vector<NamedItems> m_items;
};

} // namespace korvane
