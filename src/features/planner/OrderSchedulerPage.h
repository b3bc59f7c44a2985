#pragma once

#include "core/Handler.h"
#include "features/planner/OrderSchedulerViewModel.h"
#include "ui/Page.h"

class QCheckBox;

namespace korvane {

class ListView4Selection;
class PageOrders;
class Scheduler;
struct ListRequest;

/// The page "Planung": the order list and the employee list beside a scheduler that shows the employees' planned
/// items as appointments.
class OrderSchedulerPage : public Page
{
    Q_OBJECT

public:
    OrderSchedulerPage();

    void OnNavigatedTo(int recordId) override;
    Task<> OnLeaving() override;

private:
    Handler Load();
    Handler listViewOrders_DataRequested(ListRequest request);
    Handler listViewEmployee_DataRequested(ListRequest request);
    Handler schedule_VisibleDatesChanged(LocalTime from, LocalTime to);
    Handler ShowContextMenu(QPoint globalPosition, TablePtr record);
    Handler menuAutoPlan_Click(KorvaneOrdersPtr order);

    ListView4Selection* m_listViewOrders;
    ListView4Selection* m_listViewEmployee;
    Scheduler* m_schedule;
    QCheckBox* m_dayView;
    std::vector<KorvaneEmployeePtr> m_employeeCollection;
    std::unique_ptr<OrderSchedulerViewModel> m_viewModel;
    int m_maxRecords = 1000;
    bool m_loaded = false;
    LatestLoad m_appointmentLoad;
    PageOrders* m_pageOrders;
};

} // namespace korvane
