#pragma once

#include "controls/editor/RecordPanel.h"
#include "store/RecordPtrs.h"
#include "ui/ValueTable.h"

namespace korvane {

class CustomizeHelper;

/// The checklist of the bound order or order type, with the selected task's fields below it. Every change is stored at
/// once.
///
///     AddTab("Aufgaben", new OrderTaskView);
class OrderTaskView : public RecordPanel
{
    Q_OBJECT

public:
    OrderTaskView();
    ~OrderTaskView() override;

    /// Gives the bound order the tasks of the type, unless it has tasks already, and shows them.
    Handler OrderTypeOfOrderChanged(int orderTypeId);

    void Commit() override;

protected:
    Handler Load(TablePtr record) override;
    void Clear() override;

private:
    QWidget* BuildDetail();
    void ShowSelected();
    Handler Save(TablePtr task);
    Handler Add();
    Handler RemoveSelected();

    ValueTable<KorvaneOrderTaskPtr>* m_list;
    QWidget* m_remove;
    QWidget* m_detail;
    CustomizeHelper* m_captions = nullptr;
};

} // namespace korvane
