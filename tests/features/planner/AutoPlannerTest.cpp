/*
 * Runs the auto planner page from the filter to the saved plan and checks both the widgets and the
 * stored orders. A run locks the orders that the filter selects for the current user, places some
 * of them and shows them in a list, on a board and on a map; saving writes them, and leaving the
 * page frees what is still locked. HeldBy reads these locks from the store, which makes it the
 * main witness that nothing is taken too early or kept too long. Tests that need a run in progress
 * hold a server request and release it later. The order of steps matters, because the page answers
 * asynchronously and the tests have to wait before they check.
 */
#include "AutoPlannerTest.h"

#include "core/Format.h"
#include "core/Lang.h"
#include "core/LocalSettings.h"
#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "features/planner/AutoPlannerFilter.h"
#include "planning/operations/SimulationLocks.h"
#include "store/Generell.h"
#include "store/OrderStateId.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneSimulation.h"
#include "store/tables/planning/KorvaneSimulationTour.h"
#include "store/tables/planning/KorvaneSimulationTourItem.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/PlanningTest.h"
#include "support/WindowTest.h"
#include "ui/EmptyState.h"
#include "ui/map/MapView.h"

#include <QApplication>
#include <QComboBox>
#include <QProgressBar>

#include <set>

namespace korvane {
namespace {

// One long walk through the normal use of the page. The steps build on each other: the order taken
// out in the middle must stay out of the new run, and out of the saved plan at the end.
TEST_F(AutoPlannerTest, PlansTakesOutRefreshesAndSavesTheLockedOrders)
{
    OrderAutoPlannerPageVer2* page = OpenPage();
    // Before a run the board says what to do, in place of its empty rows.
    EXPECT_TRUE(FindVisible("board/boardEmptyState"));
    SaveScreenshot(client.shell.get(), "autoplanner-empty");
    StartWithFirstRegion();
    SaveScreenshot(client.shell.get(), "autoplanner-filter");
    // The count has to be read while the filter is still open. It is compared with the locks after
    // the run, because a run locks each selected order, also those it finds no place for.
    const int selected = TextOf("textblockOrderCount").toInt();
    Click("btnStartPlanning");
    WaitForTheResult();
    EXPECT_EQ(HeldBy(Generell::UserId), selected);
    ASSERT_FALSE(page->ResultOrders().empty());
    auto* board = Find<board::GantGrid>("board");
    // The board loads on its own after the result is there, so both its loading flag and its rows
    // are polled.
    ASSERT_TRUE(Eventually([&] { return !board->IsLoading() && !board->View()->Content().rows.empty(); }));
    EXPECT_FALSE(FindVisible("board/boardEmptyState"));
    SaveScreenshot(client.shell.get(), "autoplanner-result");
    Choose("flipView", "Karte");
    SaveScreenshot(client.shell.get(), "autoplanner-map");
    Choose("flipView", "Ergebnis");
    // A ride is a duration, written as the product writes durations: "0:15", not as a time of day.
    for (const QString& row : RowsOf("resultList"))
        EXPECT_THAT(row.split(" | ").at(6).toStdString(), testing::MatchesRegex("(0|[1-9][0-9]*):[0-5][0-9]"))
            << row.toStdString();

    // Another user with the same filter takes none of the orders that this user holds.
    const int heldBefore = HeldBy(Generell::UserId);
    // The other user is played by changing the global user id for a single call. It is put back
    // before the checks, since HeldBy and the page go by the same id.
    const int user = Generell::UserId;
    Generell::UserId = user + 1000;
    const auto takenByOther = Await(planning::LockCandidates(page->findChild<AutoPlannerFilter*>()->GetFilter()));
    Generell::UserId = user;
    // The other user may well get some orders, just none from the result. The count of this user's
    // locks must also be the same as before, so no lock was taken over.
    for (const auto& order : takenByOther)
        EXPECT_FALSE(Contains(page->ResultOrders(), order)) << order->OrderNumber.toStdString();
    EXPECT_EQ(HeldBy(Generell::UserId), heldBefore);
    // The locks of the made-up user are cleared, or those orders would be missing from the second
    // run below.
    Await(Table::BulkSave<O>(&O::Locked4SimulationBy, 0, Where(&O::Locked4SimulationBy, user + 1000)));

    const KorvaneOrdersPtr takenOut = page->ResultOrders().front();
    ClickRow("resultList", takenOut->OrderNumberOrId());
    ASSERT_TRUE(FindVisible("btnSave")->isEnabled());
    // While the order is being taken out the save button is locked. That it was enabled just
    // before makes the change a usable sign that the page has dealt with the click.
    Click("btnLockOrder");
    // The server has stored the flag before the page hears of it.
    ASSERT_TRUE(Eventually([&] { return !FindVisible("btnSave")->isEnabled(); }));
    EXPECT_TRUE(Stored(takenOut)->InvalidOrder);
    Settle();
    EXPECT_TRUE(TextOf("employeeFullName").startsWith("Aus der Planung genommen"));
    SaveScreenshot(client.shell.get(), "autoplanner-taken-out");

    // A reload of the list in between must not bring placed orders back twice.
    Click("listViewOrders/RefreshButton");
    Settle();
    Click("btnRefresh");
    WaitForTheResult();
    // A set drops repeated ids, so equal sizes prove that no order is placed twice: 5 results with
    // one double would give a set of 4.
    const std::set<int> planned = IdsOf(page->ResultOrders());
    EXPECT_EQ(planned.size(), page->ResultOrders().size());
    EXPECT_FALSE(planned.contains(takenOut->Id));

    Click("btnProperties");
    EXPECT_TRUE(Eventually([this] { return VisibleText(client.shell.get()).contains("Fahrzeit"); }));
    SaveScreenshot(client.shell.get(), "autoplanner-statistics");
    Press(Qt::Key_Escape);

    Click("btnSave");
    WaitForDialog("Planung speichern");
    Click("btnOk");
    ASSERT_TRUE(Eventually([] { return FindVisible("notice") && TextOf("notice").contains("gespeichert"); },
                           std::chrono::seconds(10)));
    SaveScreenshot(client.shell.get(), "autoplanner-saved");
    // The plan just saved is taken as the last one in the table, and its items are found through
    // DistributedId.
    const auto plan = All<KorvaneSimulation>().back();
    const auto items = All<KorvaneOrderItem>(Where(&KorvaneOrderItem::DistributedId, plan->Id));
    EXPECT_FALSE(items.empty());
    // Item and order have to agree: an order that has an item in the plan must also name that
    // plan, and the order taken out must have neither.
    for (const auto& item : items) {
        EXPECT_NE(item->OrderId, takenOut->Id);
        EXPECT_EQ(Stored<O>(item->OrderId)->SimulationId, plan->Id);
    }
    EXPECT_EQ(std::set<int>(IdsOf(page->ResultOrders())).size(), page->ResultOrders().size());
    // Nothing of the result is left to save, and the button says so until the next run.
    EXPECT_TRUE(page->ResultOrders().empty());
    EXPECT_TRUE(TextOf("notice").contains("nichts mehr zu speichern"));
    EXPECT_FALSE(FindVisible("btnSave")->isEnabled());

    // What was not saved stays held until the page is left.
    EXPECT_GT(HeldBy(Generell::UserId), 0);
    // Saving ends the locks of the saved orders only. The rest is freed by leaving the page, which
    // happens asynchronously and is therefore polled.
    client.Open("LandingPage");
    EXPECT_TRUE(Eventually([] { return HeldBy(Generell::UserId) == 0; }));
}

// Checks that board and result list tell the same story, then uses the board's signals to reach
// the details of an order and of an employee.
TEST_F(AutoPlannerTest, TheResultLiesOnABoardWhoseBarsShowTheirOrdersCard)
{
    OrderAutoPlannerPageVer2* page = OpenPage();
    StartWithFirstRegion();
    Click("btnStartPlanning");
    WaitForTheResult();
    ASSERT_FALSE(page->ResultOrders().empty());
    auto* board = Find<board::GantGrid>("board");
    ASSERT_TRUE(Eventually([&] { return !board->IsLoading() && !board->View()->Content().rows.empty(); }));
    // Every placed order that starts in the shown period has its bar on its employee's row.
    std::set<int> onBoard;
    int employeeId = 0;
    // Only bars of kind Simulation come from the run; others are passed over. The last row that
    // has one is kept in employeeId for the clicks further down.
    for (const auto& row : board->View()->Content().rows)
        for (const auto& bar : row.bars)
            if (bar.kind == board::Bar::Kind::Simulation) {
                onBoard.insert(bar.OrderId());
                employeeId = row.employee->Id;
                EXPECT_EQ(bar.order->Employee->Id, row.employee->Id);
            }
    ASSERT_FALSE(onBoard.empty());
    // The check goes one way only. A bar must belong to a placed order, but a placed order may
    // start outside the shown period and then has no bar.
    for (int id : onBoard)
        EXPECT_TRUE(IdsOf(page->ResultOrders()).contains(id));
    // The commands for stored plans and the display switches are not for a result.
    EXPECT_FALSE(FindVisible("send"));
    EXPECT_FALSE(FindVisible("workingweek"));
    SaveScreenshot(client.shell.get(), "autoplanner-board");

    const auto* row = board->View()->RowOf(employeeId);
    ASSERT_TRUE(row);
    // The row was chosen because it has a Simulation bar, so the search finds one and its result
    // can be used without a check for the end.
    const auto bar =
        std::ranges::find_if(row->bars, [](const auto& bar) { return bar.kind == board::Bar::Kind::Simulation; });
    // The signal is emitted directly, which spares the test from working out where the bar is
    // drawn. The page has to react as to a click: it selects the order and fills the details and
    // the side panel.
    emit board->View()->SimulationClicked(employeeId, bar->OrderId());
    Settle();
    const auto order =
        std::ranges::find_if(page->ResultOrders(), [&](const auto& order) { return order->Id == bar->OrderId(); });
    ASSERT_NE(order, page->ResultOrders().end());
    EXPECT_TRUE(TextOf("employeeFullName").startsWith((*order)->Employee->FirstName));
    EXPECT_TRUE(FindVisible("btnLockOrder")->isEnabled());
    // A side panel tells where the run has put the order.
    ASSERT_NE(FindVisible("simulationProperties"), nullptr);
    EXPECT_TRUE(VisibleText(FindVisible("simulationProperties")).contains("Übernachtungen"));

    // The name lists the quarters of the employee's timeline in this run.
    emit board->View()->CaptionClicked(employeeId, {});
    Settle();
    EXPECT_TRUE(VisibleText(client.shell.get()).contains("Quarter"));
}

TEST_F(AutoPlannerTest, TheFilterBesideTheResultStartsARunAndThePeriodIsKeptForTheNextVisit)
{
    // The setting has to be written before the page opens, because the page takes its period from
    // there on arrival. Index 5 must then show in the combo box.
    LocalSettings::Set("orderautoplannerpage_Period", 5);
    OrderAutoPlannerPageVer2* page = OpenPage();
    EXPECT_TRUE(Eventually([] { return Find<QComboBox>("board/comboPeriod")->currentIndex() == 5; }));

    Click("btnFilterPanel");
    // The filter beside the result uses the same widget names as the one in the side panel, so the
    // path starts with the name of its form.
    const QString regions = "orderFilterFormOld/listBoxServiceArea";
    EXPECT_TRUE(Eventually([&] { return !RowsOf(regions).isEmpty(); }));
    ClickRow(regions, RowsOf(regions).first());
    Press(Qt::Key_Space);
    Settle();
    const int selected = TextOf("orderFilterFormOld/textblockOrderCount").toInt();
    EXPECT_GT(selected, 0);
    SaveScreenshot(client.shell.get(), "autoplanner-filter-beside");
    Click("orderFilterFormOld/btnStartPlanning");
    WaitForTheResult();
    // This filter has to lead to the same outcome as the other: as many locks as the count
    // promised, and a result.
    EXPECT_EQ(HeldBy(Generell::UserId), selected);
    EXPECT_FALSE(page->ResultOrders().empty());
    // Planning again takes the period as the filter shows it, and a date there that cannot be read stops it.
    Type("orderFilterFormOld/datePickerPlanningEnd", "32.13.2027");
    // The focus leaves the date field before the refresh is clicked, so the typed text is complete
    // when the page reads it. Month 13 makes it unreadable as a date.
    Press(Qt::Key_Tab);
    Click("btnRefresh");
    Settle();
    EXPECT_EQ(TextOf("commandRefusal"), "„Neu planen“ wurde nicht ausgeführt. Bis: „32.13.2027“ ist kein Datum. "
                                        "Bitte als TT.MM.JJJJ eingeben.");
    SaveScreenshot(client.shell.get(), "autoplanner-refresh-refused");
    // Escape must put the refusal away without correcting the date.
    Press(Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(FindVisible("commandRefusal"));
    Click("btnFilterPanel");
    EXPECT_FALSE(FindVisible("orderFilterFormOld"));

    // The new index differs from the 5 set at the start, so reading 2 after the page is left
    // proves that the page stored the choice itself.
    Find<QComboBox>("board/comboPeriod")->setCurrentIndex(2);
    client.Open("LandingPage");
    EXPECT_TRUE(Eventually([] { return HeldBy(Generell::UserId) == 0; }));
    EXPECT_EQ(LocalSettings::Get("orderautoplannerpage_Period").toInt(), 2);
}

// Two matters in one visit: a date that cannot be read stops the start with a visible reason, and
// after a proper run the column for notes takes no more width than its title needs.
TEST_F(AutoPlannerTest, ARefusedDateIsSaidAndTheResultGivesItsNamesTheRoomOfTheEmptyNoteAt1366)
{
    OpenPage();
    StartWithFirstRegion();
    Type("datePickerPlanningEnd", "32.13.2027");
    Press(Qt::Key_Tab);
    Click("btnStartPlanning");
    Settle();
    // No lock may exist at this point: the date has to be checked before the run reaches for any
    // order.
    EXPECT_EQ(HeldBy(Generell::UserId), 0);
    EXPECT_TRUE(FindVisible("commandRefusal"));
    EXPECT_EQ(TextOf("commandRefusal"), "„Planung starten“ wurde nicht ausgeführt. Bis: „32.13.2027“ ist kein Datum. "
                                        "Bitte als TT.MM.JJJJ eingeben.");
    SaveScreenshot(client.shell.get(), "autoplanner-refused-date");
    // Above the button, which stays in reach.
    const QWidget* start = FindVisible("btnStartPlanning");
    ASSERT_TRUE(start);
    // The visible region is what the parents leave uncut. If its bounds equal the button's own
    // rectangle, the message has not pushed the button out of sight.
    EXPECT_EQ(start->visibleRegion().boundingRect(), start->rect());
    // Both positions are converted to the coordinates of the shell, since the y values of widgets
    // with different parents cannot be compared directly.
    EXPECT_LT(Find("commandRefusal")->mapTo(client.shell.get(), QPoint()).y(),
              start->mapTo(client.shell.get(), QPoint()).y());

    // Entering a readable date is enough to remove the refusal; no second click on start is needed
    // for that.
    Fill("datePickerPlanningEnd", FormatDate(LocalTime::Today().AddDays(14)));
    EXPECT_FALSE(FindVisible("commandRefusal"));
    Click("btnStartPlanning");
    WaitForTheResult();
    Choose("flipView", "Ergebnis");
    Settle();
    SaveScreenshot(client.shell.get(), "autoplanner-result-table");
    auto* table = Find<QTreeView>("resultList");
    const QHeaderView* header = table->header();
    // The note column is found as the last one, and its title is checked so that a changed column
    // order fails here and not as a puzzling width.
    const int note = header->count() - 1;
    ASSERT_EQ(header->model()->headerData(note, Qt::Horizontal).toString(), "Hinweis");
    // The expected width is that of the title, rounded up, plus 17: a text 48.3 wide would give 49
    // + 17 = 66.
    EXPECT_EQ(table->columnWidth(note),
              int(std::ceil(QFontMetricsF(header->font()).horizontalAdvance("Hinweis"))) + 17);
}

// Follows one beginning and several ends through start, refresh and save. With first as today + 7,
// each date below is given relative to it, and each refusal must come before anything is written.
TEST_F(AutoPlannerTest, APeriodThatEndsBeforeItBeginsIsRefusedBeforeAnOrderIsLockedOrAPlanSaved)
{
    OpenPage();
    StartWithFirstRegion();
    const LocalTime first = LocalTime::Today().AddDays(7);
    Fill("datePickerPlanningStart", FormatDate(first));
    // The end lies at today + 4, three days before the beginning at today + 7. Both dates are
    // readable; only their order is wrong.
    Fill("datePickerPlanningEnd", FormatDate(first.AddDays(-3)));
    Settle();
    // No period, so no number of orders in it.
    EXPECT_EQ(TextOf("textblockOrderCount"), "–");
    // Requests seen so far are forgotten, so that a write found after the click can only come from
    // the refused start.
    server.ClearRequests();
    Click("btnStartPlanning");
    Settle();
    EXPECT_TRUE(server.Requests(AnyWrite()).isEmpty());
    EXPECT_EQ(TextOf("textblockOrderCount"), "–");
    EXPECT_EQ(HeldBy(Generell::UserId), 0);
    EXPECT_TRUE(FindVisible("btnStartPlanning"));
    // The message names both dates, the end first and then the beginning, which is also the order
    // of the arguments.
    EXPECT_EQ(TextOf("commandRefusal"), QString("„Planung starten“ wurde nicht ausgeführt. Bis: Der %1 liegt vor dem "
                                                "Beginn, dem %2.")
                                            .arg(FormatDate(first.AddDays(-3)), FormatDate(first)));
    EXPECT_TRUE(Find("datePickerPlanningEnd")->property("invalid").toBool());
    // An earlier beginning mends it as well as a later end.
    Fill("datePickerPlanningStart", FormatDate(first.AddDays(-3)));
    // Begin and end are now both today + 4. A period of a single day is valid, and the mark on the
    // end field has to go although only the beginning was edited.
    EXPECT_FALSE(FindVisible("commandRefusal"));
    EXPECT_FALSE(Find("datePickerPlanningEnd")->property("invalid").toBool());
    Settle();
    EXPECT_GT(TextOf("textblockOrderCount").toInt(), 0);
    Fill("datePickerPlanningEnd", FormatDate(first.AddDays(11)));
    Click("btnStartPlanning");
    WaitForTheResult();
    // Kept for the last line of the test: neither the refused refresh nor the cancelled save may
    // change the number of locks.
    const int held = HeldBy(Generell::UserId);
    EXPECT_GT(held, 0);

    // Planning again over a period turned round in the meantime is refused likewise.
    Click("btnFilter");
    // The end moves to today + 3, one day before the beginning at today + 4. Closing the filter
    // with Escape keeps the entry, so the refresh has to check the period again.
    Fill("datePickerPlanningEnd", FormatDate(first.AddDays(-4)));
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Eventually([] { return !FindVisible("btnStartPlanning"); }));
    server.ClearRequests();
    Click("btnRefresh");
    Settle();
    // A refused refresh must not write either. In particular it may not free the orders of the
    // present result before it notices the wrong period.
    EXPECT_TRUE(server.Requests(AnyWrite()).isEmpty());
    EXPECT_THAT(TextOf("commandRefusal").toStdString(),
                testing::StartsWith("„Neu planen“ wurde nicht ausgeführt. Bis: Der "));
    Click("btnFilter");
    // The valid end is put back, so that the refusal in the save dialog below can come only from
    // the date entered there.
    Fill("datePickerPlanningEnd", FormatDate(first.AddDays(11)));
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Eventually([] { return !FindVisible("btnStartPlanning"); }));

    // A plan is not saved up to a day before it begins.
    Click("btnSave");
    WaitForDialog("Planung speichern");
    // The plan's first day is first - 3, so first - 4 is the nearest date that must be refused.
    Fill("calendarDatePicker", FormatDate(first.AddDays(-4)));
    Click("btnOk");
    Settle();
    // The error appears inside the dialog, which stays open so that the date can be corrected. A
    // valid date clears it, and no plan has been stored up to then.
    EXPECT_EQ(TopDialog()->ShownError(),
              QString("„Speichern“ wurde nicht ausgeführt. Speichern bis einschließlich: Der %1 "
                      "liegt vor dem ersten Tag des Plans, dem %2.")
                  .arg(FormatDate(first.AddDays(-4)), FormatDate(first.AddDays(-3))));
    EXPECT_TRUE(All<KorvaneSimulation>().empty());
    Fill("calendarDatePicker", FormatDate(first.AddDays(11)));
    EXPECT_TRUE(TopDialog()->ShownError().isEmpty());
    // Cancelling ends the dialog only; the result and its locks remain.
    Click("btnCancel");
    EXPECT_EQ(HeldBy(Generell::UserId), held);
}

TEST(PlanningDuration, CountsEachUnitInTheRightNumber)
{
    // 1650 minutes are 1440 + 3 * 60 + 30, so one day, three hours and thirty minutes. A count of
    // 1 takes the singular.
    EXPECT_EQ(PlanningDuration(1650), "1 Tag 3 Stunden 30 Minuten");
    // Two days are 2880 minutes; of the remaining 121 two hours take 120, which leaves a single
    // minute.
    EXPECT_EQ(PlanningDuration(3001), "2 Tage 2 Stunden 1 Minute");
    // The half minute does not show, and units with a count of 0 are still written, in the plural.
    EXPECT_EQ(PlanningDuration(60.5), "0 Tage 1 Stunde 0 Minuten");
}

TEST_F(AutoPlannerTest, BothFiltersKeepTheirStartButtonInReachAtBothSizes)
{
    OpenPage();
    // Wholly shown, not cut by the panel that holds it.
    const auto inReach = [](const QString& path) {
        auto* button = FindVisible(path);
        return button && button->visibleRegion().boundingRect() == button->rect();
    };
    // The size changes while the filter is open, so the layout has to adapt in both directions of
    // use; the screenshots get the width in their names, 1366 or 1920.
    const auto atBothSizes = [&](const QString& button, const QString& shot) {
        for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
            client.shell->resize(size);
            SaveScreenshot(client.shell.get(), QString("autoplanner-%1-%2").arg(shot).arg(size.width()));
            EXPECT_TRUE(inReach(button)) << button.toStdString() << ' ' << size.width();
        }
    };
    Click("btnFilter");
    EXPECT_TRUE(Eventually([] { return !RowsOf("listBoxServiceArea").isEmpty(); }));
    atBothSizes("btnStartPlanning", "side-panel");
    // The side panel is closed before the second filter opens, so the two are measured one after
    // the other and not side by side.
    Click("btnBack");
    Click("btnFilterPanel");
    EXPECT_TRUE(Eventually([] { return !RowsOf("orderFilterFormOld/listBoxServiceArea").isEmpty(); }));
    atBothSizes("orderFilterFormOld/btnStartPlanning", "filter-beside");
}

// The item clicked here is one stored in the order table and not a bar of the run. What its click
// opens depends on the state of its order, so the same item is clicked twice with a change of
// state in between.
TEST_F(AutoPlannerTest, OnTheResultBoardARowOffersNoMenuAndAPlannedItemOpensItsOrder)
{
    OrderAutoPlannerPageVer2* page = OpenPage();
    StartWithFirstRegion();
    Click("btnStartPlanning");
    WaitForTheResult();
    ASSERT_FALSE(page->ResultOrders().empty());
    const KorvaneOrdersPtr placed = page->ResultOrders().front();
    const int employeeId = placed->Employee->Id;
    // An order item of this employee that was planned before, on the first shown day.
    const auto other = All<O>(Where(&O::OrderState, 1)).back();
    auto* board = Find<board::GantGrid>("board");
    // On the first shown day, whatever period an earlier visit left.
    const LocalTime start = board->StartDate().Date().AddHours(6);
    // The item lasts from 6:00 to 7:00 on the first day of the board and belongs to the employee
    // of a placed order, so its bar has to lie on a row that is in view.
    const auto item = Add<KorvaneOrderItem>({{&KorvaneOrderItem::OrderId, other->Id},
                                             {&KorvaneOrderItem::EmployeeId, employeeId},
                                             {&KorvaneOrderItem::StartDateTime, start},
                                             {&KorvaneOrderItem::EndDateTime, start.AddHours(1)}});
    // The item was written straight to the store after the board had loaded, so the board has to
    // read again before a bar can exist.
    Click("board/refresh");
    // The row can be missing while the board reloads, so it is checked before its bars are
    // searched.
    ASSERT_TRUE(Eventually([&] {
        return !board->IsLoading() && board->View()->RowOf(employeeId) &&
               std::ranges::any_of(board->View()->RowOf(employeeId)->bars,
                                   [&](const board::Bar& bar) { return bar.ItemId() == item->Id; });
    }));

    emit board->View()->RowMenuRequested(employeeId, start, QCursor::pos());
    // A menu could open with a delay, so the events are worked off before its absence is checked.
    Settle();
    EXPECT_FALSE(QApplication::activePopupWidget());

    // The order is not planned yet, so it may still be changed.
    emit board->View()->BarClicked(employeeId, item->Id, {});
    const auto* editor = WaitForDialog("Auftrag: " + other->OrderNumberOrId());
    EXPECT_FALSE(FindVisible("flyoutPlannedItem"));
    EXPECT_TRUE(Eventually([&] { return VisibleText(editor).contains(other->CustomerName); }));
    EXPECT_TRUE(FindVisible("btnOk"));
    EXPECT_TRUE(Find("ShortDescription")->isEnabled());
    SaveScreenshot(client.shell.get(), "autoplanner-item-order");
    Click("btnAbort");
    // The first editor must be gone before the second click. Both dialogs carry the same title,
    // and the wait below could otherwise find the old one.
    ASSERT_TRUE(Eventually([] { return !TopDialog(); }));

    // A planned one only shows itself, and says why.
    Await(Table::SaveValues<O>(other->Id, {{&O::OrderState, int(OrderStateId::Planned)}}));
    // The test does not refresh the board in between, so the editor must go by the stored state of
    // the order when it opens.
    emit board->View()->BarClicked(employeeId, item->Id, {});
    WaitForDialog("Auftrag: " + other->OrderNumberOrId());
    EXPECT_FALSE(FindVisible("btnOk"));
    EXPECT_FALSE(Find("ShortDescription")->isEnabled());
    EXPECT_TRUE(FindVisible("editorReadOnlyReason"));
    Click("btnClose");
    EXPECT_TRUE(Eventually([] { return !TopDialog(); }));
}

TEST_F(AutoPlannerTest, WhileARunIsUnderWayNothingElseStarts)
{
    OpenPage();
    StartWithFirstRegion();
    // Holding a query for orders freezes the run at a stage where it has begun but has no result
    // yet.
    server.Hold(Nth(1, Command("QUERY", "KorvaneOrders")));
    Click("btnStartPlanning");
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    // These commands would touch the same orders or replace the result while the run is still
    // building it, so each must be locked until the run ends.
    for (const QString& button : {"btnFilter", "btnRefresh", "btnSave", "btnPlans"})
        EXPECT_FALSE(Find(button)->isEnabled()) << button.toStdString();
    server.Release();
    WaitForTheResult();
    EXPECT_TRUE(FindVisible("btnRefresh")->isEnabled());
}

// The candidates' list is what the filter let through: empty, it says that the filter found nothing, and it no
// longer waits for a filter.
TEST_F(AutoPlannerTest, ACandidatesListThatTheFilterLeftEmptySaysSo)
{
    // The region is chosen while there are still orders to plan; they are taken away only
    // afterwards. The run therefore starts normally and finds nothing.
    OpenPage();
    StartWithFirstRegion();
    Await(Table::BulkSave<O>(&O::OrderState, OrderStateId::Processed, Where(&O::Id, ">", "0")));
    Click("btnStartPlanning");
    const auto* empty = Find("listViewOrders")->findChild<EmptyState*>();
    // Waiting for a result makes no sense here, so the test waits for the text of the empty list.
    ASSERT_TRUE(empty);
    ASSERT_TRUE(Eventually([&] { return empty->isVisible() && empty->Text() == "Keine Treffer"; }))
        << empty->Text().toStdString();
    EXPECT_EQ(empty->Hint(), "Der Filter trifft auf keinen Eintrag zu.");
    // Nor does the result still ask for a run.
    Choose("flipView", "Ergebnis");
    // The result list has its own empty state. It must give the reason, no candidates, and not
    // merely report that nothing was placed.
    const auto* noResult = Find("resultList")->findChild<EmptyState*>();
    ASSERT_TRUE(Eventually([&] { return noResult->Text() == "Kein Auftrag eingeplant"; }));
    EXPECT_EQ(noResult->Hint(), "Der Filter hat keine Kandidaten gewählt.");
    SaveScreenshot(client.shell.get(), "autoplanner-no-candidates");
}

// The page is left twice at an awkward moment, first during a run and then during a save. A run is
// given up, whereas a save that has begun must still be carried through.
TEST_F(AutoPlannerTest, APageThatIsLeftDuringARunOrASaveEndsQuietlyAndHoldsNothing)
{
    OpenPage();
    StartWithFirstRegion();
    server.Hold(Nth(1, Command("QUERY", "KorvaneOrderItem")));
    Click("btnStartPlanning");
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    // The page is left while its request is unanswered, so the answer arrives after it has gone.
    // It must not bring the run back or leave locks behind.
    client.shell->Navigate("LandingPage");
    server.Release();
    server.Behave();
    Settle();
    EXPECT_EQ(HeldBy(Generell::UserId), 0);

    OrderAutoPlannerPageVer2* page = OpenPage();
    StartWithFirstRegion();
    Click("btnStartPlanning");
    WaitForTheResult();
    // Read before leaving, as the page is not used again after the navigation.
    const size_t planned = page->ResultOrders().size();
    // The save is stopped among its item INSERTs, so the plan exists but is incomplete when the
    // page is left.
    server.Hold(Nth(3, Command("INSERT", "KorvaneOrderItem")));
    Click("btnSave");
    WaitForDialog("Planung speichern");
    Click("btnOk");
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    client.shell->Navigate("LandingPage");
    server.Release();
    server.Behave();
    Settle();
    SettleWidgets();
    EXPECT_EQ(MisplannedOrders(server), QStringList());
    // No lock may remain, and the items of the plan must equal the result's size. With 10 placed
    // orders 10 items are expected, not just those written before the page was left.
    EXPECT_EQ(HeldBy(Generell::UserId), 0);
    // The page frees the user's orders only once the save has written them: none is refused as changed meanwhile.
    EXPECT_EQ(
        All<KorvaneOrderItem>(Where(&KorvaneOrderItem::DistributedId, All<KorvaneSimulation>().back()->Id)).size(),
        planned);
}

} // namespace
} // namespace korvane
