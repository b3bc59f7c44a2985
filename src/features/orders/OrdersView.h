#pragma once

#include "controls/editor/RecordEditor.h"
#include "store/tables/orders/KorvaneOrders.h"

namespace korvane {

class OrderForms;
class OrderTaskView;

/// Edits one order, with its links, tasks, forms, visits, history, categories and position. Every change is saved at
/// once, unless a host saves explicitly. An order whose state allows no change opens read-only and says why; one that
/// has been planned or released meanwhile is not saved.
class OrdersView : public EditorOf<KorvaneOrders>
{
public:
    OrdersView();

    /// The ids of the states in which the office may still change an order.
    static bool IsSaveableState(int orderState);
    /// Why the order, in the state that it holds, cannot be changed here; empty when it can.
    static QString WhyUnchangeable(const KorvaneOrders& order);
    /// The save of this editor: it refuses an order whose stored state has moved on, and notices colleagues' changes.
    static Task<> SaveIfEditable(TablePtr record);

protected:
    void Prepare(Table& record) override;
    void OnShown() override;

private:
    void FollowState(const KorvaneOrders& order);

    void OnOrderTypeChosen();
    Handler OpenPartnerRequest();

    OrderTaskView* m_tasks;
    OrderForms* m_forms;
    QWidget* m_partnerRequest;
    QString m_lockReason;
    /// The tabs whose content stores rows of its own.
    QList<int> m_ownRowTabs;
};

} // namespace korvane
