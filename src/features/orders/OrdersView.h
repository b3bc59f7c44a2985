#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/orders/KorvaneOrders.h"

namespace korvane {

class OrderForms;
class OrderTaskView;

/// Edits one order, with its links, tasks, forms, visits, history, categories and position. Every change is saved at
/// once, unless a host saves explicitly; an order that has been planned or released meanwhile is not saved.
class OrdersView : public EditorOf<KorvaneOrders>
{
public:
    OrdersView();

    /// The ids of the states in which the office may still change an order.
    static bool IsSaveableState(int orderState);
    /// The save of this editor: it refuses an order whose stored state has moved on, and notices colleagues' changes.
    static Task<> SaveIfEditable(TablePtr record);

protected:
    void OnShown() override;

private:
    void OnOrderTypeChosen();
    Handler OpenPartnerRequest();

    OrderTaskView* m_tasks;
    OrderForms* m_forms;
    QWidget* m_partnerRequest;
};

} // namespace korvane
