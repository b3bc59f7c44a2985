#pragma once

#include "core/Handler.h"
#include "planning/operations/DayDistribution.h"
#include "ui/Dialog.h"
#include "ui/ValueTable.h"

class QLabel;
class QProgressBar;

namespace korvane {

class DateInput;

/// The day distribution: the dispatcher distributes the orders over the nearest employees as day tours, looks at them
/// and stores them as order items from a start date on.
class DistDialog : public Dialog
{
    Q_OBJECT

public:
    /// One order of the result, as it is listed.
    struct Row
    {
        KorvaneEmployeePtr employee;
        KorvaneOrdersPtr order;
    };

    DistDialog(std::vector<KorvaneEmployeePtr> employees, std::vector<KorvaneOrdersPtr> orders);

    /// Opens the dialog over the board's employees and the page's orders; ends when it has closed.
    static Task<> Show(std::vector<KorvaneEmployeePtr> employees, std::vector<KorvaneOrdersPtr> orders);

private:
    Handler btnDist_Click();
    Handler btnOK_Click();
    void ShowDistributedOrders();
    void SetWorking(bool working);

    std::vector<KorvaneEmployeePtr> m_employees;
    /// The orders that may be planned, which are distributed; the others are named once and left out.
    std::vector<KorvaneOrdersPtr> m_leftOut;
    std::vector<KorvaneOrdersPtr> m_orders;
    std::vector<planning::EmployeeOrder> m_employeeOrders;
    DateInput* m_calendarStartDate;
    QPushButton* m_btnDist;
    QPushButton* m_btnOK;
    QProgressBar* m_progressBar;
    QLabel* m_summary;
    QLabel* m_leftOutNote;
    ValueTable<Row>* m_result;
};

} // namespace korvane
