/*
 * Lets the dispatcher look over orders and employees beside a scheduler and start planning steps
 * from the order list's context menu. The constructor wires the two lists and the scheduler
 * together; the first navigation then loads settings and fills the employee list. Each time that
 * list asks for data, a new view model is built, which supplies the scheduler's rows and then the
 * appointments of the visible days. A change of the visible days reloads just the appointments.
 * Folding states and the order filter are stored on leaving and restored by Load().
 */
#include "features/planner/OrderSchedulerPage.h"

#include "controls/editor/PropertyGrid.h"
#include "controls/list/ListOperations.h"
#include "controls/list/ListSettings.h"
#include "controls/list/ListView4Selection.h"
#include "controls/list/RecordSearch.h"
#include "core/Format.h"
#include "core/Lang.h"
#include "core/LocalSettings.h"
#include "core/Rounding.h"
#include "features/board/PageOrders.h"
#include "features/routing/OrderRouteOptimization.h"
#include "planning/engine/Planning.h"
#include "store/Generell.h"
#include "store/OrderStateId.h"
#include "store/TimeParts.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/system/KorvaneSettings.h"
#include "ui/Inputs.h"
#include "ui/Layout.h"
#include "ui/Menus.h"
#include "ui/Message.h"
#include "ui/Mouse.h"
#include "ui/Navigator.h"
#include "ui/PropertyFlyout.h"
#include "ui/ValueTable.h"
#include "ui/scheduler/Scheduler.h"

#include <QCheckBox>
#include <QSplitter>

namespace korvane {
namespace {

// Key under which the chosen order filter is stored. Load() and OnLeaving() must use the same
// text, and changing it would make the page forget the filters users have already stored.
const QString FormName = "korvaneManager.PlannerViews.OrderSchedulerPage";
const QString OrdersCollapsedKey = "orderplannerpage_orderlistcollapsed";
const QString EmployeesCollapsedKey = "orderplannerpage_employeelistcollapsed";
constexpr int WorkingHoursBegin = 6;
constexpr int WorkingHoursEnd = 18;

} // namespace

// Builds the layout first, then the connections, and sets the scheduler's starting view last. No
// data is read here; that waits for the first navigation.
OrderSchedulerPage::OrderSchedulerPage()
    : Page("Planung"),
      m_listViewOrders(new ListView4Selection("listViewOrders")),
      m_listViewEmployee(new ListView4Selection("listViewEmployee")),
      m_schedule(new Scheduler("schedule")),
      m_dayView(ui::CheckBox("checkDayView", "Tagesansicht")),
      m_viewModel(std::make_unique<OrderSchedulerViewModel>()),
      m_pageOrders(new PageOrders(this, m_listViewOrders))
{
    m_listViewOrders->SetCaption("Aufträge");
    m_listViewOrders->SetMultiSelect(true);
    m_listViewOrders->SetButtonAddVisible(false);
    m_listViewEmployee->SetCaption("Mitarbeiter");
    m_listViewEmployee->SetButtonAddVisible(false);
    m_schedule->AddAction(m_dayView);
    QSplitter* lists =
        ui::Split(ui::Card(m_listViewOrders, 0), ui::Card(m_listViewEmployee, 0), ListView4Selection::NormalWidth);
    QSplitter* columns = ui::Split(lists, ui::Card(m_schedule, 0), 2 * ListView4Selection::NormalWidth);
    SetContent(columns);
    // A folded list gives its room to the scheduler.
    const auto fitColumns = [this, lists, columns] {
        // Measures a list by its folding state rather than by its present size, so the result does
        // not depend on how the splitter stood before.
        const auto widthOf = [](const ListView4Selection* list) {
            return list->HamburgerButtonChecked() ? ListView4Selection::CompactWidth + 2
                                                  : ListView4Selection::NormalWidth;
        };
        const int orders = widthOf(m_listViewOrders);
        const int employees = widthOf(m_listViewEmployee);
        const int both = orders + employees + lists->handleWidth();
        lists->setSizes({orders, employees});
        // The scheduler gets what the lists leave over. While the page is narrower than both
        // lists, say 300 against 400, the difference of -100 is raised to 0, since a splitter size
        // must not be negative.
        columns->setSizes({both, std::max(columns->width() - both, 0)});
    };
    connect(m_listViewOrders, &ListView4Selection::SetColumnWidth, this, fitColumns);
    connect(m_listViewEmployee, &ListView4Selection::SetColumnWidth, this, fitColumns);
    connect(m_listViewOrders, &ListView4Selection::QuerySubmitted, m_pageOrders, &PageOrders::Search);
    // The order list passes a filter id straight to the employee list, so what happens among the
    // orders can change which employees are shown and, through their data request, the scheduler's
    // rows.
    connect(m_listViewOrders, &ListView4Selection::CanSetDependingFilter, m_listViewEmployee,
            &ListView4Selection::SetFilterId);

    connect(m_listViewOrders, &ListView4Selection::DataRequested, this,
            &OrderSchedulerPage::listViewOrders_DataRequested);
    connect(m_listViewEmployee, &ListView4Selection::DataRequested, this,
            &OrderSchedulerPage::listViewEmployee_DataRequested);
    connect(m_listViewOrders, &ListView4Selection::ListViewItemRightClick, this, &OrderSchedulerPage::ShowContextMenu);
    connect(m_listViewOrders, &ListView4Selection::AddNewRecord, m_pageOrders, &PageOrders::NewOrder);
    connect(m_schedule, &Scheduler::VisibleDatesChanged, this, &OrderSchedulerPage::schedule_VisibleDatesChanged);
    connect(m_dayView, &QCheckBox::toggled, this,
            [this](bool day) { m_schedule->SetScheduleType(day ? ScheduleType::Day : ScheduleType::TimeLine); });

    // The check box reports changes only, so the starting view has to be set by hand. It matches
    // the unchecked state: time line, two days, from 6 to 18 o'clock.
    m_schedule->SetScheduleType(ScheduleType::TimeLine);
    m_schedule->SetDayCount(2);
    m_schedule->SetVisibleHours(WorkingHoursBegin, WorkingHoursEnd);
    m_schedule->SetAppointmentView(QColor(0x00, 0xFF, 0x00)); // lime
}

void OrderSchedulerPage::OnNavigatedTo(int)
{
    if (!m_loaded) {
        // Set before Load() runs, not after: Load() waits several times, and coming back to the
        // page meanwhile would otherwise start it again.
        m_loaded = true;
        Load();
    }
}

Handler OrderSchedulerPage::Load()
{
    co_await m_listViewOrders->InitializeWithDataObject<KorvaneOrders>("ORDERPAGE.LISTVIEW");
    co_await m_listViewEmployee->InitializeWithDataObject<KorvaneEmployee>("EMPLOYEEPAGE.LISTVIEW");
    // Without a stored value the list keeps its own default; reading a missing key would unfold it
    // by force.
    if (LocalSettings::Contains(OrdersCollapsedKey))
        m_listViewOrders->SetHamburgerButtonChecked(LocalSettings::Get(OrdersCollapsedKey).toBool());
    if (LocalSettings::Contains(EmployeesCollapsedKey))
        m_listViewEmployee->SetHamburgerButtonChecked(LocalSettings::Get(EmployeesCollapsedKey).toBool());
    const auto settings = co_await Table::Get<KorvaneSettings>(1);
    // A settings record with Id 0 counts as absent. The limit then stays at the default of 1000,
    // as it does for a stored limit of 0, and the button for new orders remains hidden.
    if (settings->Id != 0 && settings->MaxRecords != 0)
        m_maxRecords = settings->MaxRecords;
    m_listViewOrders->SetButtonAddVisible(settings->Id != 0 && settings->AllowNewOrderInPlanningMode);
    m_listViewOrders->SetCurrenFilterId(co_await ListSettings::GetListViewSetting(FormName));
    m_listViewEmployee->FillList();
}

// Counterpart of Load(): writes the same three values under the same keys. The employee list's
// filter is not kept.
Task<> OrderSchedulerPage::OnLeaving()
{
    LocalSettings::Set(OrdersCollapsedKey, m_listViewOrders->HamburgerButtonChecked());
    LocalSettings::Set(EmployeesCollapsedKey, m_listViewEmployee->HamburgerButtonChecked());
    co_await ListSettings::SaveListViewSetting(FormName, m_listViewOrders->CurrenFilterId());
}

Handler OrderSchedulerPage::listViewOrders_DataRequested(ListRequest request)
{
    // Reads at most about m_maxRecords orders and hands the cut-off on with the rows, so that
    // PageOrders knows the list may be incomplete.
    auto read = co_await lists::SelectLimited(KorvaneOrders::StaticInfo(), request.filter, m_maxRecords);
    m_pageOrders->SetLoaded(std::move(read.rows), read.cutAt);
}

Handler OrderSchedulerPage::listViewEmployee_DataRequested(ListRequest request)
{
    m_listViewOrders->setEnabled(false);
    m_listViewEmployee->setEnabled(false);
    // Both lists are locked while the employees load, so no second request starts from them in
    // between. The guard unlocks them on every way out, also when a read fails.
    const OnExit enabled(this, [this] {
        m_listViewOrders->setEnabled(true);
        m_listViewEmployee->setEnabled(true);
    });
    // The filter is applied by the database, the search text afterwards to the rows that were
    // read.
    const auto rows = SearchRecords(co_await Table::Select(KorvaneEmployee::StaticInfo(), request.filter),
                                    request.searchText, request.column);
    m_listViewEmployee->SetCollection(rows);
    m_employeeCollection.clear();
    // The cast needs no check because the rows were selected with KorvaneEmployee's own table
    // description.
    for (const TablePtr& row : rows)
        m_employeeCollection.push_back(std::static_pointer_cast<KorvaneEmployee>(row));
    // The sequence matters: the employees must be in the new model before its resources are read,
    // and the appointments come last because their query asks for exactly these employees.
    m_viewModel = std::make_unique<OrderSchedulerViewModel>();
    m_viewModel->SetEmployees(m_employeeCollection);
    m_schedule->SetResources(m_viewModel->Resources());
    co_await schedule_VisibleDatesChanged(m_schedule->Shown().FirstDay(), m_schedule->Shown().EndDay());
}

// Runs when the scheduler shows other days and also directly after the employees have changed. The
// upper bound is exclusive, the midnight after the last day shown.
Handler OrderSchedulerPage::schedule_VisibleDatesChanged(LocalTime from, LocalTime to)
{
    co_await m_appointmentLoad.Begin();
    co_await m_viewModel->AddOrderItems(from, to);
    m_schedule->SetAppointments(m_viewModel->Appointments());
}

Handler OrderSchedulerPage::ShowContextMenu(QPoint globalPosition, TablePtr record)
{
    // A right click that does not hit an order gives a null pointer here, and no menu appears.
    const auto order = std::dynamic_pointer_cast<KorvaneOrders>(record);
    if (!order)
        co_return;
    const std::vector<int> selected = m_listViewOrders->SelectedIds();
    // With several orders selected, only what works on all of them is offered.
    const bool several = selected.size() > 1;
    // The entries follow the stored order, which may have moved on since the list was read.
    if (!several && !co_await order->ReGet())
        co_return;
    // The planned items first, then the handlers that the planning pages share, then this page's own.
    // This page has no board to go to, so the answer to where an order is planned changes nothing.
    MenuEntries own{
        m_pageOrders->PlannedItemsEntry(order, several, "Geplante Einsätze", {}),
        {"menuShowChat", "Chat", "chat",
         [order] {
             // The menu's callback cannot wait, so the task is started on its own. The order is
             // captured by value, which keeps the record alive after this handler has ended.
             Detach(Navigator::Current().ShowChat(ChatTopic{"KorvaneOrders", order->Id, order->OrderNumberOrId()}));
         },
         !several},
        {"menuAutoPlan", "Mitarbeiter vorschlagen", "auto_fix_high", [this, order] { menuAutoPlan_Click(order); },
         !several && order->OrderState == OrderStateId::New && !m_employeeCollection.empty()},
        {"menuDrova58", "Touren optimieren", "route",
         [this, selected] { OrderRouteOptimization::ShowTours(this, selected, m_employeeCollection); },
         selected.size() > 1 && !m_employeeCollection.empty()}};
    // Takes the page's own entries apart by position: the first goes to the top, the shared ones
    // follow, the rest goes to the end. The planned items entry must therefore stay first in the
    // list above.
    MenuEntries entries{own.front()};
    std::ranges::move(m_pageOrders->OrderEntries(order, several), std::back_inserter(entries));
    entries.insert(entries.end(), own.begin() + 1, own.end());
    ui::ShowMenu(this, globalPosition, entries);
}

// Tries the order with each listed employee from tomorrow on and shows the outcomes in a flyout,
// shortest driving time first. Nothing is stored here; the panel is for comparing.
Handler OrderSchedulerPage::menuAutoPlan_Click(KorvaneOrdersPtr order)
{
    struct Suggestion
    {
        QString fullName;
        LocalTime start;
        double drivingTime = 0;
    };
    const WaitCursor waiting;
    std::vector<Suggestion> suggestions;
    const LocalTime tomorrow = LocalTime::Today().AddDays(1);
    for (const KorvaneEmployeePtr& employee : m_employeeCollection) {
        Planning planning;
        // Every employee gets a fresh copy, because the engine's answer, with employee, start and
        // driving time, is carried by the order itself.
        for (const KorvaneOrdersPtr& planned :
             co_await planning.CalculateSingleOrder(Copy(order), employee, tomorrow, false)) {
            suggestions.push_back({planned->Employee ? planned->Employee->FullName() : employee->FullName(),
                                   planned->RatingFirstQuarterDate, planned->TotalDrivingTime()});
        }
    }
    // Stable, so that suggestions with equal driving time keep the sequence of the employee list.
    std::ranges::stable_sort(suggestions, {}, &Suggestion::drivingTime);
    auto* list = new ValueTable<Suggestion>("suggestions");
    list->SetColumns({{"Mitarbeiter", &Suggestion::fullName, 170},
                      {"Beginn", [](const Suggestion& row) { return row.start.ToString(u"dd.MM.yy HH:mm"); }, 110},
                      {"Fahrzeit", [](const Suggestion& row) { return HoursAndMinutes(RoundToEven(row.drivingTime)); },
                       70, Qt::AlignRight}});
    list->SetEmptyText("person_off", "Kein Mitarbeiter hat Platz für den Auftrag");
    list->SetRows(std::move(suggestions));
    auto* panel = new PropertyFlyout(this, "Vorschläge für " + order->OrderNumberOrId());
    panel->SetContent(list, 0);
    panel->ShowWindow();
}

} // namespace korvane
