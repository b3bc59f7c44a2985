#pragma once

#include "core/LocalTime.h"
#include "store/RecordPtrs.h"

namespace korvane {

class AutoAnswer;
class ClientWindow;
class OrderPlannerPage;
namespace board {
class GantGrid;
}

// Steps of a dispatcher that several window tests take on their way to what they check.

/// The first day after today that is not on a weekend.
LocalTime NextWorkday();

/// Opens the wizard from the order list of the planning board's page, which is open, and walks it for the customer to
/// its page of the order's type and text.
void WalkTheWizardToTheOrder(const KorvaneCustomerPtr& customer);

/// Opens the planning board and waits until it shows its rows.
OrderPlannerPage* OpenBoard(ClientWindow& client);

/// Right-clicks the board's first row on a free part of its time that lies ahead, which opens the row's menu.
void OpenTheRowMenu(board::GantGrid* board);
/// Right-clicks the first bar of an order, planned or placed by a run, in view on the board, and waits until its menu
/// is open.
void OpenTheBarMenu(board::GantGrid* board);

/// Drops the order on one row of the board after the other, from the top, until an employee may take it; the board
/// says so of each who may not. Returns the employee whose row took it, or 0.
int DropOnTheFirstRowThatTakesIt(board::GantGrid* board, const KorvaneOrdersPtr& order, LocalTime start,
                                 const AutoAnswer& answers);

} // namespace korvane
