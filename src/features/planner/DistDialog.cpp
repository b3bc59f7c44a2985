/*
 * Spreads orders over employees and numbered days, shows the outcome as a table and puts it on the
 * timeline on request. The constructor first sorts out the orders that may not be distributed and
 * explains them in a note. "Verteilen" fills m_employeeOrders, which ShowDistributedOrders
 * displays and btnOK_Click writes, counted from the chosen first day. Until then nothing has been
 * put on the timeline, so the distribution can be repeated. Both handlers hold the dialog in its
 * working state while they run.
 */
#include "features/planner/DistDialog.h"

#include "core/Format.h"
#include "core/Rounding.h"
#include "store/TimeParts.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/Buttons.h"
#include "ui/DateInput.h"
#include "ui/FormPanel.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/Message.h"
#include "ui/Mouse.h"

#include <QProgressBar>
#include <QPushButton>

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Row = DistDialog::Row;

// An order from day 2 to day 3 reads "2–3"; one that ends on the day it begins reads "2".
QString DayText(const KorvaneOrders& order)
{
    return order.EndDayNumber > order.DayNumber ? QString("%1–%2").arg(order.DayNumber).arg(order.EndDayNumber)
                                                : QString::number(order.DayNumber);
}

QString OrderCount(size_t count)
{
    return CountOf(qlonglong(count), "Auftrag", "Aufträge");
}

/// Names once, by their state, the orders that the dialog leaves out, and those that a colleague's planning holds.
QString LeftOutText(const std::vector<KorvaneOrdersPtr>& leftOut)
{
    std::map<int, std::pair<QString, size_t>> byState; // in the order of the states
    size_t held = 0;
    for (const KorvaneOrdersPtr& order : leftOut) {
        // The reason is recognised by its wording. The text has to match what WhyNotDistributed
        // returns, or the orders concerned would be counted as held by a colleague.
        if (planning::WhyNotDistributed(*order) != "nicht mehr einplanbar") {
            ++held;
            continue;
        }
        // The first order of a state creates the entry with a count of 0.
        auto& [name, count] = byState[order->OrderState];
        name = order->OrderStateName();
        ++count;
    }
    QStringList lines;
    if (!byState.empty()) {
        QStringList states;
        size_t count = 0;
        for (const auto& [state, named] : byState) {
            states << QString("%1 „%2“").arg(German().toString(qulonglong(named.second)), named.first);
            count += named.second;
        }
        // The last `arg` fills the lowest placeholder still open. For one order that is %1; for
        // several, the inner `arg` has already put the count into %1, which leaves %2 for the
        // states.
        lines << (count == 1
                      ? QString("Nicht verteilt wird 1 Auftrag, der nicht mehr zu planen ist: %1.")
                      : QString("Nicht verteilt werden %1, die nicht mehr zu planen sind: %2.").arg(OrderCount(count)))
                     .arg(states.join(", "));
    }
    if (held > 0) {
        lines << QString("%1 %2 in der automatischen Planung eines anderen Benutzers und %3 nicht verteilt.")
                     .arg(OrderCount(held), held == 1 ? "ist" : "sind", held == 1 ? "wird" : "werden");
    }
    return lines.join(u'\n');
}

/// The orders that may be distributed; the others go to `leftOut`.
std::vector<KorvaneOrdersPtr> Distributable(std::vector<KorvaneOrdersPtr> orders,
                                            std::vector<KorvaneOrdersPtr>& leftOut)
{
    std::erase_if(orders, [&](const KorvaneOrdersPtr& order) {
        if (planning::WhyNotDistributed(*order).isEmpty())
            return false;
        leftOut.push_back(order);
        return true;
    });
    return orders;
}

// For example, 0 reads as 08:00 and 90 as 09:30. The date only carries the time and is not shown.
QString Minute(double minutes)
{
    // Minutes after the day's begin at 08:00.
    return FormatTime(LocalTime(1, 1, 1, 8, 0).AddMinutes(minutes));
}

} // namespace

// Distributable fills m_leftOut while m_orders is being initialised, and m_leftOutNote reads it
// afterwards. Members are initialised in the order of their declaration, so m_leftOut has to be
// declared before m_orders, and m_orders before m_leftOutNote.
DistDialog::DistDialog(std::vector<KorvaneEmployeePtr> employees, std::vector<KorvaneOrdersPtr> orders)
    : Dialog("Aufträge auf Tage verteilen"),
      m_employees(std::move(employees)),
      m_orders(Distributable(std::move(orders), m_leftOut)),
      m_calendarStartDate(ui::DateEdit("calendarStartDate")),
      m_btnDist(ui::OnClick(ui::Button("btnDist", "Verteilen", "alt_route"), this, &DistDialog::btnDist_Click)),
      m_btnOK(ui::OnCommand(ui::PrimaryButton("btnOK", "Einplanen"), this, &DistDialog::btnOK_Click)),
      m_progressBar(ui::Named("progressBar", new QProgressBar)),
      m_summary(ui::Named("summary", ui::Hint())),
      m_leftOutNote(ui::Named("leftOut", ui::Hint(LeftOutText(m_leftOut)))),
      m_result(new ValueTable<Row>("MainGrid"))
{
    m_calendarStartDate->SetDate(LocalTime::Today().ToQDate());
    // A range from 0 to 0 makes Qt show a moving bar without a percentage, as the handlers report
    // no progress.
    m_progressBar->setRange(0, 0);
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();
    m_result->SetColumns({
        {"Mitarbeiter", [](const Row& row) { return row.employee->FullName(); }, 160},
        {"Tag", [](const Row& row) { return DayText(*row.order); }, 50, Qt::AlignRight},
        {"Beginn", [](const Row& row) { return Minute(row.order->DayStartMinutes); }, 60, Qt::AlignRight},
        {"Ende", [](const Row& row) { return Minute(row.order->EndDayRemainingMinutes); }, 60, Qt::AlignRight},
        {"Fahrt",
         [](const Row& row) {
             // A drive of 0.4 minutes rounds to 0 and leaves the cell empty.
             const int minutes = RoundToEven(row.order->RatingDrivingTime);
             return minutes == 0 ? QString() : HoursAndMinutes(minutes);
         },
         60, Qt::AlignRight},
        {"Auftrag", [](const Row& row) { return row.order->OrderNumberOrId(); }, 100},
        {"Kunde", [](const Row& row) { return row.order->CustomerName; }, 170},
        {"Ort", [](const Row& row) { return row.order->CustomerCity; }, 120},
        {"Dauer", [](const Row& row) { return HoursAndMinutes(row.order->TimeNeeded); }, 60, Qt::AlignRight},
    });
    m_result->SetEmptyText("alt_route", "Nichts verteilt",
                           m_orders.empty() ? QString("Keiner der Aufträge der Liste ist zu planen.")
                                            : QString("Keiner der Aufträge fand einen Mitarbeiter."));
    m_result->SetUnreadText("alt_route", "Noch nicht verteilt",
                            m_orders.empty()
                                ? QString("Keiner der Aufträge der Liste ist zu planen.")
                                : QString("%1 und %2 Mitarbeiter. Wählen Sie den ersten Tag und verteilen Sie.")
                                      .arg(OrderCount(m_orders.size()))
                                      .arg(m_employees.size()));
    // The layout has room for spreading the tours and for a timeline of them; neither has work yet.
    auto* spread = ui::Button("btnSpread", "Auffächern", "unfold_more");
    auto* timeLine = ui::Button("btnTimeLine", "Zeitleiste", "view_timeline");
    for (QPushButton* button : {spread, timeLine})
        button->setEnabled(false);
    SetBody(ui::Column{ui::Row{new FormPanel{{"Erster Tag", m_calendarStartDate}}, m_btnDist, spread, timeLine,
                               ui::Grow(m_progressBar)},
                       m_leftOutNote, ui::Grow(m_result), m_summary}
                .Spacing(12));
    m_leftOutNote->setVisible(!m_leftOut.empty());
    SetPreferredSize(1100, 640);
    AddCancelButton("Abbrechen", "btnAbort");
    AddButton(m_btnOK);
    SetDefaultButton(m_btnDist);
}

Task<> DistDialog::Show(std::vector<KorvaneEmployeePtr> employees, std::vector<KorvaneOrdersPtr> orders)
{
    co_await (new DistDialog(std::move(employees), std::move(orders)))->ShowAsync();
}

void DistDialog::SetWorking(bool working)
{
    m_progressBar->setVisible(working);
    m_btnDist->setEnabled(!working);
    m_btnOK->setEnabled(!working);
    SetBusy(working);
}

Handler DistDialog::btnDist_Click()
{
    SetWorking(true);
    // Ends the working state on every way out of the coroutine, so that the buttons do not stay
    // disabled.
    const OnExit idle(this, [this] { SetWorking(false); });
    const WaitCursor waiting;
    // Gives the event loop time to paint the progress bar. AutoDistribute below is not awaited,
    // and the window cannot repaint while it runs.
    co_await Delay(100ms);
    co_await planning::GetCustomers4Orders(m_orders);
    co_await planning::CheckEmployeePositions(m_employees);
    // Replaces the result of an earlier click as a whole.
    m_employeeOrders = planning::AutoDistribute(m_employees, m_orders);
    planning::SortOrders(m_employeeOrders);
    ShowDistributedOrders();
}

void DistDialog::ShowDistributedOrders()
{
    // Sorting a copy leaves m_employees in the order in which AutoDistribute gets it on the next
    // click.
    std::vector<KorvaneEmployeePtr> byZip = m_employees;
    std::ranges::stable_sort(byZip, {}, [](const KorvaneEmployeePtr& employee) { return employee->Zip; });
    std::vector<Row> rows;
    QStringList totals;
    size_t distributed = 0;
    for (const KorvaneEmployeePtr& employee : byZip) {
        // An employee without an entry gets neither rows nor a part in the totals.
        const auto entry = std::ranges::find(m_employeeOrders, employee->Id, &planning::EmployeeOrder::EmployeeId);
        if (entry == m_employeeOrders.end())
            continue;
        std::vector<KorvaneOrdersPtr> orders = entry->Orders;
        // In the order of the employee's days and, within a day, of the time.
        std::ranges::stable_sort(orders, {}, [](const KorvaneOrdersPtr& order) {
            // The pair compares the day first: day 1 at minute 400 comes before day 2 at minute 0.
            return std::pair(order->DayNumber, order->DayStartMinutes);
        });
        int minutes = 0;
        for (const KorvaneOrdersPtr& order : orders) {
            rows.push_back({employee, order});
            minutes += order->TimeNeeded;
        }
        distributed += orders.size();
        if (!orders.empty())
            totals << QString("%1: %2, %3 h")
                          .arg(employee->FullName(), OrderCount(orders.size()), HoursAndMinutes(minutes));
    }
    m_result->SetRows(std::move(rows));
    // With 10 orders and 8 distributed, 2 are left. The unsigned difference relies on each
    // distributed order coming from m_orders and being counted once.
    const size_t left = m_orders.size() - distributed;
    m_summary->setText(totals.join(" · ") + (left == 0 ? QString()
                                                       : QString("\n%1 %2 keinen Mitarbeiter in der Serviceregion.")
                                                             .arg(OrderCount(left), left == 1 ? "fand" : "fanden")));
}

Handler DistDialog::btnOK_Click()
{
    SetWorking(true);
    const OnExit idle(this, [this] { SetWorking(false); });
    const WaitCursor waiting;
    const planning::DistributionWritten written =
        co_await planning::PutOrdersOnTimeline(m_employeeOrders, LocalTime(m_calendarStartDate->Date()));
    // The report starts with what PutOrdersOnTimeline could not write; orders that never got an
    // employee are added below.
    QStringList missing = written.notWritten;
    for (const KorvaneOrdersPtr& order : m_orders) {
        const bool assigned = std::ranges::any_of(m_employeeOrders, [&](const planning::EmployeeOrder& entry) {
            // Compares pointers, not ids, so the distribution has to hold the same record objects
            // as m_orders.
            return std::ranges::find(entry.Orders, order) != entry.Orders.end();
        });
        if (!assigned) {
            missing << QString("%1: %2").arg(order->OrderNumberOrId(),
                                             m_employeeOrders.empty() ? "nicht verteilt"
                                                                      : "kein Mitarbeiter in seiner Serviceregion");
        }
    }
    if (!missing.isEmpty()) {
        co_await ui::Tell(
            QString("Eingeplant: %1. Nicht eingeplant:\n%2").arg(OrderCount(written.written)).arg(missing.join(u'\n')),
            "Verteilung");
    }
    // The dialog also closes when some orders could not be planned, but only after the message
    // about them has been awaited.
    Accept();
}

} // namespace korvane
