// Saving a planning result as a stored plan, and loading a stored plan for review.

#include "features/planner/OrderAutoPlannerPageVer2.h"

#include "core/Format.h"
#include "core/Lang.h"
#include "features/board/GantGrid.h"
#include "features/board/SendAndRedoDialog.h"
#include "features/planner/AutoPlannerFilter.h"
#include "features/planner/DistributeOrdersDialog.h"
#include "planning/operations/SavePlan.h"
#include "planning/operations/SimulationLocks.h"
#include "planning/operations/board/StoredRuns.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneSimulation.h"
#include "store/tables/planning/KorvaneSimulationTour.h"
#include "store/tables/planning/KorvaneSimulationTourItem.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/Message.h"
#include "ui/Mouse.h"
#include "ui/Notice.h"
#include "ui/map/MapView.h"

#include <QPushButton>
#include <QSet>

#include <algorithm>

namespace korvane {
namespace {

using namespace std::chrono_literals;

// Serves twice in btnSave_Click: alone when there is nothing to save, and as a second line under
// the success message once the save has emptied the result.
const QString NothingToSave = "Im Ergebnis ist nichts mehr zu speichern.";

const QString SavingStep = "Die Planung wird gespeichert: %1 von %2 Aufträgen";

} // namespace

// Answering no leaves the page as it is. On yes the tours are dropped before the wait for the
// locks, so TotalGroupList() is already empty while they are being released, and the filter comes
// up last, over a cleared map.
Handler OrderAutoPlannerPageVer2::AskToDiscardStoredPlan()
{
    if (!co_await ui::Ask(Lang::GetString("delete_simulation")))
        co_return;
    m_totalGroupList.clear();
    co_await planning::ReleaseSimulationLocks();
    m_map->ClearPins();
    m_map->ClearRoutes();
    ShowFilter();
}

// Works on a copy of the list, so m_resultOrders keeps its orders and their sequence.
// btnSave_Click uses the answer to tell whether anything is left to save.
std::vector<KorvaneOrdersPtr> OrderAutoPlannerPageVer2::OrdersToSave() const
{
    std::vector<KorvaneOrdersPtr> orders = m_resultOrders;
    std::erase_if(orders, [this](const KorvaneOrdersPtr& order) {
        return order->InvalidOrder || order->RemoveFromPlanningBoard || m_takenOut.contains(order->Id);
    });
    return orders;
}

Handler OrderAutoPlannerPageVer2::btnSave_Click()
{
    if (m_busy)
        co_return;
    // The result may have lost its last order since the run, for instance by taking orders out.
    // The button is then switched off here instead of opening a dialog for nothing.
    if (OrdersToSave().empty()) {
        m_saveAllowed = false;
        m_btnSave->setEnabled(false);
        m_notice->Show(NothingToSave, theme::Tone::Info);
        co_return;
    }
    // The suggested period comes from the panel that started the run, which need not be the one
    // the user has edited since.
    const auto choice =
        co_await (new DistributeOrdersDialog(m_runFilter->PlanningStart(), m_runFilter->PlanningEnd()))->ShowAsync();
    // The dialog can stay open for a while, so the busy check above is not enough: Begin() claims
    // the page now and refuses if another run, save or load has started meanwhile.
    if (!choice || !Begin())
        co_return;
    // Set up only after Begin() has succeeded. Any earlier, a cancelled dialog would call End()
    // for work that someone else had begun.
    const OnExit done(this, [this] { End(); });
    const WaitCursor waiting;
    // Guards the progress callback, which may still be called when the page is gone; the pointer
    // is null then and the report is dropped.
    const QPointer<OrderAutoPlannerPageVer2> page(this);
    // What the last save said is past once the next one runs.
    m_notice->Clear();
    ShowProgress("Die Planung wird gespeichert …", 0, 0);
    std::vector<KorvaneOrdersPtr> toSave = m_resultOrders;
    std::erase_if(toSave, [this](const KorvaneOrdersPtr& order) {
        return order->InvalidOrder || m_takenOut.contains(order->Id);
    });
    const planning::PlanSaved saved =
        co_await planning::SavePlan(toSave, choice->LastDate, choice->StartDateMethod, [page](int done, int total) {
            if (page)
                page->ShowProgress(SavingStep, done, total);
        });
    QSet<int> savedIds;
    for (const KorvaneOrdersPtr& order : saved.saved)
        savedIds.insert(order->Id);
    // Whatever was not saved stays in the result and can be saved later. Of ten orders with seven
    // reported as saved, three remain. This has to come before ShowResult(), which draws the list,
    // map and board from what is left.
    std::erase_if(m_resultOrders, [&](const KorvaneOrdersPtr& order) { return savedIds.contains(order->Id); });
    // The save ends once the board shows what is left.
    co_await ShowResult();
    // What is saved is no longer part of the result; once nothing is left, the button says so until the next run.
    m_saveAllowed = !OrdersToSave().empty();
    const QString rest = m_saveAllowed ? QString() : "\n" + NothingToSave;
    // Tested first because the other messages name the plan's number, and 0 means that no plan was
    // stored.
    if (saved.simulationId == 0) {
        m_notice->Show("Bis zum gewählten Tag liegt kein Auftrag des Ergebnisses; es wurde kein Plan gespeichert.",
                       theme::Tone::Info);
    } else if (!saved.refusals.isEmpty()) {
        // The refusals are filled in last, so a percent sign followed by a digit inside them is
        // not taken for a place marker.
        m_notice->Show(QString("Plan %1 gespeichert, aber nicht alles:\n%2")
                           .arg(saved.simulationId)
                           .arg(saved.refusals.join(u'\n')));
    } else {
        m_notice->Show(QString("Plan %1 mit %2 gespeichert.")
                               .arg(saved.simulationId)
                               .arg(CountOf(qlonglong(saved.saved.size()), "Auftrag", "Aufträgen")) +
                           rest,
                       theme::Tone::Success);
    }
}

// Collects one line for each count above zero and joins them into a single notice. With plans 2,
// completed 5 and the rest 0 it shows two lines; with all counts 0 the notice already on the page
// stays untouched.
void OrderAutoPlannerPageVer2::TellMended(const planning::SavesMended& mended)
{
    QStringList said;
    if (mended.plans > 0) {
        said << (mended.plans == 1 ? QString("Das Speichern eines Plans war unterbrochen worden und ist nun beendet.")
                                   : QString("Das Speichern von %1 Plänen war unterbrochen worden und ist nun beendet.")
                                         .arg(mended.plans));
    }
    if (mended.completed > 0)
        said << "Fertig gespeichert: " + CountOf(mended.completed, "Auftrag", "Aufträge") + ".";
    if (mended.undone > 0)
        said << "Noch nicht eingeplant und wieder planbar: " + CountOf(mended.undone, "Auftrag", "Aufträge") + ".";
    if (mended.stillSaving > 0)
        said << "Unter Ihrem Namen wird an einem anderen Arbeitsplatz gerade ein Plan gespeichert.";
    if (!said.isEmpty())
        m_notice->Show(said.join(u'\n'), theme::Tone::Info);
}

// Does not call Begin() itself, because LoadStoredPlan() does; claiming the page here as well
// would make that inner call refuse. Cancelling the dialog loads nothing.
Handler OrderAutoPlannerPageVer2::ChooseStoredPlan()
{
    if (m_busy)
        co_return;
    auto plans = co_await planning::OpenRuns(true);
    if (const auto plan = co_await (new board::SendAndRedoDialog("Gespeicherten Plan ansehen", plans))->ShowAsync())
        co_await LoadStoredPlan(*plan);
}

// Reads the tours, their employees, their stops and the stops' orders in four steps, then joins
// them in memory into one OrderGroup per tour.
Handler OrderAutoPlannerPageVer2::LoadStoredPlan(KorvaneSimulationPtr plan)
{
    if (!Begin())
        co_return;
    const OnExit done(this, [this] { End(); });
    const WaitCursor waiting;
    using Tour = KorvaneSimulationTour;
    using Stop = KorvaneSimulationTourItem;
    const auto tours = co_await Table::Select<Tour>(Where(&Tour::SimulationId, plan->Id));
    std::vector<int> tourIds;
    std::vector<int> employeeIds;
    for (const auto& tour : tours) {
        tourIds.push_back(tour->Id);
        employeeIds.push_back(tour->EmployeeId);
    }
    const auto employees = co_await Table::GetByIds<KorvaneEmployee>(employeeIds);
    // A plan without tours has no stops to look for, so no query is sent with an empty list of
    // ids.
    const auto stops =
        tourIds.empty() ? Records<Stop>() : co_await Table::Select<Stop>(WhereIn(&Stop::SimulationTourId, tourIds));
    std::vector<int> orderIds;
    for (const auto& stop : stops)
        orderIds.push_back(stop->OrderId);
    const auto orders = co_await Table::GetByIds<KorvaneOrders>(orderIds);

    // The earlier tours stay in place until all four reads are done and are replaced from here on.
    m_totalGroupList.clear();
    int loaded = 0;
    for (const auto& tour : tours) {
        ShowProgress("Der Plan wird geladen …", ++loaded, int(tours.size()));
        OrderGroup group;
        group.EmployeeId = tour->EmployeeId;
        group.Employee = employees.value(tour->EmployeeId);
        // The speed is the page's current value; the other figures of the group are taken from the
        // stored tour.
        group.AirSpeed = m_airSpeed;
        group.MaxCapacityDays = tour->MaxCapacityDays;
        group.MaxCapacityMinutes = tour->MaxCapacityMinutes;
        group.ServiceRegionId = tour->ServiceRegionId;
        group.TourNo = tour->TourNo;
        group.StartDate = tour->StartDate;
        for (const auto& stop : stops) {
            // A stop whose order has gone is left out.
            if (const KorvaneOrdersPtr order =
                    stop->SimulationTourId == tour->Id ? orders.value(stop->OrderId) : nullptr) {
                // Distance and time are stored with the stop, but the group holds orders, so the
                // values are carried over onto the order.
                order->DistanceTo = stop->DistanceTo;
                order->TimeTo = stop->TimeTo;
                group.Orders.push_back(order);
            }
        }
        group.CalculatePlanningDays();
        m_totalGroupList.push_back(std::move(group));
        // Gives the window a chance to draw the progress between tours; 20 tours add about 200 ms.
        // The list grows during these pauses, so TotalGroupList() can be seen half filled until
        // the loop ends.
        co_await Delay(10ms);
    }
    m_map->ClearPins();
    m_map->ClearRoutes();
    ShowStoredPlan();
    const size_t count = m_totalGroupList.size();
    m_notice->Show(QString("Plan %1 geladen: %2. Der Filter verwirft ihn wieder.")
                       .arg(plan->Id)
                       .arg(CountOf(qlonglong(count), "Tour", "Touren")),
                   theme::Tone::Info);
}

} // namespace korvane
