/*
 * Builds the planning board's toolbar, wires it to the painted view and loads what the view shows.
 * The toolbar sets the start date, the number of days and the toggles; CreateGrid turns these into
 * a time scale, loads the content for the employees and hands it to the view, while ReloadRows
 * swaps single rows into content already shown. Both are coroutines that can overlap, so they
 * share counters of running loads, generation numbers and a set of rows put off until a build
 * ends. The sources are loaded by the first build and have to be there before rows are read.
 */
#include "features/board/GantGrid.h"

#include "controls/pickers/FindTopOrders.h"
#include "core/Lang.h"
#include "core/LocalSettings.h"
#include "features/board/BoardFlyouts.h"
#include "features/board/BoardPrompts.h"
#include "features/board/BoardView.h"
#include "features/board/ItemMenu.h"
#include "features/board/SimulationViews.h"
#include "features/routing/EmployeeCalendarDialogSF.h"
#include "features/routing/MapDialog.h"
#include "planning/operations/board/ItemEnds.h"
#include "store/OrderStateId.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/BarLayout.h"
#include "ui/Buttons.h"
#include "ui/DateInput.h"
#include "ui/Inputs.h"
#include "ui/Layout.h"
#include "ui/Mouse.h"
#include "ui/PropertyFlyout.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QToolButton>

namespace korvane::board {
namespace {

// Runs parallel to GantGrid::PeriodDays: index 5 is "2 Wochen" and 14 days, index 7 is "1 Monat"
// and 28 days. The index is also what OnPeriodChosen stores in the settings, so a changed order
// would give stored choices another meaning.
const QStringList PeriodNames{"1 Tag",    "2 Tage",  "3 Tage",   "5 Tage",   "1 Woche", "2 Wochen",
                              "3 Wochen", "1 Monat", "2 Monate", "3 Monate", "4 Monate"};

// `name` becomes the object name, by which SetAutoPlannerMode looks up the buttons it hides; a
// button renamed here has to be renamed there as well.
QToolButton* Toggle(const QString& name, const QString& icon, const QString& toolTip)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setCheckable(true);
    button->setIcon(ui::Icon(icon));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    return button;
}

/// A few controls of the toolbar that stay side by side when the toolbar breaks into lines.
QWidget* Group(std::initializer_list<QWidget*> widgets)
{
    // The row layout makes the widgets children of the group. BuildMapPanel later adds a button
    // through the layout of the commands group, so a group must keep having one.
    auto* group = new QWidget;
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(theme::Gap / 2);
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    return group;
}

/// The toolbar's token that is dragged onto a row to enter an absence there.
class AbsenceToken : public QLabel
{
public:
    AbsenceToken()
    {
        setObjectName("viewOff");
        setPixmap(ui::Icon("event_busy", theme::Text).pixmap(theme::IconSize, theme::IconSize));
        setFixedHeight(theme::ControlHeight);
        setToolTip("Auf eine Zeile ziehen, um dort eine Abwesenheit einzutragen");
        setAccessibleName(toolTip());
        setCursor(Qt::OpenHandCursor);
        setContentsMargins(theme::Gap, 2, theme::Gap, 2);
        // Without this the label would not paint the Window colour set in its palette below.
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor(0xF5, 0xDE, 0xB3));
        setPalette(colours);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { m_press = event->position().toPoint(); }
    // Starts the drag once the left button is held and the pointer has left the press point by the
    // platform's drag distance, so a plain click drags nothing. With a distance of 10, a move by 6
    // and 3 pixels (9) is ignored and one by 6 and 4 (10) starts it.
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton) ||
            (event->position().toPoint() - m_press).manhattanLength() < QApplication::startDragDistance())
            return;
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        // The data only marks the kind of drag. The employee and the time come from the place of
        // the drop, through the view's AbsenceTokenDropped.
        data->setData(BoardView::AbsenceMimeType, "1");
        drag->setMimeData(data);
        drag->setPixmap(grab());
        drag->exec(Qt::CopyAction);
    }

private:
    // Where the button went down, in the label's coordinates; mouseMoveEvent measures from here.
    QPoint m_press;
};

} // namespace

GantGrid::GantGrid(QWidget* parent)
    : QWidget(parent),
      m_view(new BoardView),
      m_period(ui::ComboBox("comboPeriod", PeriodNames)),
      m_datePicker(ui::DateEdit("datepickerStartDate")),
      m_workingWeek(Toggle("workingweek", "work_outline", "Arbeitswoche: nur Montag bis Freitag, 04:00 bis 20:00")),
      m_refresh(ui::IconButton("refresh", "refresh", "Neu laden")),
      m_night(Toggle("toggleNight", "bedtime", "Nachtansicht merken; sie gilt beim nächsten Öffnen der Plantafel")),
      m_zipArea(Toggle("btnUseZipArea", "map", "Nur in den PLZ-Gebieten der Mitarbeiter planen")),
      m_showMap(Toggle("btnShowMap", "public", "Die Einsätze auf der Karte zeigen")),
      m_nearest(
          Toggle("btnFindNearesOrder", "near_me",
                 "Einsätze nach ihrer Entfernung vom Bezugsort färben; den Bezugsort geben Sie in der Karte ein")),
      m_prompts(BoardPrompts::Make())
{
    setObjectName("GantGrid");
    // Index 3 is five days, which agrees with the initial m_days. It is set before BuildToolbar
    // connects the combo box, so it neither stores a setting nor starts a build.
    m_period->setCurrentIndex(3);
    // Has to come before BuildMapPanel, which adds the distribution button to the m_commands group
    // created here.
    m_commandBar = BuildToolbar();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_commandBar);
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet({});
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, theme::Hairline);
    line->setPalette(palette);
    layout->addWidget(line);
    layout->addWidget(BuildMapPanel(), 1);
    RefreshStartDatePicker(m_startDate);

    connect(m_view, &BoardView::CaptionClicked, this, &GantGrid::OnCaptionClicked);
    connect(m_view, &BoardView::BarClicked, this, &GantGrid::OnBarClicked);
    connect(m_view, &BoardView::BarDragRefused, this, &GantGrid::TellWhyNotMoved);
    connect(m_view, &BoardView::SimulationClicked, this, [this](int employeeId, int orderId) {
        if (const RowData* row = m_view->RowOf(employeeId))
            for (const Bar& bar : row->bars)
                if (bar.kind == Bar::Kind::Simulation && bar.order && bar.order->Id == orderId) {
                    // A copy of the pointer, because a listener of the signal may rebuild the
                    // board and so replace the bar that the loop stands on. The return afterwards
                    // leaves both loops for the same reason.
                    const KorvaneOrdersPtr order = bar.order;
                    emit GantItemClicked(order, nullptr);
                    return ShowSimulationProperties(this, order);
                }
    });
    connect(m_view, &BoardView::ChatMarkerPressed, this, &GantGrid::ShowItemChat);
    connect(m_view, &BoardView::CalendarClicked, this, [this](int employeeId) {
        for (const auto& employee : m_employees)
            if (employee->Id == employeeId) {
                (new EmployeeCalendarDialogSF(*employee))->ShowWindow();
            }
    });
    connect(m_view, &BoardView::MapClicked, this, [this](int employeeId) {
        // An automatic run's board shows where the run has put the employee's orders.
        if (IsAutoPlannerMode())
            MapDialog::ShowPlannerRoute(this, employeeId, m_planningOrders, m_startDate.Date(), m_days);
        else
            MapDialog::ShowEmployeeRoute(this, employeeId, OrderInfos(), m_startDate.Date(), m_days);
    });
    connect(m_view, &BoardView::OrdersDropped, this, &GantGrid::DropOrders);
    connect(m_view, &BoardView::BarDropped, this, &GantGrid::MoveBar);
    // A click passes the id of the absence and an empty time; a dropped token, connected further
    // down, passes 0 as the id, since there is no absence yet, and the time of the drop.
    connect(m_view, &BoardView::AbsenceClicked, this,
            [this](int employeeId, int absenceId) { OpenAbsencePanel(absenceId, employeeId, {}); });
    connect(m_view, &BoardView::AbsenceDoubleClicked, this, &GantGrid::OpenAbsenceDialog);
    connect(m_view, &BoardView::RowMenuRequested, this, &GantGrid::ShowRowMenu);
    connect(m_view, &BoardView::BarMenuRequested, this, &GantGrid::ShowItemMenu);
    connect(m_view, &BoardView::AbsenceTokenDropped, this,
            [this](int employeeId, LocalTime time) { OpenAbsencePanel(0, employeeId, time); });
}

// Creates the commands and connects them. The map and distance toggles are only placed here;
// BuildMapPanel connects them, as they need the pages and the map.
QWidget* GantGrid::BuildToolbar()
{
    auto* today = ui::IconButton("moveToday", "today", "Heute");
    auto* previous = ui::IconButton("movePrevious", "first_page", "Einen Zeitraum zurück");
    auto* back = ui::IconButton("moveBack", "chevron_left", "Einen Tag zurück");
    auto* forward = ui::IconButton("moveForward", "chevron_right", "Einen Tag vor");
    auto* next = ui::IconButton("moveNext", "last_page", "Einen Zeitraum vor");
    m_datePicker->setToolTip("Erster Tag");
    m_period->setToolTip("Zeitraum");
    m_period->setAccessibleName("Zeitraum");

    ui::OnClick(today, this, [this] {
        m_startDate = LocalTime::Now();
        RefreshStartDatePicker(m_startDate);
        CreateGrid();
    });
    // The combo box gives -1 while nothing is chosen. The lower bound keeps the array access valid
    // in that case, and Move then returns without doing anything.
    ui::OnClick(previous, this, [this] { Move(-PeriodDays[std::max(m_period->currentIndex(), 0)]); });
    ui::OnClick(next, this, [this] { Move(PeriodDays[std::max(m_period->currentIndex(), 0)]); });
    ui::OnClick(back, this, [this] { MoveOneDay(-1); });
    ui::OnClick(forward, this, [this] { MoveOneDay(1); });
    ui::OnClick(m_refresh, this, &GantGrid::Refresh);
    // Listens to clicked rather than toggled, so that SetShowNightButton can check the button from
    // code without starting a build.
    connect(m_workingWeek, &QToolButton::clicked, this, [this] { OnDisplayToggled(m_workingWeek); });
    connect(m_datePicker, &DateInput::DateChanged, this, &GantGrid::OnDatePicked);
    connect(m_period, &QComboBox::currentIndexChanged, this, &GantGrid::OnPeriodChosen);

    // They keep the room their texts need.
    const QFontMetrics metrics(m_period->font());
    // The widths are measured from sample texts in the current font, with extra room for the frame
    // and the arrow or button.
    m_period->setMinimumWidth(metrics.horizontalAdvance("4 Monate") + 48);
    m_datePicker->setMinimumWidth(metrics.horizontalAdvance("28.12.2026") + 56);
    for (QWidget* widget : std::initializer_list<QWidget*>{today, m_datePicker, m_period, m_workingWeek})
        widget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    auto* send = ui::IconButton(
        "send", "send", "Die markierten Einsätze oder einen gespeicherten Planungslauf an die Geräte freigeben");
    auto* redo = ui::IconButton("redo", "undo", "Einen gespeicherten Planungslauf zurücknehmen");
    ui::OnClick(send, this, &GantGrid::SendAllMarkedItems);
    ui::OnClick(redo, this, &GantGrid::Redo);
    auto* search = ui::IconButton("btnSearch", "search", "Auftrag suchen");
    auto* filter = ui::IconButton("btnFilterOrders", "filter_alt", "Einsätze nach Merkmalen auswählen");
    auto* old = ui::IconButton("btnOldOrders", "history", "Offene Einsätze aus der Vergangenheit");
    ui::OnClick(search, this, [] { (new FindTopOrders)->ShowWindow(); });
    ui::OnClick(filter, this, &GantGrid::ShowPropertyFilter);
    ui::OnClick(old, this, &GantGrid::ShowOldOrders);
    connect(m_night, &QToolButton::clicked, this, [this] { OnDisplayToggled(m_night); });
    // Listens to toggled, unlike the display toggles, so that the company's default set by
    // EnsureSources also reaches the planning options.
    connect(m_zipArea, &QToolButton::toggled, this, [this](bool on) { m_options.UseZipArea = on; });
    m_commands = Group({search, filter, old, send, redo, m_refresh});

    // The controls of the display at the left and the commands at the right; where the board is too narrow, the
    // commands go below, and then the groups break into further lines.
    auto* bar = new QWidget;
    bar->setObjectName("commandBar");
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* layout = new BarLayout(bar);
    layout->setContentsMargins(theme::Padding, theme::Gap, theme::Padding, theme::Gap);
    layout->setSpacing(theme::Gap + theme::Gap / 2);
    layout->SetLineSpacing(theme::Gap);
    // The casts give the braced list a single element type; without them the type could not be
    // deduced from the mix of pointers.
    for (QWidget* group :
         {Group({today, previous, back, m_datePicker, forward, next}), static_cast<QWidget*>(m_period),
          Group({m_workingWeek, m_night, m_zipArea, m_nearest, m_showMap}), static_cast<QWidget*>(new AbsenceToken)})
        layout->AddLeading(group);
    layout->AddTrailing(m_commands);
    return bar;
}

// The scale that the toolbar asks for now. It can be ahead of the one on display while a build is
// loading, which is why ReloadRows takes the view's scale instead.
TimeScale GantGrid::Scale() const
{
    return TimeScale(m_startDate, m_days, !ShowsWorkingWeek());
}

bool GantGrid::ShowsWorkingWeek() const
{
    return m_workingWeek->isChecked();
}

void GantGrid::SetEmployees(std::vector<KorvaneEmployeePtr> employees, bool create)
{
    m_employees = std::move(employees);
    m_view->ShowEmptyState(m_employees.empty());
    // The rows shown stay until the build replaces them, so that a new list does not flicker.
    if (create && !m_employees.empty())
        CreateGrid();
    else
        m_view->Clear();
}

void GantGrid::SetEmptyText(const QString& icon, const QString& text, const QString& hint)
{
    m_view->SetEmptyState(icon, text, hint);
    m_view->ShowEmptyState(m_employees.empty());
}

// The picker is updated without its signal, so the one build is the one awaited here.
Handler GantGrid::SetDate(LocalTime date)
{
    m_startDate = date;
    RefreshStartDatePicker(date);
    co_await CreateGrid();
}

// -1 when no period is chosen.
int GantGrid::PeriodIndex() const
{
    return m_period->currentIndex();
}

// Restores a choice without storing it or building: the signal is blocked, so m_days has to be set
// here instead of in OnPeriodChosen. An index outside the list is ignored. The new period shows at
// the next build.
void GantGrid::SetPeriodIndex(int index)
{
    if (index >= 0 && index < m_period->count()) {
        const QSignalBlocker blocker(m_period);
        m_period->setCurrentIndex(index);
        m_days = PeriodDays[index];
    }
}

void GantGrid::SetShowNightButton(bool value)
{
    m_workingWeek->setChecked(value);
}

// Does not build by itself; the orders are read through CurrentSources at the next build or row
// load.
void GantGrid::SetPlanningOrders(std::vector<KorvaneOrdersPtr> orders)
{
    m_planningOrders = std::move(orders);
}

// Refers into the view's content, which builds and row loads change; do not keep the reference
// across either.
const std::vector<OrderInfo>& GantGrid::OrderInfos() const
{
    return m_view->Content().infos;
}

// Bars in other states are left out even when they are selected. A bar that is both marked and
// selected gives its item once.
std::vector<KorvaneOrderItemPtr> GantGrid::SelectedOrderItems() const
{
    std::vector<KorvaneOrderItemPtr> items;
    for (const RowData& row : m_view->Content().rows)
        for (const Bar& bar : row.bars)
            if (bar.item && (bar.marked || bar.selected) &&
                (bar.item->OrderState == OrderStateId::Planned || bar.item->OrderState == OrderStateId::SplitOrder))
                items.push_back(bar.item);
    return items;
}

// Loads the sources once and keeps them for the life of the board. The company's setting for the
// zip areas is therefore applied only at the first load, and what the dispatcher toggles later
// survives further builds.
Handler GantGrid::EnsureSources()
{
    if (m_sources)
        co_return;
    m_sources = co_await BoardSources::Load();
    if (m_sources->company)
        m_zipArea->setChecked(m_sources->company->UseZipArea);
}

Handler GantGrid::ShowPropertyFilter()
{
    auto* panel = new PropFilterPanel;
    co_await panel->Initialize();
    auto* flyout = new PropertyFlyout(this, "Nach Merkmalen auswählen");
    flyout->SetContent(panel);
    connect(panel, &PropFilterPanel::SetPropertyFilter, this, [this, flyout](std::array<bool, 10> wanted) {
        SelectByFlags(wanted);
        flyout->Close();
    });
    flyout->ShowWindow();
}

// Selects the bars whose order has every wanted property; properties not wanted do not matter.
// With the first and third wanted, an order that has only the first is deselected at k = 2. With
// none wanted, every bar with an order is selected. Bars without an order keep their selection.
void GantGrid::SelectByFlags(std::array<bool, 10> wanted)
{
    for (RowData& row : m_view->Content().rows)
        for (Bar& bar : row.bars) {
            if (!bar.order)
                continue;
            const KorvaneOrders& order = *bar.order;
            const std::array<bool, 10> flags{order.BoolProperty1, order.BoolProperty2, order.BoolProperty3,
                                             order.BoolProperty4, order.BoolProperty5, order.BoolProperty6,
                                             order.BoolProperty7, order.BoolProperty8, order.BoolProperty9,
                                             order.BoolProperty10};
            // Starts from true, so an earlier selection of this bar is replaced and not added to.
            bar.selected = true;
            for (size_t k = 0; k < flags.size(); ++k)
                bar.selected = bar.selected && (!wanted[k] || flags[k]);
        }
    m_view->repaintRows();
}

// Lists only orders for the employees now on the board. Choosing a date there moves the board to
// it through SetDate.
Handler GantGrid::ShowOldOrders()
{
    std::vector<int> ids;
    for (const auto& employee : m_employees)
        ids.push_back(employee->Id);
    auto* list = new OldOrderList;
    co_await list->InitializeList(ids);
    auto* flyout = new PropertyFlyout(this, "Offene Einsätze der Vergangenheit");
    flyout->SetContent(list);
    connect(list, &OldOrderList::GotoDate, this, [this](LocalTime date) { SetDate(date); });
    flyout->ShowWindow();
}

Handler GantGrid::CreateGrid()
{
    // Makes this the latest build, so that an older one still waiting for its data does not put
    // its content over the newer one.
    co_await m_build.Begin();
    if (m_employees.empty())
        co_return;
    ++m_loading;
    // Runs however the coroutine ends, so the counter and the toolbar do not stay in the loading
    // state when a load fails.
    const OnExit done(this, [this] {
        --m_loading;
        m_commandBar->setEnabled(true);
    });
    m_commandBar->setEnabled(false);
    emit RefreshStarted();
    // Row loads that are still running would fill rows of the board that is being replaced.
    ++m_buildGeneration;
    // Rows put off earlier are read by this build anyway. Those added from here on may have
    // changed after the build read them, and are loaded again at the end.
    m_pendingRows.clear();
    co_await EnsureSources();
    // Only after EnsureSources, since CurrentSources dereferences m_sources.
    const BoardSources sources = CurrentSources();
    const TimeScale scale = Scale();
    BoardContent content = co_await BoardContent::Load(m_employees, scale, sources);
    // Taken out first, because the content is moved into the view on the next line.
    auto ends = std::move(content.endCorrections);
    m_view->SetContent(scale, std::move(content));
    // Storing the corrected ends is not awaited, so the board counts as refreshed without waiting
    // for it.
    if (!ends.empty())
        Detach(planning::StoreCorrectedEnds(std::move(ends)));
    emit RefreshEnded();
    std::set<int> pending = std::exchange(m_pendingRows, {});
    // Queued, because `done` lowers m_loading only when this coroutine ends. Called directly,
    // ReloadRows would still see a running build and put the same rows off again.
    if (!pending.empty())
        QMetaObject::invokeMethod(this, [this, pending] { ReloadRows(pending); }, Qt::QueuedConnection);
}

Handler GantGrid::Refresh()
{
    // Lives in the coroutine's frame, so the wait cursor stays until the awaited build has ended.
    const WaitCursor waiting;
    co_await CreateGrid();
}

// Loads the given employees' rows and replaces just these in the view. Two checks after the load
// decide what is still valid: the build generation for the whole result, and the row generation
// for each row. Ids that are not on the board are ignored.
Handler GantGrid::ReloadRows(std::set<int> employeeIds)
{
    // m_loading counts builds and row loads, m_rowLoading only row loads, so a larger m_loading
    // means a build is running: one build and two row loads give 3 against 2. Row loads alone do
    // not hold each other up.
    if (m_loading > m_rowLoading || !m_sources) {
        // A build is running; it may have read these rows before the change. Load them once it has ended.
        m_pendingRows.insert(employeeIds.begin(), employeeIds.end());
        co_return;
    }
    std::vector<KorvaneEmployeePtr> employees;
    std::vector<std::pair<int, unsigned>> generations;
    for (const auto& employee : m_employees)
        if (employeeIds.contains(employee->Id)) {
            employees.push_back(employee);
            // Each load takes the next number for its row. If two loads of employee 7 take 1 and
            // 2, the first finds 2 on its return and drops its row, whichever of them finishes
            // first.
            generations.emplace_back(employee->Id, ++m_rowGenerations[employee->Id]);
        }
    if (employees.empty())
        co_return;
    const unsigned build = m_buildGeneration;
    ++m_loading;
    ++m_rowLoading;
    const OnExit done(this, [this] {
        --m_loading;
        --m_rowLoading;
    });
    const BoardSources sources = CurrentSources();
    const TimeScale scale = m_view->Scale();
    BoardContent content = co_await BoardContent::Load(employees, scale, sources);
    // A full build has started meanwhile and will replace all rows. This result, possibly on
    // another scale, is dropped along with its end corrections.
    if (build != m_buildGeneration)
        co_return;

    // A newer load of the same row wins.
    std::set<int> replaced;
    std::vector<RowData> fresh;
    for (size_t index = 0; index < content.rows.size(); ++index) {
        // Rows are matched to employees by position, so this relies on the load returning them in
        // the order of `employees`.
        const auto& [id, generation] = generations[index];
        if (m_rowGenerations.value(id) == generation) {
            replaced.insert(id);
            fresh.push_back(std::move(content.rows[index]));
        }
    }
    auto& infos = m_view->Content().infos;
    // The old entries of the replaced employees go before the new ones are added; otherwise their
    // orders would be listed twice. Entries of rows that lost to a newer load stay untouched on
    // both sides.
    std::erase_if(infos, [&](const OrderInfo& info) { return replaced.contains(info.EmployeeId); });
    for (OrderInfo& info : content.infos)
        if (replaced.contains(info.EmployeeId))
            infos.push_back(std::move(info));
    m_view->ReplaceRows(std::move(fresh));
    if (!content.endCorrections.empty())
        Detach(planning::StoreCorrectedEnds(std::move(content.endCorrections)));
}

// Shows the date without DateChanged, so setting it from code does not enter OnDatePicked. Callers
// start the build themselves where one is needed.
void GantGrid::RefreshStartDatePicker(LocalTime date)
{
    const QSignalBlocker blocker(m_datePicker);
    m_datePicker->SetDate(date.ToQDate());
}

void GantGrid::Move(int days)
{
    if (m_period->currentIndex() < 0)
        return;
    m_startDate = m_startDate.AddDays(days);
    RefreshStartDatePicker(m_startDate);
    CreateGrid();
}

// In the working week the weekend is skipped: back from Monday goes three days to Friday, forward
// from Friday three days to Monday. Otherwise the step is a single day.
void GantGrid::MoveOneDay(int direction)
{
    const bool workingWeek = ShowsWorkingWeek();
    const auto day = m_startDate.DayOfWeek();
    int step = direction;
    if (workingWeek && direction < 0 && day == Qt::Monday)
        step = -3;
    if (workingWeek && direction > 0 && day == Qt::Friday)
        step = 3;
    m_startDate = m_startDate.AddDays(step);
    RefreshStartDatePicker(m_startDate);
    CreateGrid();
}

// Runs for a choice in the combo box. The index is -1 when the box loses its selection; then the
// stored period and m_days stay as they are.
Handler GantGrid::OnPeriodChosen(int index)
{
    if (index < 0)
        co_return;
    LocalSettings::Set(PeriodKey, index);
    m_days = PeriodDays[index];
    const WaitCursor waiting;
    co_await CreateGrid();
}

Handler GantGrid::OnDisplayToggled(QToolButton* toggle)
{
    toggle->setEnabled(false);
    m_refresh->setEnabled(false);
    // Both buttons come back however the rebuild ends; until then a second click cannot start
    // another one.
    const OnExit enable(this, [this, toggle] {
        toggle->setEnabled(true);
        m_refresh->setEnabled(true);
    });
    const WaitCursor waiting;
    LocalSettings::Set(ShowNightKey, toggle->isChecked());
    co_await CreateGrid();
}

Handler GantGrid::OnDatePicked()
{
    const LocalTime date(m_datePicker->Date());
    // The same day again needs no build. Only the dates are compared, as m_startDate may carry a
    // time of day, for example after "Heute".
    if (date == m_startDate.Date())
        co_return;
    m_startDate = date;
    co_await CreateGrid();
}

} // namespace korvane::board
