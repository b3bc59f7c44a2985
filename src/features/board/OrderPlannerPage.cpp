/*
 * Connects an order list, an employee list and a planning board, and answers the lists when they
 * ask for data. LoadOrders hands its rows to PageOrders, which keeps them and fills the order
 * list, while LoadEmployees feeds the employee list and the board from one result. Selecting,
 * clicking or right-clicking an order leads to dialogs, menus or planning, and the board rows this
 * touches are reloaded afterwards. The Handler methods are coroutines, so the user interface stays
 * live at each await; where controls are disabled meanwhile, OnExit guards enable them again.
 */
#include "features/board/OrderPlannerPage.h"

#include "controls/editor/PropertyGrid.h"
#include "controls/list/ListOperations.h"
#include "controls/list/ListSettings.h"
#include "controls/list/ListView4Selection.h"
#include "controls/list/RecordSearch.h"
#include "core/LocalSettings.h"
#include "core/Log.h"
#include "features/board/BoardPrompts.h"
#include "features/board/GantGrid.h"
#include "features/board/OrderSuggestions.h"
#include "features/board/PageOrders.h"
#include "features/orders/RequestDialog.h"
#include "features/routing/OrderRouteOptimization.h"
#include "planning/operations/board/DropOrder.h"
#include "store/Generell.h"
#include "store/OrderStateId.h"
#include "store/TimeParts.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/system/KorvaneSettings.h"
#include "ui/Buttons.h"
#include "ui/EmptyState.h"
#include "ui/Icons.h"
#include "ui/Labels.h"
#include "ui/Layout.h"
#include "ui/Menus.h"
#include "ui/Message.h"
#include "ui/Mouse.h"
#include "ui/Navigator.h"
#include "ui/PageHeader.h"
#include "ui/PropertyFlyout.h"
#include "ui/ValueTable.h"

#include <QSplitter>
#include <QToolButton>

using namespace std::chrono_literals;

namespace korvane {

// Members are initialised in the order of their declaration, so m_orders exists when PageOrders
// receives it. The connections are made here, before Load makes the lists ask for data.
OrderPlannerPage::OrderPlannerPage()
    : Page("Plantafel"),
      m_orders(new ListView4Selection("listViewOrders")),
      m_employees(new ListView4Selection("listViewEmployee")),
      m_board(new board::GantGrid),
      m_timer(new QToolButton),
      m_pageOrders(new PageOrders(this, m_orders))
{
    setObjectName("OrderPlannerPage");
    m_orders->SetCaption("Aufträge");
    m_employees->SetCaption("Mitarbeiter");
    m_orders->SetCanDragItems(true);
    // Selecting several orders is what enables "Touren optimieren" in the order menu.
    m_orders->SetMultiSelect(true);
    m_orders->SetButtonAddVisible(false);
    m_employees->SetButtonAddVisible(false);

    m_timer->setObjectName("togglebuttonTimer");
    m_timer->setCheckable(true);
    m_timer->setIcon(ui::Icon("update"));
    m_timer->setText("Jede Minute neu laden");
    m_timer->setToolTip("Aufträge und Plantafel jede Minute neu laden");
    m_timer->setAccessibleName(m_timer->toolTip());
    m_timer->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Header()->AddAction(m_timer);

    auto* lists = ui::Split(ui::Card(m_orders, 0), ui::Card(m_employees, 0), 380, Qt::Vertical);
    QSplitter* columns = ui::Split(lists, ui::Card(m_board, 0), 330);
    SetContent(columns, 12);
    // Folded lists give their room to the board; one open list keeps the column wide.
    const auto fitColumn = [this, columns] {
        const bool folded = m_orders->HamburgerButtonChecked() && m_employees->HamburgerButtonChecked();
        // With one list open, a splitter 1200 wide is divided into 330 and 870. The maximum with 0
        // below covers a splitter narrower than the list column.
        const int width = folded ? ListView4Selection::CompactWidth + 2 : 330;
        columns->setSizes({width, std::max(columns->width() - width, 0)});
    };
    connect(m_orders, &ListView4Selection::SetColumnWidth, this, fitColumn);
    connect(m_employees, &ListView4Selection::SetColumnWidth, this, fitColumn);

    connect(m_orders, &ListView4Selection::DataRequested, this, &OrderPlannerPage::LoadOrders);
    // An order search filters the rows already loaded, without a new read. The employee list has
    // no such connection: LoadEmployees applies its search text.
    connect(m_orders, &ListView4Selection::QuerySubmitted, m_pageOrders, &PageOrders::Search);
    connect(m_orders, &ListView4Selection::AddNewRecord, m_pageOrders, &PageOrders::NewOrder);
    connect(m_pageOrders, &PageOrders::OrderFinished, m_board, &board::GantGrid::CreateGrid);
    connect(m_orders, &ListView4Selection::SelectionChanged, this, &OrderPlannerPage::OnOrderSelected);
    connect(m_employees, &ListView4Selection::SelectionChanged, m_board, &board::GantGrid::SetEmployeeLocation);
    // The order may be null, and a click on an order that is not a partner order does nothing
    // here.
    connect(m_board, &board::GantGrid::GantItemClicked, this, [this](KorvaneOrdersPtr order, KorvaneOrderItemPtr) {
        if (order && order->IsPartnerOrder)
            ShowPartnerRequest(order);
    });
    connect(m_orders, &ListView4Selection::CanSetDependingFilter, m_employees, &ListView4Selection::SetFilterId);
    connect(m_employees, &ListView4Selection::DataRequested, this, &OrderPlannerPage::LoadEmployees);
    connect(m_board, &board::GantGrid::RefreshStarted, this, [this] {
        m_orders->SetButtonRefreshEnabled(false);
        m_employees->SetButtonRefreshEnabled(false);
    });
    connect(m_board, &board::GantGrid::RefreshEnded, this, [this] {
        m_orders->SetButtonRefreshEnabled(true);
        m_employees->SetButtonRefreshEnabled(true);
    });
    connect(m_board, &board::GantGrid::HideListViews, this, [this](bool hide) {
        m_orders->SetHamburgerButtonChecked(hide);
        m_employees->SetHamburgerButtonChecked(hide);
    });
    connect(m_board, &board::GantGrid::RebuildLeftOrderList, m_orders, &ListView4Selection::Refresh);
    // A callback rather than a snapshot, because each load and each search replaces the shown
    // orders.
    m_board->SetLocalOrders([this] { return m_pageOrders->Shown(); });
    m_board->SetOrderActions(m_pageOrders);
    connect(m_orders, &ListView4Selection::ListViewItemRightClick, this, &OrderPlannerPage::OpenOrderMenu);
    // Qt emits clicked for the user's clicks but not for setChecked. Switching off needs no
    // handler, since RunTimer looks at the checked state itself.
    connect(m_timer, &QToolButton::clicked, this, [this](bool checked) {
        if (checked)
            RunTimer();
    });
}

OrderPlannerPage::~OrderPlannerPage() = default;

// Starts Load without waiting for it, so the page can be visible before its lists are filled. The
// record id is not used.
void OrderPlannerPage::OnNavigatedTo(int /*recordId*/)
{
    Load();
}

Handler OrderPlannerPage::Load()
{
    co_await m_orders->InitializeWithDataObject<KorvaneOrders>("ORDERPAGE.LISTVIEW");
    co_await m_employees->InitializeWithDataObject<KorvaneEmployee>("EMPLOYEEPAGE.LISTVIEW");

    // Without a stored value the list stays as it is, so a first visit does not force it open or
    // folded.
    if (LocalSettings::Contains(OrderListCollapsedKey))
        m_orders->SetHamburgerButtonChecked(LocalSettings::Get(OrderListCollapsedKey).toBool());
    if (LocalSettings::Contains(EmployeeListCollapsedKey))
        m_employees->SetHamburgerButtonChecked(LocalSettings::Get(EmployeeListCollapsedKey).toBool());
    if (LocalSettings::Contains(board::GantGrid::PeriodKey))
        m_board->SetPeriodIndex(LocalSettings::Get(board::GantGrid::PeriodKey).toInt());
    // Needs no Contains check: only a stored true changes anything.
    if (LocalSettings::Get(board::GantGrid::ShowNightKey).toBool())
        m_board->SetShowNightButton(true);

    const auto settings = co_await Table::Get<KorvaneSettings>(1);
    // A missing settings row (Id 0) or a limit of 0 keeps the current limit, 1000 at first. This
    // is settled before the saved order filter is set below, because LoadOrders reads
    // m_maxRecords.
    if (settings->Id != 0 && settings->MaxRecords != 0)
        m_maxRecords = settings->MaxRecords;
    m_orders->SetButtonAddVisible(settings->Id != 0 && settings->AllowNewOrderInPlanningMode);
    m_employees->FillList();
    m_orders->SetCurrenFilterId(co_await ListSettings::GetListViewSetting(FormName));
}

// Stores the fold states that Load restores. The board's period and night settings, which Load
// also reads, are not written here.
Task<> OrderPlannerPage::OnLeaving()
{
    LocalSettings::Set(OrderListCollapsedKey, m_orders->HamburgerButtonChecked());
    LocalSettings::Set(EmployeeListCollapsedKey, m_employees->HamburgerButtonChecked());
    co_return;
}

Handler OrderPlannerPage::LoadOrders(ListRequest request)
{
    // Load reads this filter back under the same FormName. The save is detached so that reading
    // the orders does not wait for it.
    Detach(ListSettings::SaveListViewSetting(FormName, m_orders->CurrenFilterId()));
    // The orders come sorted by the column searched in.
    auto read = co_await lists::SelectLimited(KorvaneOrders::StaticInfo(), request.filter, m_maxRecords,
                                              request.column.toUpper());
    // The request's search text is not used here: SetLoaded takes the search from the list as it
    // stands after the read and applies it to the new rows.
    m_pageOrders->SetLoaded(std::move(read.rows), read.cutAt);
}

const Records<KorvaneOrders>& OrderPlannerPage::OriginalCollection() const
{
    return m_pageOrders->Original();
}

Handler OrderPlannerPage::OnOrderSelected(int orderId)
{
    if (orderId <= 0)
        co_return;
    // The list's own record, read again, so that what the partner dialog stores shows in the list.
    const auto& listed = m_pageOrders->Original();
    // Looks through all loaded orders, not just those a search has left visible.
    const auto found =
        std::ranges::find_if(listed, [&](const KorvaneOrdersPtr& order) { return order->Id == orderId; });
    KorvaneOrdersPtr order = found != listed.end() ? *found : nullptr;
    // An order that is not in the list, or whose refresh fails, is fetched as a separate record;
    // Id 0 then means that there is none, and the selection is ignored.
    if (!order || !co_await order->ReGet())
        order = co_await Table::Get<KorvaneOrders>(orderId);
    if (order->Id == 0)
        co_return;
    // The dialog comes first, so the board locates the order as the dialog left it.
    if (order->IsPartnerOrder)
        co_await ShowPartnerRequest(order);
    co_await m_board->SetOrderLocation(order);
}

Handler OrderPlannerPage::ShowPartnerRequest(KorvaneOrdersPtr order)
{
    co_await (new RequestDialog(order))->ShowAsync();
    // Read only after the dialog has closed, because the dialog may have changed the record. With
    // no preferred employee there is no row to reload.
    if (order->PreferredEmployeeId != 0)
        co_await m_board->ReloadRows({order->PreferredEmployeeId});
}

Handler OrderPlannerPage::LoadEmployees(ListRequest request)
{
    SetListsEnabled(false);
    // Enables the lists on every way out, including the early return after a failed read.
    const OnExit enable(this, [this] { SetListsEnabled(true); });
    Records<KorvaneEmployee> employees;
    try {
        employees = co_await Table::Select<KorvaneEmployee>(request.filter);
    } catch (const std::exception& error) {
        // The list and the board keep what they showed.
        Log::LogError(error, "OrderPlannerPage listViewEmployee_DataRequested", {});
        co_return;
    }
    // The filter has already been applied by the read; the text search narrows its result in
    // memory.
    if (!request.searchText.isEmpty())
        employees = SearchRecords(employees, request.searchText, request.column);
    // Without rows the board says why, as the list beside it does.
    if (!request.searchText.isEmpty() || !request.filter.FilterItems.empty())
        m_board->SetEmptyText(NothingFound::Icon, "Kein Mitarbeiter gefunden", NothingFound::Hint(request.searchText));
    else
        m_board->SetEmptyText("group_off", "Keine Mitarbeiter", "Es ist noch kein Mitarbeiter angelegt.");
    // List and board get the same employees, so a search in the list also reduces the rows of the
    // board.
    m_employees->SetCollection(employees);
    m_board->SetEmployees({employees.begin(), employees.end()}, true);
}

Handler OrderPlannerPage::RunTimer()
{
    // Switching the button off and on again within a second finds the old loop still waiting. That
    // loop sees the button checked and carries on, so a second one must not start.
    if (m_timerRuns)
        co_return;
    m_timerRuns = true;
    // Runs whether the loop ends normally or through an exception, so the page cannot stay
    // disabled.
    const OnExit stopped(this, [this] {
        m_timerRuns = false;
        SetListsEnabled(true);
        m_board->setEnabled(true);
    });
    SetListsEnabled(false);
    m_board->setEnabled(false);
    while (m_timer->isChecked()) {
        // Waits in steps of one second, so switching off takes effect within about a second
        // instead of after the full minute.
        for (int second = 0; second < 60 && m_timer->isChecked(); ++second)
            co_await Delay(1s);
        if (!m_timer->isChecked())
            break;
        m_timer->setEnabled(false);
        // The guard belongs to the loop body: the button is locked during one reload and usable
        // again for the next wait.
        const OnExit enable(this, [this] { m_timer->setEnabled(true); });
        co_await m_orders->FillList();
        co_await m_board->CreateGrid();
    }
}

Handler OrderPlannerPage::OpenOrderMenu(QPoint globalPosition, TablePtr record)
{
    const auto order = std::dynamic_pointer_cast<KorvaneOrders>(record);
    if (!order)
        co_return;
    // With several orders selected, only what works on all of them is offered.
    const bool several = m_orders->SelectedIds().size() > 1;
    // A single order is read again first, because its state decides which entries are enabled; if
    // that fails, no menu opens. For several orders this read is skipped.
    if (!several && !co_await order->ReGet())
        co_return;
    const bool isNew = order->OrderState == OrderStateId::New;
    // The planned items first, then the handlers that the planning pages share, then this page's own.
    MenuEntries own{
        m_pageOrders->PlannedItemsEntry(order, several, "Auf der Plantafel zeigen",
                                        [this](LocalTime start) { return m_board->SetDate(start); }),
        {"menuShowChat", "Chat zum Auftrag", "chat",
         [order] { Detach(Navigator::Current().ShowChat(ChatTopic{"KorvaneOrders", order->Id, order->OrderNumber})); },
         !several},
        {"menuDrova58", "Touren optimieren", "route",
         [this] {
             if (!m_board->Employees().empty())
                 OrderRouteOptimization::ShowTours(this, m_orders->SelectedIds(), m_board->Employees());
         },
         several},
        {"menuAutoPlan", "Mitarbeiter vorschlagen", "person_search", [this, order] { Suggest(order); },
         !several && isNew}};
    // Puts the five shared entries between the first own entry and the other three, nine in all.
    // "Auf der Plantafel zeigen" needs an order that is no longer new, "Mitarbeiter vorschlagen" a
    // new one, so they are never enabled together.
    MenuEntries entries{own.front()};
    std::ranges::move(m_pageOrders->OrderEntries(order, several), std::back_inserter(entries));
    entries.insert(entries.end(), own.begin() + 1, own.end());
    ui::ShowMenu(this, globalPosition, entries);
}

Handler OrderPlannerPage::Suggest(KorvaneOrdersPtr order)
{
    std::vector<board::ResultOrder> rows;
    {
        // The inner scope ends the wait cursor before the message or the flyout appears.
        const WaitCursor waiting;
        rows = co_await board::SuggestEmployees(order, m_board->Employees());
    }
    if (rows.empty()) {
        co_await ui::Tell("Kein Mitarbeiter der Plantafel hat ab morgen Platz für den Auftrag " + order->OrderNumber +
                          ".");
        co_return;
    }
    using R = board::ResultOrder;
    auto* list = new ValueTable<R>(
        "Order2EmployeeSuggestion",
        {{"Mitarbeiter", [](const R& row) { return row.FullName; }},
         {"Beginn", [](const R& row) { return row.ShortDate(); }, 110},
         {"Fahrzeit", [](const R& row) { return HoursAndMinutes(int(row.TotalDrivingTime)); }, 70, Qt::AlignRight}});
    list->SetRows(rows);
    auto* flyout = new PropertyFlyout(this, "Vorschläge für " + order->OrderNumber);
    flyout->SetContent(ui::Column{ui::Paragraph("Doppelklick plant den Auftrag beim Mitarbeiter ein."), list});
    connect(list, &ValueTableBase::RowActivated, this, [this, list, flyout] {
        // A double-click without a current row does nothing and leaves the flyout open.
        if (const auto row = list->Current()) {
            flyout->Close();
            PlanSuggestion(*row);
        }
    });
    flyout->ShowWindow();
}

// Takes the row by value, so the coroutine keeps its own copy after the flyout that listed it has
// closed.
Handler OrderPlannerPage::PlanSuggestion(board::ResultOrder row)
{
    const WaitCursor waiting;
    // The row's own start: every row has its own copy of the order. A suggestion is for the whole order.
    planning::Drop drop{row.OrderId, row.Employee, row.StartDateTime};
    drop.whole = true;
    const planning::DropResult result = co_await planning::DropOrder(drop, board::BoardPrompts::Make());
    // If the drop was not carried out, list and board stay as they are. Otherwise the result names
    // the employees whose rows need reloading, which need not be just the suggested one.
    if (result.done) {
        m_orders->Refresh();
        co_await m_board->ReloadRows(result.employeeIds);
    }
}

void OrderPlannerPage::SetListsEnabled(bool enabled)
{
    m_orders->setEnabled(enabled);
    m_employees->setEnabled(enabled);
}

} // namespace korvane
