/*
 * Plans locked candidate orders over employees and shows the outcome as a board, a table and a
 * map. A filter panel starts a run: its orders are locked and listed as candidates, Calculate
 * hands them to the engine, and the placed ones move into the result while the rest stay
 * candidates. A new run puts both lists together again. Runs are coroutines, so the window keeps
 * taking clicks in between; Begin and End bracket a run and keep a second one out. Changes made
 * after a run mark the result as outdated.
 */
#include "features/planner/OrderAutoPlannerPageVer2.h"

#include "controls/editor/PropertyGrid.h"
#include "controls/list/ListSettings.h"
#include "controls/list/ListView4Selection.h"
#include "core/Format.h"
#include "core/Lang.h"
#include "core/LocalSettings.h"
#include "core/Log.h"
#include "core/Rounding.h"
#include "features/board/GantGrid.h"
#include "features/planner/AutoPlannerFilter.h"
#include "geo/GeoBounds.h"
#include "geo/Router.h"
#include "planning/operations/SavePlan.h"
#include "planning/operations/SimulationLocks.h"
#include "store/Generell.h"
#include "store/TimeParts.h"
#include "store/WriteError.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneQualification.h"
#include "store/tables/system/KorvaneSettings.h"
#include "ui/Buttons.h"
#include "ui/EmptyState.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/Mouse.h"
#include "ui/Notice.h"
#include "ui/PageHeader.h"
#include "ui/ProgressText.h"
#include "ui/PropertyFlyout.h"
#include "ui/StateOverlay.h"
#include "ui/map/MapView.h"
#include "ui/map/PushPinPlan.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include <ranges>

namespace korvane {
namespace {

const QString FormName = "korvaneManager.PlannerViews.OrderAutoPlannerPageVer2";
const QString ListCollapsedKey = "orderautoplannerpage_orderlistcollapsed";
const QString CompanyKey = "orderautoplannerpage_CompanyId";
const QString PeriodKey = "orderautoplannerpage_Period";
// Used when the company's own air speed is zero or negative.
constexpr double DefaultAirSpeed = 50.0;

// Colours for employees or tours, picked by position in their list through ColorOf.
const std::array<QColor, 8> EmployeeColors{
    theme::Accent, theme::Success,           QColor(0x8E, 0x44, 0xAD), theme::Warning, QColor(0x00, 0x83, 0x8F),
    theme::Danger, QColor(0x6D, 0x4C, 0x41), QColor(0x3F, 0x51, 0xB5)};

QColor ColorOf(size_t index)
{
    // Colours repeat after the eighth: index 9 gives 9 % 8 = 1, the same colour as index 1.
    return EmployeeColors[index % EmployeeColors.size()];
}

// Totals over a set of orders. The ratings are added up, not averaged, so whoever needs the
// average divides by count and has to rule out a count of zero first.
struct Sums
{
    double driving = 0;
    double working = 0;
    int overnight = 0;
    double rating = 0;
    int count = 0;
};

// An employeeId of 0 adds up all orders, including those without an employee. With another id,
// orders without an employee are skipped along with those of other employees.
Sums SumOf(const std::vector<KorvaneOrdersPtr>& orders, int employeeId = 0)
{
    Sums sums;
    for (const KorvaneOrdersPtr& order : orders) {
        if (employeeId != 0 && (!order->Employee || order->Employee->Id != employeeId))
            continue;
        sums.driving += order->TotalDrivingTime();
        sums.working += order->TimeNeeded;
        sums.overnight += order->OverNightStayCount;
        sums.rating += order->Rating();
        ++sums.count;
    }
    return sums;
}

// Compares ids and not pointers, so two objects that stand for the same order count as one.
bool Contains(const std::vector<KorvaneOrdersPtr>& orders, int id)
{
    return std::ranges::any_of(orders, [id](const KorvaneOrdersPtr& order) { return order->Id == id; });
}

} // namespace

// Splits minutes into days of 24 hours, hours and minutes: 3005 gives 3005 / 1440 = 2 days, 125 /
// 60 = 2 hours and 3005 % 60 = 5 minutes. Rounding comes before the split, so 59.7 becomes one
// full hour and never 60 minutes.
QString PlanningDuration(double minutes)
{
    const int total = RoundToEven(minutes);
    return QStringList{CountOf(total / 1440, Lang::GetString("day"), Lang::GetString("days")),
                       CountOf(total % 1440 / 60, Lang::GetString("hour"), Lang::GetString("hours")),
                       CountOf(total % 60, Lang::GetString("minute"), Lang::GetString("minutes"))}
        .join(u' ');
}

// Builds two filter panels, one for the flyout and one beside the result. m_runFilter starts on
// the flyout's panel and later follows whichever panel started a run, because a new run reads its
// period and rating factors from there.
OrderAutoPlannerPageVer2::OrderAutoPlannerPageVer2()
    : Page(Lang::GetString("autoplanung")),
      m_filterForm(new AutoPlannerFilter),
      m_filterFormOld(ui::Named("orderFilterFormOld", new AutoPlannerFilter)),
      m_runFilter(m_filterForm),
      m_listViewOrders(new ListView4Selection("listViewOrders")),
      m_resultList(new ValueTable<KorvaneOrdersPtr>("resultList")),
      m_board(ui::Named("board", new board::GantGrid)),
      m_map(ui::Named("map", new MapView)),
      m_tourCount(ui::Named("tourCount", new ProgressText)),
      m_progressBar(ui::Named("progressBar", new QProgressBar)),
      m_notice(ui::Named("notice", new Notice)),
      m_card(ui::Named("employeeFullName", ui::Caption())),
      m_btnFilter(ui::OnClick(ui::PrimaryButton("btnFilter", "Filter", "filter_alt"), this,
                              &OrderAutoPlannerPageVer2::ShowFilter)),
      m_btnFilterPanel(ui::Button("btnFilterPanel", "Filterleiste", "view_sidebar")),
      m_btnRefresh(ui::OnClick(ui::Button("btnRefresh", "Neu planen", "refresh"), this,
                               &OrderAutoPlannerPageVer2::btnRefresh_Click)),
      m_btnSave(
          ui::OnClick(ui::Button("btnSave", "Speichern", "save"), this, &OrderAutoPlannerPageVer2::btnSave_Click)),
      m_btnProperties(ui::OnClick(ui::Button("btnProperties", "Statistik", "query_stats"), this,
                                  &OrderAutoPlannerPageVer2::btnProperties_Click)),
      m_btnPlans(ui::OnClick(ui::Button("btnPlans", "Gespeicherte Pläne", "history"), this,
                             &OrderAutoPlannerPageVer2::ChooseStoredPlan)),
      m_btnLockOrder(ui::OnClick(ui::Button("btnLockOrder", "Aus der Planung nehmen", "block"), this,
                                 &OrderAutoPlannerPageVer2::plannedItem_LockClicked))
{
    // Due dates are the engine's own business here.
    for (AutoPlannerFilter* panel : {m_filterForm, m_filterFormOld}) {
        panel->SetSupressDueDate(true);
        // The panel is captured so that the handler knows which of the two filters to plan with.
        connect(panel, &AutoPlannerFilter::SetAutoPlannerData, this,
                [this, panel] { autoPlannerFilter_SetAutoPlannerData(panel); });
    }
    m_btnFilterPanel->setCheckable(true);
    m_btnFilterPanel->setToolTip("Den Filter neben dem Ergebnis zeigen");
    connect(m_btnFilterPanel, &QPushButton::toggled, this, &OrderAutoPlannerPageVer2::ShowFilterPanel);
    for (QWidget* action : {m_btnPlans, m_btnProperties, m_btnSave, m_btnRefresh, m_btnFilterPanel, m_btnFilter})
        Header()->AddAction(action);
    m_listViewOrders->SetCaption("Kandidaten");
    m_listViewOrders->SetButtonAddVisible(false);
    // Until the filter has chosen the candidates; their first list replaces it.
    m_listViewOrders->State()->SetEmptyText("filter_alt", "Noch keine Kandidaten",
                                            "Wählen Sie im Filter, was geplant werden soll.");
    m_listViewOrders->State()->SetEmpty(true);
    connect(m_listViewOrders, &ListView4Selection::DataRequested, this,
            &OrderAutoPlannerPageVer2::listViewOrders_DataRequested);
    SetContent(ui::Split(ui::Card(m_listViewOrders, 0), BuildResultView(), ListView4Selection::NormalWidth));
    // The list sits in a card and the card in the splitter, hence two steps up. The result gets
    // whatever the list leaves: at a splitter width of 1200 and a list width of 300 it gets 900.
    // Another wrapper around the list would make the cast fail, and the width would no longer
    // follow.
    connect(m_listViewOrders, &ListView4Selection::SetColumnWidth, this, [this](int width) {
        if (auto* splitter = qobject_cast<QSplitter*>(m_listViewOrders->parentWidget()->parentWidget()))
            splitter->setSizes({width, splitter->width() - width});
    });

    m_progressBar->setTextVisible(false);
    m_progressBar->hide();
    // The starting view; it holds until a result or a stored plan fits the map to its positions.
    m_map->SetZoomLevel(8.0);
    m_map->SetCenter({51.0, 10.3});
    // These have nothing to work on before the first run. End, ShowResult and ShowCard enable them
    // once there is something to plan again, store, count or take out.
    for (QPushButton* button : {m_btnRefresh, m_btnSave, m_btnProperties, m_btnLockOrder})
        button->setEnabled(false);
}

// Puts the board, the table and the map into tabs that show the same result. The table's current
// row is the one selection they share: the card and the lock button below the tabs follow it.
QWidget* OrderAutoPlannerPageVer2::BuildResultView()
{
    using Order = KorvaneOrdersPtr;
    m_resultList->SetColumns({
        {.title = "Auftrag",
         .text = [](const Order& order) { return order->OrderNumberOrId(); },
         .width = 110,
         .color = [](const Order& order) { return order->InvalidOrder ? theme::Danger : QColor(); },
         .toolTip =
             [](const Order& order) { return order->InvalidOrder ? QString("aus der Planung genommen") : QString(); }},
        {"Kunde", [](const Order& order) { return order->CustomerName; }, 170},
        {"Ort", [](const Order& order) { return order->CustomerCity; }, 120},
        {"Mitarbeiter", [](const Order& order) { return order->Employee ? order->Employee->FullName() : ""; }, 150},
        {"Beginn", [](const Order& order) { return FormatDateTime(order->PlanningStart); }, 135},
        {"Ende", [](const Order& order) { return FormatDateTime(order->PlanningEnd); }, 135},
        {"Fahrzeit", [](const Order& order) { return HoursAndMinutes(RoundToEven(order->TotalDrivingTime())); }, 70,
         Qt::AlignRight},
        {.title = "Hinweis",
         .text = [](const Order& order) { return order->InvalidOrder ? QString("aus der Planung genommen") : ""; }},
    });
    m_resultList->SetKey([](const Order& order) { return order->Id; });
    m_resultList->SetEmptyText("auto_mode", "Noch kein Ergebnis",
                               "Wählen Sie im Filter Aufträge und Mitarbeiter und starten Sie die Planung.");
    connect(m_resultList, &ValueTableBase::CurrentChanged, this, &OrderAutoPlannerPageVer2::ShowCard);
    auto* card = ui::Row{ui::Grow(m_card), m_btnLockOrder}.ToWidget();

    m_board->SetAutoPlannerMode(true);
    m_board->SetEmptyText("auto_mode", "Noch keine Planung",
                          "Wählen Sie im Filter Aufträge und Mitarbeiter und starten Sie die Planung.");
    // The board shows the result's orders over the employees' rows from the filter's start; a bar's click shows its
    // order's card, and a change on the board asks for a new run.
    connect(m_board, &board::GantGrid::GantItemClicked, this, [this](KorvaneOrdersPtr order, KorvaneOrderItemPtr) {
        // Selecting the row is enough to change the card, since the table's CurrentChanged signal
        // calls ShowCard.
        if (order)
            m_resultList->Select([id = order->Id](const KorvaneOrdersPtr& row) { return row->Id == id; });
    });
    connect(m_board, &board::GantGrid::ParentFormRefreshRequired, this, [this] { SetRefreshNeeded(true); });
    // ShowStoredPlan looks these tabs up by the name "flipView" to bring the map forward, so the
    // name has to match there.
    auto* tabs = ui::Tabs("flipView", {{"Plantafel", m_board}, {"Ergebnis", m_resultList}, {"Karte", m_map}});
    // ShowFilterPanel finds the panel by this name; with a different one the toggle button would
    // no longer show it.
    auto* filterPanel = ui::Named("filterPanel", ui::Card(m_filterFormOld));
    filterPanel->setFixedWidth(400);
    filterPanel->hide();
    return ui::Column{ui::Row{m_tourCount, ui::Grow(m_progressBar)}, m_notice,
                      ui::Grow(ui::Row{ui::Grow(ui::Card(tabs, 0)), filterPanel}), card}
        .ToWidget();
}

void OrderAutoPlannerPageVer2::OnNavigatedTo(int)
{
    if (!m_loaded) {
        // Set before Load starts, because Load suspends at its first await and the page could be
        // navigated to again before it has finished.
        m_loaded = true;
        Load();
    }
}

// Prepares the page once. The steps run in order inside one try block, so an error is logged and
// the steps after it are left out for this visit.
Handler OrderAutoPlannerPageVer2::Load()
{
    const WaitCursor waiting;
    try {
        co_await m_listViewOrders->InitializeWithDataObject<KorvaneOrders>("ORDERPAGE.LISTVIEW");
        if (LocalSettings::Contains(ListCollapsedKey))
            m_listViewOrders->SetHamburgerButtonChecked(LocalSettings::Get(ListCollapsedKey).toBool());
        co_await planning::NormaliseOrderColumns();
        // A save that the end of a client cut short still holds its orders; it is finished before they are freed.
        TellMended(co_await planning::MendInterruptedSaves());
        co_await planning::ReleaseSimulationLocks();
        // A stored index below 1 is ignored and the board keeps the period it has.
        if (LocalSettings::Contains(PeriodKey) && LocalSettings::Get(PeriodKey).toInt() >= 1)
            m_board->SetPeriodIndex(LocalSettings::Get(PeriodKey).toInt());
        const auto settings = co_await Table::Get<KorvaneSettings>(1);
        // An Id of 0 means that no settings row was found; the planning mode then keeps its
        // initial value.
        if (settings->Id != 0)
            m_newPlanningMode = settings->UseNewPlanning;
    } catch (const Error& error) {
        Log::LogError("OrderAutoPlannerPage Page_Loaded: " + MessageOf(error));
    }
}

Task<> OrderAutoPlannerPageVer2::OnLeaving()
{
    // Runs before the await, so the settings are written even if releasing the locks fails.
    SaveSettings();
    co_await planning::ReleaseSimulationLocks();
}

void OrderAutoPlannerPageVer2::SaveSettings()
{
    // Started without waiting for it, so the remaining settings are written at once.
    Detach(ListSettings::SaveListViewSetting(FormName, m_listViewOrders->CurrenFilterId()));
    // While the filter panel is shown, the list is collapsed because of the panel and not by the
    // user's choice. The state remembered before the panel opened is stored instead, or the list
    // would come up collapsed next time.
    LocalSettings::Set(ListCollapsedKey, m_btnFilterPanel->isChecked() ? m_listCollapsedBeforePanel
                                                                       : m_listViewOrders->HamburgerButtonChecked());
    LocalSettings::Set(PeriodKey, m_board->PeriodIndex());
    LocalSettings::Set(CompanyKey, m_filterForm->CompanyId());
}

// While groups of a stored plan are loaded, the user is asked about discarding that plan and the
// filter stays closed. If the flyout is already open, only the filter's contents are loaded again.
void OrderAutoPlannerPageVer2::ShowFilter()
{
    if (!m_totalGroupList.empty()) {
        AskToDiscardStoredPlan();
        return;
    }
    m_filterForm->SetNewPlanningMode(m_newPlanningMode);
    if (!m_flyout) {
        m_flyout = new PropertyFlyout(this, "Was soll geplant werden?");
        m_flyout->SetWidth(460);
        m_flyout->SetContent(m_filterForm);
        // Hidden when the panel before this one closed.
        m_filterForm->show();
        // The panel would delete the filter with itself, but the choices are to stay as the user left them.
        connect(m_flyout, &Layer::Closed, this, [this] {
            m_filterForm->hide();
            m_filterForm->setParent(this);
            // A null pointer also stands for "no flyout open", both in the test above and where a
            // run closes the flyout.
            m_flyout = nullptr;
        });
        m_flyout->ShowWindow();
    }
    m_filterForm->Load();
}

void OrderAutoPlannerPageVer2::ShowFilterPanel(bool show)
{
    m_filterFormOld->SetNewPlanningMode(m_newPlanningMode);
    if (QWidget* panel = findChild<QWidget*>("filterPanel"))
        panel->setVisible(show);
    // The filter takes the room of the candidate list while it is shown, so that the board keeps its commands.
    if (show) {
        // Has to be read before the next line collapses the list; otherwise closing the panel
        // could never expand it again.
        m_listCollapsedBeforePanel = m_listViewOrders->HamburgerButtonChecked();
        m_listViewOrders->SetHamburgerButtonChecked(true);
        m_filterFormOld->Load();
    } else {
        m_listViewOrders->SetHamburgerButtonChecked(m_listCollapsedBeforePanel);
    }
}

// Claims the page for one run and returns false if another one is going on. A caller that gets
// true has to make sure that End runs, or the page stays busy and its commands stay disabled.
bool OrderAutoPlannerPageVer2::Begin()
{
    if (m_busy)
        return false;
    m_busy = true;
    for (QPushButton* button : {m_btnFilter, m_btnRefresh, m_btnSave, m_btnPlans, m_btnLockOrder})
        button->setEnabled(false);
    return true;
}

// Gives the commands back according to what the run left behind: planning again needs an earlier
// filter, storing needs a result with something to save.
void OrderAutoPlannerPageVer2::End()
{
    // Has to come before ShowCard, which keeps the lock button disabled while the page is busy.
    m_busy = false;
    m_btnFilter->setEnabled(true);
    m_btnPlans->setEnabled(true);
    m_btnRefresh->setEnabled(m_orderFilter.has_value());
    m_btnSave->setEnabled(m_saveAllowed);
    m_progressBar->hide();
    m_tourCount->Clear();
    ShowCard();
}

// Starts a run from one of the filter panels: it locks the orders that match, lists them as
// candidates, takes over the panel's employees and calculates.
Handler OrderAutoPlannerPageVer2::autoPlannerFilter_SetAutoPlannerData(AutoPlannerFilter* panel)
{
    if (!Begin())
        co_return;
    // Set after Begin has succeeded, so a filter that is turned away cannot swap the panel under a
    // run that is still reading from it.
    m_runFilter = panel;
    // Calls End on every way out of the coroutine, including an exception from one of the awaits
    // below.
    const OnExit done(this, [this] { End(); });
    if (m_flyout)
        m_flyout->Close();
    const WaitCursor waiting;
    m_notice->Clear();
    const int companyId = m_runFilter->CompanyId();
    const auto company = co_await Table::Get<KorvaneCompany>(companyId);
    m_airSpeed = company->AirSpeed > 0 ? company->AirSpeed : DefaultAirSpeed;

    // A total of 0 gives the bar the range 0 to 0, which Qt draws as a busy indicator without a
    // percentage.
    ShowProgress("Aufträge werden für Sie gesperrt …", 0, 0);
    const FilterDef filter = m_runFilter->GetFilter();
    const auto orders = co_await planning::LockCandidates(filter);
    // From here on the page asks for the orders this user holds. The list reloads through this
    // filter, and its presence is also the sign that planning again is possible.
    m_orderFilter = planning::HeldByUser(filter);
    m_ordersCollection.assign(orders.begin(), orders.end());
    // A new filter starts afresh; orders taken out earlier are no longer left out by their id.
    m_takenOut.clear();
    ShowCandidates();
    m_employeesCollection = m_runFilter->GetEmployees();
    co_await Calculate();
}

Handler OrderAutoPlannerPageVer2::listViewOrders_DataRequested(ListRequest)
{
    // Before the first filter there is nothing to ask for, and the list keeps its opening hint.
    if (!m_orderFilter)
        co_return;
    const auto orders = co_await Table::Select<KorvaneOrders>(*m_orderFilter);
    // The placed orders are held too, but they belong to the result until the next run.
    m_ordersCollection.clear();
    // With 10 orders held and 7 of them in the result, the list shows the other 3.
    std::ranges::copy_if(orders, std::back_inserter(m_ordersCollection),
                         [this](const KorvaneOrdersPtr& order) { return !Contains(m_resultOrders, order->Id); });
    ShowCandidates();
}

void OrderAutoPlannerPageVer2::ShowCandidates()
{
    m_listViewOrders->SetCollection(m_ordersCollection);
    // The filter has chosen the candidates, and a run takes those that it placed into its result.
    if (m_resultOrders.empty())
        m_listViewOrders->State()->SetEmptyText(NothingFound::Icon, NothingFound::Text, NothingFound::Hint({}));
    else
        m_listViewOrders->State()->SetEmptyText("event_available", "Alle Kandidaten eingeplant",
                                                "Das Ergebnis zeigt, wo sie stehen.");
}

// Runs the engine over the current candidates and employees and replaces the result. Both callers
// have called Begin before and leave End to their OnExit.
Handler OrderAutoPlannerPageVer2::Calculate()
{
    // Withdrawn first, so that a run which fails halfway leaves saving disabled when End reads
    // this flag.
    m_saveAllowed = false;
    const WaitCursor waiting;
    const auto factors = m_runFilter->RatingFactors();
    const AutoPlanningSettings settings{m_runFilter->PlanningStart(),
                                        m_runFilter->PlanningEnd(),
                                        m_runFilter->UseZipArea(),
                                        m_runFilter->UseServiceRegionWithNoEmployeeAssignment(),
                                        {factors.driveTimeToHome, factors.minutesToFinishOfDay,
                                         factors.orderEndsInSameWeek, factors.drivingTime2TotalTime,
                                         factors.latestDate}};
    // The engine may still report when the page has been deleted. The pointer is null by then and
    // the report is dropped.
    const QPointer<OrderAutoPlannerPageVer2> page(this);
    const RunProgress progress = [page](const QString& step, int done, int total) {
        if (page)
            page->ShowProgress(step, done, total);
    };
    AutoPlanningResult result = co_await RunAutoPlanning(m_ordersCollection, m_employeesCollection, settings, progress);
    m_resultOrders = std::move(result.resultOrders);
    m_timeLines = std::move(result.timeLines);
    // Only the orders without a place remain candidates. Of 12 candidates with 9 placed, 3 stay
    // here and the 9 are found in m_resultOrders until btnRefresh_Click brings them back.
    m_ordersCollection = std::move(result.unplaced);
    ShowCandidates();
    // A run has been made, so an empty result is its outcome.
    m_resultList->SetEmptyText("event_busy", "Kein Auftrag eingeplant",
                               m_ordersCollection.empty() ? "Der Filter hat keine Kandidaten gewählt."
                                                          : "Die Planung hat keinen der Kandidaten untergebracht.");
    ShowProgress("Plantafel wird neu aufgebaut...", 0, 0);
    co_await ShowResult();
    // Comes after the board has been rebuilt, so a refresh request raised by the rebuilding itself
    // does not leave the button marked.
    SetRefreshNeeded(false);
    m_saveAllowed = !OrdersToSave().empty();
}

// Shows a step and its progress, leaving out redraws that would hardly be visible. With a total of
// 5000 a step is 5000 / 100 = 50: after 100 the next value drawn is 150. Below 200 every advance
// is drawn. A new step, a new total, a backward move or the final value is drawn at once.
void OrderAutoPlannerPageVer2::ShowProgress(const QString& step, int done, int total)
{
    const int range = std::max(total, 0);
    const int value = std::clamp(done, 0, range);
    // A save tells every order: within a step the bar moves in hundredths, and shows the end.
    const int advanced = value - m_progressBar->value();
    if (m_progressBar->isVisible() && step == m_tourCount->Step() && range == m_progressBar->maximum() &&
        value < range && advanced >= 0 && advanced < std::max(range / 100, 1))
        return;
    m_tourCount->Show(step, value, range);
    m_progressBar->setRange(0, range);
    m_progressBar->setValue(value);
    m_progressBar->show();
}

Handler OrderAutoPlannerPageVer2::ShowResult()
{
    m_resultList->SetRows(m_resultOrders);
    m_btnProperties->setEnabled(!m_resultOrders.empty());
    m_map->ClearPins();
    m_map->ClearRoutes();
    std::vector<Position> positions;
    for (const KorvaneOrdersPtr& order : m_resultOrders) {
        // Orders taken out of the planning get no pin but keep their row in the table.
        if (order->InvalidOrder)
            continue;
        const auto employee = std::ranges::find_if(m_employeesCollection, [&](const KorvaneEmployeePtr& candidate) {
            return order->Employee && candidate->Id == order->Employee->Id;
        });
        // The employee's position in the list decides the colour. An order without a match gets
        // the position after the last one: with 3 employees that is index 3, a colour none of them
        // has.
        AddOrderPin(order, ColorOf(size_t(employee - m_employeesCollection.begin())), positions);
    }
    if (!positions.empty())
        m_map->FitBounds(GeoBounds::Around(positions));
    m_board->SetEmployees(m_employeesCollection, false);
    m_board->SetPlanningOrders(m_resultOrders);
    m_board->SetTimeLines(m_timeLines);
    // Awaited, so the progress display stays up until the board has finished.
    co_await m_board->SetDate(m_runFilter->PlanningStart().Date());
}

void OrderAutoPlannerPageVer2::AddOrderPin(const KorvaneOrdersPtr& order, const QColor& color,
                                           std::vector<Position>& positions, const QString& prefix)
{
    // A coordinate of 0 counts as "no location". Neither a pin nor a position is added then, and
    // ShowStoredPlan relies on the unchanged positions to notice it.
    if (order->CustomerLat == 0 || order->CustomerLng == 0)
        return;
    const Position position{order->CustomerLat, order->CustomerLng};
    auto pin = std::make_shared<PushPinPlan>(
        color, position, order,
        prefix + QString("%1, %2").arg(order->OrderNumberOrId(), order->Employee ? order->Employee->FullName() : ""));
    pin->fill = color; // one colour for each employee
    m_map->AddPin(pin);
    positions.push_back(position);
}

// Draws each tour of a stored plan in its own colour, with pins for the stops and a line through
// them. Here the colour follows the tour's index and not the employee.
void OrderAutoPlannerPageVer2::ShowStoredPlan()
{
    std::vector<Position> positions;
    for (size_t index = 0; index < m_totalGroupList.size(); ++index) {
        const OrderGroup& group = m_totalGroupList[index];
        const QColor color = ColorOf(index);
        // The tour as the crow flies, from the employee's home through its stops.
        Route tour{.isEstimate = true};
        // Without a known home the line begins at the first stop that has a location.
        if (group.Employee && group.Employee->Lat != 0 && group.Employee->Lng != 0)
            tour.path.push_back({group.Employee->Lat, group.Employee->Lng});
        for (const KorvaneOrdersPtr& order : group.Orders) {
            const size_t before = positions.size();
            AddOrderPin(order, color, positions, QString("Tour %1: ").arg(group.TourNo));
            // The list has grown only if the order got a pin, so stops without a location are left
            // out of the line.
            if (positions.size() > before)
                tour.path.push_back(positions.back());
        }
        // A line needs two points; a lone home or a lone stop draws none.
        if (tour.path.size() > 1) {
            // Brings the home into the visible area. The stops are now listed twice, which does
            // not change the bounds around them.
            positions.insert(positions.end(), tour.path.begin(), tour.path.end());
            m_map->AddRoute(std::move(tour), color);
        }
    }
    if (!positions.empty()) {
        m_map->FitBounds(GeoBounds::Around(positions));
        if (auto* tabs = findChild<QTabWidget*>("flipView"))
            tabs->setCurrentWidget(m_map);
    }
}

// Describes the current row below the tabs and decides whether it can be taken out: not during a
// run, not without a row and not a second time.
Handler OrderAutoPlannerPageVer2::ShowCard()
{
    co_await m_cardLoad.Begin();
    const auto current = m_resultList->Current();
    m_btnLockOrder->setEnabled(!m_busy && current && !(*current)->InvalidOrder);
    if (!current) {
        m_card->setText(m_resultOrders.empty() ? QString() : "Wählen Sie einen Auftrag des Ergebnisses.");
        co_return;
    }
    // Its own pointer to the order, which stays valid across the await below even if the table
    // gets new rows.
    const KorvaneOrdersPtr order = *current;
    QString text;
    if (const KorvaneEmployeePtr& employee = order->Employee)
        text =
            QString("%1 %2, %3, %4").arg(employee->FirstName, employee->LastName, employee->City, employee->Address1);
    if (order->InvalidOrder)
        text = "Aus der Planung genommen · " + text;
    // Shown before the qualification is loaded, so the employee appears without waiting. If the id
    // leads to no qualification, this text stays.
    m_card->setText(text);
    if (order->QualificationId == 0) {
        m_card->setText(text + " · " + Lang::GetString("no_qualification"));
    } else if (const auto qualification = co_await Table::Get<KorvaneQualification>(order->QualificationId);
               qualification->Id != 0) {
        m_card->setText(text + " · " + qualification->Name);
    }
}

// Takes the current order out of the planning. The write comes first: if it fails, the user gets a
// notice and the result, the map and the save button stay as they were.
Handler OrderAutoPlannerPageVer2::plannedItem_LockClicked()
{
    const auto current = m_resultList->Current();
    if (!current || m_busy)
        co_return;
    const KorvaneOrdersPtr order = *current;
    try {
        co_await order->SaveValues({{&KorvaneOrders::InvalidOrder, true}});
    } catch (const WriteError& error) {
        m_notice->Show(QString("Der Auftrag %1 konnte nicht aus der Planung genommen werden: %2")
                           .arg(order->OrderNumberOrId(), MessageOf(error)));
        co_return;
    }
    // Remembered by id until the next filter run, so that planning again leaves the order out even
    // if the list has loaded a new object for it.
    m_takenOut.insert(order->Id);
    SetRefreshNeeded(true);
    // The result no longer matches what should be stored. The flag is cleared as well as the
    // button, because End sets the button from the flag.
    m_saveAllowed = false;
    m_btnSave->setEnabled(false);
    for (const MapPinPtr& pin : m_map->Pins() | std::views::reverse) {
        if (auto* plan = dynamic_cast<PushPinPlan*>(pin.get()); plan && plan->Order && plan->Order->Id == order->Id) {
            m_map->RemovePin(pin);
            // Leaves the loop right after the removal, since the pins being walked have just
            // changed.
            break;
        }
    }
    // The row stays in the result; its colour and note are read again from InvalidOrder.
    m_resultList->Refresh();
    ShowCard();
}

// Changes only the button's colour and hint. It neither starts a run nor enables the button.
void OrderAutoPlannerPageVer2::SetRefreshNeeded(bool needed)
{
    ui::SetTextColor(m_btnRefresh, needed ? theme::Danger : theme::Text);
    m_btnRefresh->setToolTip(needed ? "Das Ergebnis ist nicht mehr aktuell: bitte neu planen." : "Neu planen");
}

Handler OrderAutoPlannerPageVer2::btnRefresh_Click()
{
    // It plans again over the period that the filter shows, never over a date before the one typed there.
    if (!m_orderFilter || !ui::FinishTyped(m_runFilter, m_btnRefresh) || !m_runFilter->TakePeriod(m_btnRefresh) ||
        !Begin())
        co_return;
    const OnExit done(this, [this] { End(); });
    // Each order once, and not those taken out of the planning.
    for (const KorvaneOrdersPtr& order : m_resultOrders) {
        if (!Contains(m_ordersCollection, order->Id))
            m_ordersCollection.push_back(order);
    }
    // With 3 candidates left over, 9 placed orders and one of those taken out, 12 come together
    // above and 11 go into the new run.
    std::erase_if(m_ordersCollection, [this](const KorvaneOrdersPtr& order) {
        return order->InvalidOrder || m_takenOut.contains(order->Id);
    });
    co_await Calculate();
}

void OrderAutoPlannerPageVer2::btnProperties_Click()
{
    // Also keeps the average rating below from dividing by a count of zero.
    if (m_resultOrders.empty())
        return;
    auto* grid = new PropertyGrid;
    const Sums total = SumOf(m_resultOrders);
    grid->AddTitle(Lang::GetString("planning_prop_total"));
    grid->AddContent(Lang::GetString("planning_prop_drivingtime"), PlanningDuration(total.driving));
    grid->AddContent(Lang::GetString("planning_prop_workingtime"), PlanningDuration(total.working));
    grid->AddContent(Lang::GetString("planning_prop_overnightstays"), total.overnight);
    grid->AddContent(Lang::GetString("planning_prop_avgrating"), FormatNumber(total.rating / total.count, 2));
    // Employees without an order are listed too, with times of zero; their overnight stays appear
    // only when there are some.
    for (const KorvaneEmployeePtr& employee : m_employeesCollection) {
        const Sums sums = SumOf(m_resultOrders, employee->Id);
        grid->AddTitle(employee->FirstName + u' ' + employee->LastName);
        grid->AddContent(Lang::GetString("planning_prop_drivingtime"), PlanningDuration(sums.driving));
        grid->AddContent(Lang::GetString("planning_prop_workingtime"), PlanningDuration(sums.working));
        if (sums.overnight != 0)
            grid->AddContent(Lang::GetString("planning_prop_overnightstays"), sums.overnight);
    }
    grid->ShowInSidePanel(this, "Statistik");
}

} // namespace korvane
