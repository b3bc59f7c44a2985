#pragma once

#include "core/LocalTime.h"
#include "store/RecordPtrs.h"

#include <QRect>

#include <functional>

namespace korvane {

class AutoAnswer;
class ClientWindow;
class OrderPlannerPage;
namespace board {
class GantGrid;
}

// Steps of a dispatcher that several window tests take on their way to what they check.

/// The first day after that day that is neither on a weekend nor a holiday of a stored calendar.
LocalTime NextWorkday(LocalTime after = LocalTime::Today());
/// Takes every item off the next working day. The demo books each technician from that day's start, so a search for
/// room from tomorrow on finds none but in the morning frame before the first visit.
void ClearTheNextWorkday();

/// Opens the wizard from the order list of the planning board's page, which is open, and walks it for the customer to
/// its page of the order's type and text.
void WalkTheWizardToTheOrder(const KorvaneCustomerPtr& customer);

/// Opens the planning board and waits until it shows its rows.
OrderPlannerPage* OpenBoard(ClientWindow& client);

/// A bar in sight on the board, and where it lies in the board's viewport.
struct ShownBar
{
    KorvaneOrderItemPtr item;
    KorvaneOrdersPtr order;
    QRect rect;
};

/// Which of the bars in a state will do; any where it is not given.
using BarFits = std::function<bool(const KorvaneOrderItem& item, const KorvaneOrders& order)>;

/// Brings a bar of an order in that state into sight: one in sight already, else the board moves to the day of the
/// earliest such item of an employee on it and scrolls to its row. Empty when no order in that state has an item
/// there. The demo keeps visits in every state of the plan, but which of them lie in the week that the board opens on
/// depends on the day.
ShownBar ShowABarOf(board::GantGrid* board, int orderState, const BarFits& fits = {});

/// Right-clicks the board's first row on a free part of its time that lies ahead, which opens the row's menu.
void OpenTheRowMenu(board::GantGrid* board);
/// Right-clicks the first bar of an order, planned or placed by a run, in view on the board, and waits until its menu
/// is open.
void OpenTheBarMenu(board::GantGrid* board);
/// Right-clicks the bar of that item, which is in view, and waits until its menu is open.
void OpenTheBarMenu(board::GantGrid* board, const KorvaneOrderItem& item);

/// Drops the order on one row of the board after the other, from the top, until an employee may take it; the board
/// says so of each who may not. Returns the employee whose row took it, or 0.
int DropOnTheFirstRowThatTakesIt(board::GantGrid* board, const KorvaneOrdersPtr& order, LocalTime start,
                                 const AutoAnswer& answers);

} // namespace korvane
