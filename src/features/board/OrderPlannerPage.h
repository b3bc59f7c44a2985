#pragma once

#include "core/Handler.h"
#include "store/Table.h"
#include "ui/Page.h"

class QToolButton;

namespace korvane {

class ListView4Selection;
class PageOrders;
struct ListRequest;

namespace board {
class GantGrid;
struct ResultOrder;
} // namespace board

/// The page "Plantafel": the order list and the employee list beside the planning board. Orders are dragged from the
/// list onto an employee's row; the employees of the list are the board's rows.
class OrderPlannerPage : public Page
{
    Q_OBJECT

public:
    static constexpr char FormName[] = "korvaneManager.PlannerViews.OrderPlannerPage";
    static constexpr char OrderListCollapsedKey[] = "orderplannerpage_orderlistcollapsed";
    static constexpr char EmployeeListCollapsedKey[] = "orderplannerpage_employeelistcollapsed";

    OrderPlannerPage();
    ~OrderPlannerPage() override;

    void OnNavigatedTo(int recordId) override;
    Task<> OnLeaving() override;

    board::GantGrid* Board() const { return m_board; }
    ListView4Selection* Orders() const { return m_orders; }
    ListView4Selection* Employees() const { return m_employees; }
    /// The orders of the last load, which a search filters.
    const Records<KorvaneOrders>& OriginalCollection() const;
    /// The order handlers that the scheduler page shares.
    PageOrders* OrderActions() const { return m_pageOrders; }

private:
    Handler Load();
    Handler LoadOrders(ListRequest request);
    Handler LoadEmployees(ListRequest request);
    Handler OnOrderSelected(int orderId);
    Handler ShowPartnerRequest(KorvaneOrdersPtr order);
    Handler RunTimer();
    Handler OpenOrderMenu(QPoint globalPosition, TablePtr record);
    Handler Suggest(KorvaneOrdersPtr order);
    Handler PlanSuggestion(board::ResultOrder row);
    void SetListsEnabled(bool enabled);

    ListView4Selection* m_orders;
    ListView4Selection* m_employees;
    board::GantGrid* m_board;
    QToolButton* m_timer;
    PageOrders* m_pageOrders;
    int m_maxRecords = 1000;
    bool m_timerRuns = false;
};

} // namespace korvane
