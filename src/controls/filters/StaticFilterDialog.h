#pragma once

#include "core/Handler.h"
#include "store/Table.h"
#include "ui/Dialog.h"

class QLineEdit;

namespace korvane {

class RecordListView;

/// Collects records by hand into a static list, which is kept as a stored filter on their ids. Yields its id.
class StaticFilterDialog : public ResultDialog<int>
{
    Q_OBJECT

public:
    explicit StaticFilterDialog(const TableInfo& table);

protected:
    void OnOk() override { Save(); }
    void OnEnter() override;

private:
    Handler Search();
    void Shift(const Records<Table>& records);
    void RemoveSelected();
    FilterObject CreateFilterObject() const;
    Handler Save();

    const TableInfo& m_table;
    QLineEdit* m_search;
    RecordListView* m_source;
    QLineEdit* m_name;
    RecordListView* m_destination;
    LatestLoad m_load;
};

} // namespace korvane
