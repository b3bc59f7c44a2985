/*
 * Checks the two right-click menus of the planning board, first as plain rules and then through
 * the running board. The rule tests flatten the lines of a rules object into one string and
 * compare it with a table of cases, so they click nothing. The other tests send mouse events to
 * the board's viewport, pick menu entries by name and compare panels, stored rows and bars with
 * the expected result. Since the board answers asynchronously, results are awaited with
 * Eventually, and Settle or SettleWidgets lets pending work finish before the next step. Orders
 * and reservations prepared by a test are brought onto the board with SetDate or CreateGrid before
 * they are clicked.
 */
#include "features/board/RowMenu.h"

#include "RowMenuTest.h"
#include "controls/inputs/SelectBox.h"
#include "core/Lang.h"
#include "features/board/ItemMenu.h"
#include "features/board/TeamPanels.h"
#include "features/orders/OrderPages.h"
#include "store/Generell.h"
#include "store/tables/crm/KorvaneChat.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/orders/KorvaneOrderType.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "store/tables/planning/KorvaneEmployeeReservation.h"
#include "support/Colleague.h"

#include <QComboBox>
#include <QMenu>

namespace korvane::board {
namespace {

// Writes the menu in its order: a null line becomes "-", a disabled entry stands in brackets, an
// enabled one stands bare. A moved separator or a changed state therefore fails the comparison
// just like a missing entry.
QStringList Names(const RowMenuRules& rules)
{
    QStringList names;
    for (const auto& line : rules.Lines())
        names << (!line ? "-" : line->enabled ? line->name : "(" + line->name + ")");
    return names;
}

TEST(RowMenuRulesTest, EntriesFollowTheSettings)
{
    // Fields that a case leaves out keep the defaults of RowMenuRules, so a new default there can
    // change the expected text of several cases.
    struct Case
    {
        RowMenuRules rules;
        QString names;
    };
    // The expected texts show what depends on what. Without allowNewOrders, new_order stays in the
    // menu but is disabled. With distributionDialog, the nearest-order entries and createroute are
    // gone altogether, not just disabled. autoPlannerMode wins over allowNewOrders and leaves no
    // line at all, which joins to an empty string.
    const Case cases[] = {
        {{.allowNewOrders = true},
         "reservation new_abscence new_order - board_fill_empty_time board_find_nextOrder - board_find_nearestOrder "
         "board_find_nearestOrder_multi createroute - board_find_multi board_find_nextOrder_multi"},
        {{.distributionDialog = true},
         "reservation new_abscence (new_order) - board_fill_empty_time board_find_nextOrder board_find_multi "
         "board_find_nextOrder_multi"},
        // Zip areas: the team fills are off, the single ones only for an employee without an area.
        {{.allowNewOrders = true, .useZipArea = true, .distributionDialog = true},
         "reservation new_abscence new_order - (board_fill_empty_time) (board_find_nextOrder) (board_find_multi) "
         "(board_find_nextOrder_multi)"},
        {{.allowNewOrders = true, .useZipArea = true, .employeeZipMainId = 4, .distributionDialog = true},
         "reservation new_abscence new_order - board_fill_empty_time board_find_nextOrder (board_find_multi) "
         "(board_find_nextOrder_multi)"},
        {{.autoPlannerMode = true, .allowNewOrders = true}, ""},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Names(test.rules).join(" "), test.names);
}

// Unlike the overload for the row menu, this one skips separators and six actions, among them
// ShowChat and ShareOrder. The cases below thus say nothing about those; an entry added to the
// rules does appear here and has to be added to the expected texts.
QStringList Names(const ItemMenuRules& rules)
{
    QStringList names;
    for (const auto& line : rules.Lines())
        if (line && line->action != ItemAction::MarkAllOrders && line->action != ItemAction::DeMarkAllOrders &&
            line->action != ItemAction::DeleteAllMarkedOrders && line->action != ItemAction::ShowOrderProperties &&
            line->action != ItemAction::ShowChat && line->action != ItemAction::ShareOrder)
            names << (line->enabled ? line->name : "(" + line->name + ")");
    return names;
}

TEST(ItemMenuRulesTest, EntriesFollowTheItem)
{
    struct Case
    {
        ItemMenuRules rules;
        QString names;
    };
    const QString parts = "ShowOrderParts";
    // Brackets again mark disabled entries. Plain state 2 can be sent and given a fixed date,
    // state 1 leaves SendOrder disabled and has no date entry, and state 3 disables both send
    // entries. For a split order itemState decides about sending: order 22 with item 4 cannot be
    // sent, order 23 with item 2 can. The date entry does not follow itemState alone, as that
    // second case lacks it while plain state 2 has it. With planningWithoutAutomatic, ShareWith is
    // left out instead of disabled.
    const Case cases[] = {
        {{.hasItem = true, .orderState = 2},
         "SendAllOrder SendOrder ShowOrderParts ShareWith ShowOrderPosition SetFixedDate"},
        {{.hasItem = true, .orderState = 2, .isSubItem = true},
         "(SendAllOrder) (SendOrder) ShowOrderParts (ShareWith) ShowOrderPosition SetFixedDate"},
        {{.hasItem = true, .orderState = 2, .distributedId = 5},
         "SendAllOrder SendOrder ShowOrderParts (ShareWith) ShowOrderPosition SetFixedDate"},
        {{.hasItem = true, .orderState = 2, .isChildOrder = true},
         "SendAllOrder SendOrder ShowOrderParts (ShareWith) ShowOrderPosition SetFixedDate"},
        {{.hasItem = true, .orderState = 3, .hasDueDate = true},
         "(SendAllOrder) (SendOrder) ShowOrderParts (ShareWith) ShowOrderPosition RemoveFixedDate"},
        {{.hasItem = true, .orderState = 1}, "SendAllOrder (SendOrder) ShowOrderParts ShareWith ShowOrderPosition"},
        // A part of a split order goes by its own state.
        {{.hasItem = true, .orderState = 22, .itemState = 4, .isSplit = true},
         "(SendAllOrder) (SendOrder) ShowOrderParts (ShareWith) ShowOrderPosition SetFixedDate"},
        {{.hasItem = true, .orderState = 23, .itemState = 2, .isSplit = true},
         "SendAllOrder SendOrder ShowOrderParts ShareWith ShowOrderPosition"},
        {{.hasItem = true, .orderState = 2, .planningWithoutAutomatic = true},
         "SendAllOrder SendOrder ShowOrderParts ShowOrderPosition SetFixedDate"},
        {{.simulation = true, .orderState = 1},
         "DeletePlanningOrder (UndoDeletePlanningOrder) (SendAllOrder) (SendOrder) (ShowOrderParts) ShareWith "
         "(ShowOrderPosition)"},
        {{.simulation = true, .removedFromPlanning = true},
         "(DeletePlanningOrder) UndoDeletePlanningOrder (SendAllOrder) (SendOrder) (ShowOrderParts) ShareWith "
         "(ShowOrderPosition)"},
        {{}, ""}, // an absence
    };
    for (const Case& test : cases)
        EXPECT_EQ(Names(test.rules).join(" "), test.names);
}

// Runs three entries of the menu one after another on the same board. The steps build on each
// other: the counts of one row hold because the store starts without absences, reservations and
// order items.
TEST_F(RowMenuTest, TheRowMenuEntersAnAbsenceAReservationAndANewOrder)
{
    // The answer is the time the board itself reports for the clicked point, so the expectation
    // below holds whatever the width of the window is.
    const LocalTime tapped = OpenMenuAt(0.5);
    SaveScreenshot(QApplication::activePopupWidget(), "board-row-menu");
    ChooseMenu("new_abscence");
    WaitForWidget("AbscenceFlyout");
    // The flyout is visible before its button can be used, so the test waits here; a click on a
    // disabled button would do nothing.
    EXPECT_TRUE(Eventually([&] { return Find<QWidget>("btnOk")->isEnabled(); }));
    Choose("comboReason", Generell::GetAbsenceReason(0));
    Click("btnOk");
    EXPECT_TRUE(Eventually([&] { return All<KorvaneAbsence>().size() == 1; }));
    EXPECT_EQ(All<KorvaneAbsence>().at(0)->StartDateTime, tapped);
    Settle();

    OpenMenuAt(0.9);
    ChooseMenu("reservation");
    WaitForWidget("ReservationFlyout");
    // The reservation is stored by this click, before a reason is typed. The reason filled in
    // below then changes that same row, which is why the later check reads row 0 again instead of
    // waiting for a second one.
    Click("btnAdd");
    EXPECT_TRUE(Eventually([&] { return All<KorvaneEmployeeReservation>().size() == 1; }));
    Settle();
    // The stored row alone is not enough: the board has to show the reservation in Anna's row as
    // well.
    EXPECT_TRUE(Eventually([&] { return board->View()->RowOf(anna->Id)->reservations.size() == 1; }));
    Fill("textboxReason", "Schulung");
    EXPECT_TRUE(Eventually([&] { return All<KorvaneEmployeeReservation>().at(0)->Reason == "Schulung"; }));
    SaveScreenshot(board, "board-reservation-panel");
    Settle();

    using C = KorvaneCustomer;
    const auto customer = Add<C>({{&C::Name, "Kunde Süd"}, {&C::Lat, 51.1}, {&C::Lng, 7.0}});
    Add<KorvaneOrderType>({{&KorvaneOrderType::Name, "Wartung"}});
    const LocalTime start = OpenMenuAt(0.3);
    ChooseMenu("new_order");
    WaitForWidget("NewOrderFlyout");
    // Saving is blocked while the panel is still empty and becomes possible after the inputs below
    // are filled, which the wait before the click on BtnSave relies on.
    EXPECT_FALSE(Find<QWidget>("BtnSave")->isEnabled());
    Find<SelectBox>("selectBoxCustomer")->SetId(customer->Id);
    // The signal is emitted by hand, as a choice made by the user would be announced, so that
    // whatever listens to IdChanged learns of the customer.
    emit Find<SelectBox>("selectBoxCustomer")->IdChanged(customer->Id);
    Fill("TimeNeededInput", "1:30");
    Fill("textboxShortDescription", "Filter wechseln");
    Fill("TextBoxNote", "Schlüssel beim Nachbarn");
    EXPECT_TRUE(Eventually([&] { return Find<QWidget>("BtnSave")->isEnabled(); }));
    SaveScreenshot(board, "board-new-order-panel");
    Click("BtnSave");
    EXPECT_TRUE(Eventually([&] { return All<KorvaneOrderItem>().size() == 1; }));
    // One save writes two rows: the note, the minutes and the employee are checked on the item,
    // the short description on the order. The typed "1:30" has to arrive as 90 minutes.
    const auto item = All<KorvaneOrderItem>().at(0);
    EXPECT_EQ(item->EmployeeId, anna->Id);
    EXPECT_EQ(item->OrderItemNote, "Schlüssel beim Nachbarn");
    EXPECT_EQ(item->SubItem_TimeNeeded, 90);
    // The time under the mouse comes from a pixel and can carry seconds, while the new order
    // starts on a full minute. A click at 10:17:43, for example, has to give 10:17:00, so the
    // expected time is built from hour and minute alone.
    EXPECT_EQ(item->StartDateTime, LocalTime(start.ToQDate(), QTime(start.ToQTime().hour(), start.ToQTime().minute())));
    EXPECT_EQ(All<KorvaneOrders>().at(0)->ShortDescription, "Filter wechseln");
    Settle();
    EXPECT_TRUE(Eventually([&] { return !board->View()->RowOf(anna->Id)->bars.empty(); }));
}

// Selecting a reservation in the list is enough to rewrite a colour that the combo box lacks.
// "Grün" is such a colour, "Blau" is one it offers.
TEST_F(RowMenuTest, AReservationOfAColourThatTheChoiceDoesNotKnowShowsAndStoresYellow)
{
    using R = KorvaneEmployeeReservation;
    // Stores a reservation of Anna from Monday to the day after, differing in reason and colour
    // alone.
    const auto add = [&](const QString& reason, const QString& colour) {
        return Add<R>({{&R::EmployeeId, anna->Id},
                       {&R::StartDate, Monday},
                       {&R::EndDate, Monday.AddDays(1)},
                       {&R::Reason, reason},
                       {&R::ReasonColor, colour}});
    };
    const auto green = add("Messe", "Grün");
    const auto blue = add("Schulung", "Blau");
    // Both rows were written to the store behind the board's back, so the day is set again to have
    // them read before the menu opens.
    Await(board->SetDate(Monday));
    Settle();
    OpenMenuAt(0.1);
    ChooseMenu("reservation");
    WaitForWidget("ReservationFlyout");

    // The row with the known colour is selected first. It has to keep "Blau", and the check at the
    // end proves that moving on to the other row did not carry "Gelb" over to it.
    ClickRow("ListViewReservations", "Schulung");
    EXPECT_EQ(Find<QComboBox>("comboboxColor")->currentText(), "Blau");
    ClickRow("ListViewReservations", "Messe");
    EXPECT_EQ(Find<QComboBox>("comboboxColor")->currentText(), "Gelb");
    // Nothing is typed or saved by hand here; the selection itself causes the write.
    EXPECT_TRUE(Eventually([&] { return Stored(green)->ReasonColor == "Gelb"; }));
    SaveScreenshot(&window, "board-reservation-colour");
    EXPECT_EQ(Stored(green)->Reason, "Messe");
    EXPECT_EQ(Stored(blue)->ReasonColor, "Blau");
}

TEST_F(RowMenuTest, ABarIsSharedAndGetsAFixedDate)
{
    // The order needs 120 minutes, which makes the halves of the later share 60 each.
    const auto order = AddOrder(12.5, 120, {{&O::OrderNumber, "A-1"}});
    const auto item = DropOn(anna, order, At(0, 8));
    Await(board->CreateGrid());
    Settle();

    // Ctrl with a click opens the same menu.
    QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      board->View()->BarRect(anna->Id, item->Id).center());
    ASSERT_TRUE(Eventually([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
    // An open popup takes the mouse input, so it has to be gone before the board can receive the
    // right-click below.
    QApplication::activePopupWidget()->close();
    SettleWidgets();

    QTest::mouseClick(board->View()->viewport(), Qt::RightButton, {},
                      board->View()->BarRect(anna->Id, item->Id).center());
    ASSERT_TRUE(Eventually([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
    SaveScreenshot(QApplication::activePopupWidget(), "board-item-menu");
    ChooseMenu("ShareWith");
    // The right arrow opens the submenu of ShareWith, whose entries are named after the employee's
    // id, such as "share7" for id 7. It then is the active popup, from which the next entry is
    // chosen.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    SettleWidgets();
    ChooseMenu("share" + QString::number(bert->Id));
    EXPECT_TRUE(Eventually([&] { return All<KorvaneOrderItem>().size() == 2; }));
    Settle();
    EXPECT_TRUE(Eventually([&] { return board->View()->RowOf(bert->Id)->bars.size() == 1; }));
    // Reads the minutes from the store at every call. Sorting by Id puts the original item before
    // its share, so the order of the result is stable.
    const auto minutes = [&] {
        std::vector<int> each;
        for (const auto& one : All<KorvaneOrderItem>(Where(&KorvaneOrderItem::OrderId, order->Id), "Id"))
            each.push_back(one->SubItem_TimeNeeded);
        return each;
    };
    EXPECT_EQ(minutes(), (std::vector{60, 60}));

    // The share is deleted from Bert's bar: Anna's item has the whole minutes again.
    const int shareId = All<KorvaneOrderItem>(Where(&KorvaneOrderItem::IsSubItem, true)).at(0)->Id;
    // A left click without Ctrl opens the flyout of the planned item instead of the menu.
    QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {},
                      board->View()->BarRect(bert->Id, shareId).center());
    WaitForWidget("flyoutPlannedItem");
    Click("delete");
    // With braces, std::vector{120} is a vector holding the single number 120; round brackets
    // would make 120 zeros. The lambda is run anew at every attempt, since the minutes return
    // after the share has been deleted.
    EXPECT_TRUE(Eventually([&] { return minutes() == std::vector{120}; })) << testing::PrintToString(minutes());
    Settle();
    EXPECT_TRUE(Eventually([&] { return board->View()->RowOf(bert->Id)->bars.empty(); }));

    QTest::mouseClick(board->View()->viewport(), Qt::RightButton, {},
                      board->View()->BarRect(anna->Id, item->Id).center());
    ASSERT_TRUE(Eventually([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
    ChooseMenu("SetFixedDate");
    // The fixed date is taken from the start of the bar, and the order also gets a chat message
    // naming that day.
    EXPECT_TRUE(Eventually([&] { return Stored(order)->DueDate == At(0, 8); }));
    EXPECT_TRUE(Eventually([&] { return All<KorvaneChat>().size() == 1; }));
    EXPECT_EQ(All<KorvaneChat>().at(0)->ChatText, "Fixtermin auf 07.01.2030 gesetzt");
    Settle();
    SaveScreenshot(board, "board-shared-fixed");
}

TEST_F(RowMenuTest, AShareThatTheServerRefusesIsUndoneAndSaysSo)
{
    const auto order = AddOrder(12.5, 120);
    const auto item = DropOn(anna, order, At(0, 8));
    Await(board->CreateGrid());
    Settle();
    // The refusal is set up after DropOn, because planning the order has to store an item itself.
    // From here on the insert of the share fails.
    server.Refuse(Command("INSERT", "KorvaneOrderItem"));
    QTest::mouseClick(board->View()->viewport(), Qt::RightButton, {},
                      board->View()->BarRect(anna->Id, item->Id).center());
    ASSERT_TRUE(Eventually([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
    ChooseMenu("ShareWith");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    SettleWidgets();
    ChooseMenu("share" + QString::number(bert->Id));
    ASSERT_TRUE(Eventually([&] { return !prompts->messages.isEmpty(); }));
    // Just the beginning is compared, so the message may go on with details of the failure.
    EXPECT_TRUE(prompts->messages.last().startsWith("Teilung konnte nicht erfolgreich durchgeführt werden!"))
        << prompts->messages.join("\n").toStdString();
    const auto items = All<KorvaneOrderItem>();
    // Ends the test if the count is wrong, as the next line reads the first element.
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->SubItem_TimeNeeded, Stored(item)->SubItem_TimeNeeded);
    EXPECT_EQ(Stored(item)->SubItem_TimeNeeded, item->SubItem_TimeNeeded);
}

TEST_F(RowMenuTest, ABarThatAColleagueChangedShowsItsOrderOnceAndThenWhatIsStored)
{
    const auto item = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    Await(board->CreateGrid());
    Settle();
    // The changed order is shown on its page in a dialog, which needs the order pages to be
    // registered.
    RegisterOrderPages();
    const Colleague admin("admin");
    const auto rightClick = [&] {
        QTest::mouseClick(board->View()->viewport(), Qt::RightButton, {},
                          board->View()->BarRect(anna->Id, item->Id).center());
    };
    const auto menu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    // Looks the bar up at every call, because the item behind it is replaced once the board has
    // taken over the stored state.
    const auto bar = [&] { return RowOf(anna).bars.at(0).item; };

    // The colleague moves the item, then releases its order, which leaves the item as it is. Each time the order is
    // shown instead of the menu, and from then on the bar shows what is stored, so that the next right-click opens the
    // menu that fits it.
    const std::vector<std::function<void()>> changes{
        [&] { admin.Change<I>(item->Id, {{&I::StartDateTime, At(0, 10)}, {&I::EndDateTime, At(0, 10, 59)}}); },
        [&] { admin.Change<O>(item->OrderId, {{&O::OrderState, Released}}); }};
    for (size_t change = 0; change < changes.size(); ++change) {
        SCOPED_TRACE(change);
        changes[change]();
        rightClick();
        ASSERT_TRUE(Eventually([] { return TopDialog() != nullptr; }));
        EXPECT_FALSE(menu());
        // Rejecting closes the order without saving, so the colleague's change stays the latest
        // one.
        TopDialog()->Reject();
        EXPECT_TRUE(Eventually([] { return TopDialog() == nullptr; }));
        Settle();
        rightClick();
        ASSERT_TRUE(Eventually(menu));
        EXPECT_FALSE(TopDialog());
        // After the move the order can still be sent. After the second change it is released and
        // the entry is disabled, which shows that the menu was built from the new state and not
        // from the old bar.
        EXPECT_EQ(menu()->findChild<QAction*>("SendOrder")->isEnabled(), change == 0);
        menu()->close();
        SettleWidgets();
    }
    EXPECT_EQ(bar()->StartDateTime, At(0, 10));
    EXPECT_EQ(bar()->Order->OrderState, Released);

    // Deleted meanwhile: the user is told, and the board is built again without the bar.
    server.Sql(QString("DELETE FROM KorvaneOrderItem WHERE Id = %1").arg(item->Id));
    // The row was removed by plain SQL, and the bar is still drawn. It is this click on it that
    // brings the deletion to light.
    rightClick();
    EXPECT_TRUE(Eventually([&] { return prompts->messages.contains(Lang::GetString("item_was_deleted")); }));
    Settle();
    EXPECT_TRUE(Eventually([&] { return board->View()->RowOf(anna->Id)->bars.empty(); }));
    EXPECT_FALSE(QApplication::activePopupWidget());
}

// The planned times are set on the order object and handed to the board with SetPlanningOrders;
// the test does not drop the order on a row.
TEST_F(RowMenuTest, TheMapButtonOfAnAutomaticRunsBoardShowsWhereTheRunPutTheOrders)
{
    const auto order = AddOrder(12.5, 120, {{&O::OrderNumber, "S-1"}});
    order->Employee = anna;
    order->PlanningStart = order->RatingFirstQuarterDate = At(0, 8);
    order->PlanningEnd = At(0, 10);
    // The mode and the orders are set before the grid is built, so that the grid is drawn from
    // them.
    board->SetAutoPlannerMode(true);
    board->SetPlanningOrders({order});
    Await(board->CreateGrid());
    Settle();
    QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {}, board->View()->MapButtonRect(anna->Id).center());
    // The title joins PlanningStart and PlanningEnd, 08:00 and 10:00, which proves that the dialog
    // uses the run's times.
    WaitForDialog("07.01.2030 08:00 - 10:00");
    Click("btnClose");
}

} // namespace
} // namespace korvane::board
