/*
 * Drives the planning board and its order wizard as a user would, and uses the store to find out
 * where to act. Steps that need a bar first wait for the board to finish loading, then take rows
 * and rectangles from the view and click or drop at points computed from them. The bar finder
 * looks at what is on screen before it asks the store and moves the board. Rectangles hold only
 * until the board scrolls or rebuilds, so they are read just before use.
 */
#include "support/DispatcherSteps.h"

#include "features/board/Bar.h"
#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "features/board/OrderPlannerPage.h"
#include "store/OrderStateId.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneCalendarEntry.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/StoreTest.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include <map>

namespace korvane {

LocalTime NextWorkday(LocalTime after)
{
    // Holidays of all stored calendars are pooled, so a day that is free in just one of them is
    // skipped too.
    std::set<LocalTime> holidays;
    for (const KorvaneCalendarEntryPtr& entry : StoreTest::All<KorvaneCalendarEntry>())
        holidays.insert(entry->CalendarDate.Date());
    // The search starts on the day after, so `after` itself is never returned. From a Friday it
    // tries Saturday and Sunday, then returns Monday, or Tuesday if Monday is a holiday.
    LocalTime day = after.Date().AddDays(1);
    while (day.IsWeekend() || holidays.contains(day))
        day = day.AddDays(1);
    return day;
}

void ClearTheNextWorkday()
{
    using Item = KorvaneOrderItem;
    const LocalTime day = NextWorkday();
    // The range is half open: an item that starts at midnight of the following day stays, and so
    // does one that began earlier and reaches into this day.
    for (const KorvaneOrderItemPtr& item :
         StoreTest::All<Item>(Where(&Item::StartDateTime, ">=", day).And(&Item::StartDateTime, "<", day.AddDays(1))))
        ASSERT_TRUE(Await(item->Delete()));
}

void WalkTheWizardToTheOrder(const KorvaneCustomerPtr& customer)
{
    Click("listViewOrders/btnAdd");
    Type("TextBoxCustomerSearch", customer->Name);
    Click("btnSearchCustomer");
    ClickRow("ListViewCustomer", customer->Name);
    Click("BtnNext");
    Click("BtnNext");
}

OrderPlannerPage* OpenBoard(ClientWindow& client)
{
    auto* page = dynamic_cast<OrderPlannerPage*>(client.Open("OrderPlannerPage"));
    EXPECT_NE(page, nullptr);
    if (!page)
        return nullptr;
    board::GantGrid* board = page->Board();
    // Both conditions are needed: a board that is not loading may have no rows yet, and rows may
    // be shown while a load is still running.
    EXPECT_TRUE(Eventually([&] { return !board->View()->Content().rows.empty() && !board->IsLoading(); }));
    return page;
}

namespace {

ShownBar BarInSight(const board::BoardView* view, int orderState, const BarFits& fits, int itemId = 0)
{
    for (const board::RowData& row : view->Content().rows) {
        for (const board::Bar& bar : row.bars) {
            // Bars without an item or order are passed over before either is dereferenced. An
            // `itemId` of 0 accepts any item, and an empty `fits` accepts any bar.
            if (!bar.item || !bar.order || bar.order->OrderState != orderState || (itemId && bar.item->Id != itemId) ||
                (fits && !fits(*bar.item, *bar.order)))
                continue;
            const QRect rect = view->BarRect(row.employee->Id, bar.item->Id);
            // The centre decides, as that is where a click would go; a bar with just an edge in
            // the viewport does not count.
            if (view->viewport()->rect().contains(rect.center()))
                return {bar.item, bar.order, rect};
        }
    }
    return {};
}

} // namespace

ShownBar ShowABarOf(board::GantGrid* board, int orderState, const BarFits& fits)
{
    board::BoardView* view = board->View();
    if (ShownBar shown = BarInSight(view, orderState, fits); shown.item)
        return shown;

    // Only employees with a row on the board are of use, since an item of anyone else has no bar
    // to scroll to.
    std::vector<int> employeeIds;
    for (const board::RowData& row : view->Content().rows)
        employeeIds.push_back(row.employee->Id);
    // Keyed by Id so that `fits` can be given the order that belongs to each item.
    std::map<int, KorvaneOrdersPtr> orders;
    std::vector<int> orderIds;
    for (const KorvaneOrdersPtr& order : StoreTest::All<KorvaneOrders>(Where(&KorvaneOrders::OrderState, orderState))) {
        orders[order->Id] = order;
        orderIds.push_back(order->Id);
    }
    if (orderIds.empty())
        return {};
    using I = KorvaneOrderItem;
    // Sorted by start, so the front item is the earliest one left after `fits` has removed the
    // others.
    auto items = StoreTest::All<I>(WhereIn(&I::OrderId, orderIds).AndIn(&I::EmployeeId, employeeIds), "StartDateTime");
    if (fits)
        std::erase_if(items, [&](const KorvaneOrderItemPtr& item) { return !fits(*item, *orders.at(item->OrderId)); });
    if (items.empty())
        return {};
    const KorvaneOrderItemPtr& item = items.front();
    board->SetDate(item->StartDateTime.Date());
    // The new day loads while events run, so the bar's rectangle becomes valid only some time
    // after `SetDate`.
    if (!Eventually([&] { return !board->IsLoading() && view->BarRect(item->EmployeeId, item->Id).isValid(); }))
        return {};
    // The row's top is relative to the current scroll position, so the distance is added to it. At
    // scroll value 100, with the row at 340 and a header of 40, the new value is 400 and the row
    // lies right below the header.
    const QRect row = view->RowRect(item->EmployeeId);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + row.top() -
                                        board::BoardView::HeaderHeight);
    // Asks for this very item, since other bars of the same state may be in sight by now. The
    // result is still empty if its centre lies outside the viewport.
    return BarInSight(view, orderState, fits, item->Id);
}

void OpenTheRowMenu(board::GantGrid* board)
{
    board::BoardView* view = board->View();
    const QRect row = view->RowRect(view->Content().rows.front().employee->Id);
    // Probes from the middle of the row to its right end in steps of 8 pixels and takes the first
    // point that hits no bar and lies more than an hour ahead.
    for (int x = row.left() + row.width() / 2; x < row.right(); x += 8) {
        const QPoint point(x, row.top() + 10);
        if (const auto hit = view->HitAt(point, false); hit && !hit->bar && hit->time > LocalTime::Now().AddHours(1))
            return QTest::mouseClick(view->viewport(), Qt::RightButton, {}, point);
    }
    throw std::runtime_error("The board's first row has no free time ahead.");
}

namespace {

void RightClickBarAt(board::BoardView* view, QPoint point)
{
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, point);
    // The board reads the item once more before it offers its menu.
    if (!Eventually([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }))
        throw std::runtime_error("The bar's menu did not open.");
}

} // namespace

void OpenTheBarMenu(board::GantGrid* board)
{
    // A reload could replace the rows between finding a bar and clicking it, so loading must be
    // over first.
    if (!Eventually([&] { return !board->IsLoading(); }))
        throw std::runtime_error("The board did not finish loading.");
    board::BoardView* view = board->View();
    for (const board::RowData& row : view->Content().rows) {
        // Clipped to the viewport, as the probe points must lie where a click can reach them. A
        // row scrolled out of view gives an empty rectangle and is skipped.
        const QRect place = view->RowRect(row.employee->Id) & view->viewport()->rect();
        for (int x = place.left(); !place.isEmpty() && x < place.right(); x += 6) {
            const QPoint point(x, place.top() + 10);
            // A bar without an item counts only if it is a simulation; any other such bar is
            // passed over.
            if (const auto hit = view->HitAt(point, false);
                !hit || !hit->bar || (!hit->bar->item && hit->bar->kind != board::Bar::Kind::Simulation))
                continue;
            return RightClickBarAt(view, point);
        }
    }
    throw std::runtime_error("The board shows no bar of an order.");
}

void OpenTheBarMenu(board::GantGrid* board, const KorvaneOrderItem& item)
{
    if (!Eventually([&] { return !board->IsLoading(); }))
        throw std::runtime_error("The board did not finish loading.");
    board::BoardView* view = board->View();
    // A bar that is partly in view is clicked in the middle of its visible part.
    const QRect bar = view->BarRect(item.EmployeeId, item.Id) & view->viewport()->rect();
    if (bar.isEmpty())
        throw std::runtime_error("The bar of item " + std::to_string(item.Id) + " is out of view.");
    RightClickBarAt(view, bar.center());
}

int DropOnTheFirstRowThatTakesIt(board::GantGrid* board, const KorvaneOrdersPtr& order, LocalTime start,
                                 const AutoAnswer& answers)
{
    // The order is marked planned after its item is stored, as the last write of the drop.
    const auto isPlanned = [&] { return StoreTest::Stored(order)->OrderState == OrderStateId::Planned; };
    // The board rebuilds its rows after each drop.
    for (size_t row = 0; row < board->View()->Content().rows.size(); ++row) {
        // Read anew in each round, because the rows may have been rebuilt since the last drop.
        const int employeeId = board->View()->Content().rows[row].employee->Id;
        // Counted before the drop, so a message from an earlier row is not taken for the answer to
        // this one.
        const qsizetype told = answers.messages.size();
        emit board->View()->OrdersDropped({order->Id}, false, employeeId, start);
        if (!Eventually([&] { return answers.messages.size() > told || isPlanned(); })) {
            ADD_FAILURE() << "The drop on the row of employee " << employeeId << " was never answered.";
            return 0;
        }
        // A message alone does not mean refusal, so the stored state decides whether this row took
        // the order or the next one is tried.
        if (isPlanned())
            return employeeId;
    }
    return 0;
}

} // namespace korvane
