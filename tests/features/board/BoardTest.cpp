/*
 * Drives a board of two employees with the mouse and drag events a user would cause, and compares
 * the bars in its rows with what the server has stored. DropOn stores an item, Build loads it into
 * the rows, and then an event starts a handler that may go on after the event returns, so results
 * are awaited with Eventually. The server can hold, refuse and record chosen requests, which
 * settles the order in which loads, commands and rebuilds overlap. A row accepting a drop says
 * only that the command was started; refusals come later as messages or reported errors.
 */
#include "BoardTest.h"

namespace korvane::board {
namespace {

/// The board's company goes into the mails of every page; a board read that a company switch overtakes leaves it out.
TEST_F(StoreTest, ABoardReadThatACompanySwitchHasOvertakenKeepsTheFormerCompanyOutOfTheMails)
{
    const auto north = Add<KorvaneCompany>({{&KorvaneCompany::Name, "Nord"}});
    const auto south = Add<KorvaneCompany>({{&KorvaneCompany::Name, "Süd"}});
    Add<KorvaneZipMain>({{&KorvaneZipMain::Name, "Bremen"}, {&KorvaneZipMain::CompanyId, north->Id}});
    Generell::CompanyId = north->Id;
    // The first company query is held, so the read has begun for Nord but cannot finish before the
    // switch to Süd below.
    server.Hold(Nth(1, Command("QUERY", "KorvaneCompany")));
    const Task<BoardSources> read = BoardSources::Load();
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    Await(Table::SelectCompany(south->Id));
    server.Release();
    // The overtaken read still gives its own caller the company it began with. Just the shared
    // globals, checked next, stay unfilled.
    EXPECT_EQ(Await(read).company->Name, "Nord");

    EXPECT_FALSE(Globals::CurrentKorvaneCompany);
    EXPECT_TRUE(Globals::korvaneZipMainCollection.empty());
}

TEST_F(BoardTest, ABuildReadsAFixedNumberOfRequestsHoweverManyBars)
{
    DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    // Without this, the requests that stored the item would count as part of the build.
    server.ClearRequests();
    Build();
    const auto fewBars = server.Requests().size();
    EXPECT_EQ(ItemIdsOn(anna).size(), 1u);

    // Odd days go to Bert (1 and 3), even ones to Anna (2 and 4). With the bar of day 0 Anna has
    // three and Bert two, the five expected below.
    for (int day = 1; day < 5; ++day)
        DropOn(day % 2 ? bert : anna, AddOrder(12.5, 60), At(day, 8));
    server.ClearRequests();
    Build();
    EXPECT_EQ(server.Requests().size(), fewBars);
    EXPECT_EQ(ItemIdsOn(anna).size() + ItemIdsOn(bert).size(), 5u);
}

TEST_F(BoardTest, ABarMovesToAnotherRowWhileTheBoardIsRebuiltDuringTheDrag)
{
    const auto item = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    Build();
    const QRect bar = board->View()->BarRect(anna->Id, item->Id);
    ASSERT_FALSE(bar.isEmpty());

    bool dragged = false;
    // The runner takes the place of the drag loop: it is given the id of the pulled bar and sends
    // enter, move and drop itself. That leaves room to rebuild the grid between the start of the
    // drag and its drop.
    BoardView::SetBarDragRunner([&](int itemId) {
        dragged = true;
        // The rows and bars the drag began on are replaced before it ends.
        board->CreateGrid();
        Settle();
        QMimeData data;
        data.setData(BoardView::BarMimeType, QByteArray::number(itemId));
        // Bert's row is looked up only now, after the rebuild, because the rows have been replaced
        // since the drag began.
        const QPoint target = board->View()->RowRect(bert->Id).topLeft() + QPoint(4, 10);
        QWidget* viewport = board->View()->viewport();
        QDragEnterEvent enter(target, Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(target, Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &move);
        QDropEvent drop(target, Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &drop);
    });
    QWidget* viewport = board->View()->viewport();
    // Moving 40 pixels with the button held is far enough to count as a drag. The runner is called
    // from within the move event, so the drop has been sent when mouseMove returns.
    QTest::mousePress(viewport, Qt::LeftButton, {}, bar.center());
    QTest::mouseMove(viewport, bar.center() + QPoint(0, 40));
    // The runner belongs to the class and not to this view. Left in place, it would reach into the
    // next test and refer to local variables that are gone.
    BoardView::SetBarDragRunner({});
    ASSERT_TRUE(dragged);
    EXPECT_TRUE(Eventually([&] { return Stored(item)->EmployeeId == bert->Id; }, std::chrono::seconds(5)))
        << prompts->messages.join("\n").toStdString();
    Settle();
    EXPECT_TRUE(Eventually([&] { return ItemIdsOn(bert) == std::vector{item->Id}; }));
    EXPECT_TRUE(ItemIdsOn(anna).empty());
}

TEST_F(BoardTest, AClickOnAnEmployeesNameShowsTheMinutesOfWorkAndRideOfTheRow)
{
    const auto first = DropOn(anna, AddOrder(25, 60), At(0, 8));
    const auto second = DropOn(anna, AddOrder(12.5, 45), At(1, 8));
    Build();
    const QRect row = board->View()->RowRect(anna->Id);
    // An x of 20 lies on the name at the left end of the row, outside the bars.
    QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {}, QPoint(20, row.center().y()));
    const auto* totals = Find<PropertyGrid>("employeeTotals");
    QStringList lines;
    for (const auto& line : totals->Lines())
        lines << line.Name + " " + line.Content;
    const double ride = Stored(first)->DrivingTimeToCustomer + Stored(second)->DrivingTimeToCustomer;
    // The minutes of work are those of both orders, 60 + 45 = 105. The ride is the sum of both
    // items' DrivingTimeToCustomer, taken from the stored items rather than written here as a
    // number.
    EXPECT_EQ(lines,
              (QStringList{"Mitarbeiter: " + anna->LastName, "Arbeitszeit: 105", "Heimfahrt: " + FormatNumber(ride)}));
    // With a ride of 0 the comparison above would hold without anything having been added up.
    EXPECT_GT(ride, 0);
    SaveScreenshot(&window, "board-employee-totals");
}

TEST_F(BoardTest, AShareThatRunsWithItsMainItemAndAReleasedItemStayWhereTheyAre)
{
    const auto main = DropOn(anna, AddOrder(12.5, 120), At(1, 8));
    ASSERT_TRUE(Await(planning::ShareItem(main, bert, prompts)).done);
    // At this point there is one share in the store, so the first hit is the right one. The second
    // share, made further down, has to be found by its parent instead.
    const auto share = All<I>(Where(&I::IsSubItem, true)).at(0);
    const auto released = DropOn(bert, AddOrder(12.5, 60), At(2, 8));
    Await(Table::SaveValues<O>(released->OrderId, {{&O::OrderState, Released}}));
    // A part of an order released on its own, while the order is still planned.
    const auto releasedPart = DropOn(bert, AddOrder(12.5, 60), At(3, 8));
    Await(Table::SaveValues<I>(releasedPart->Id, {{&I::OrderItemState, Released}}));
    // A share that keeps its own times is moved like any item.
    const auto other = DropOn(anna, AddOrder(12.5, 120), At(4, 8));
    ASSERT_TRUE(Await(planning::ShareItem(other, bert, prompts)).done);
    const auto loose = All<I>(Where(&I::SubItemParentOrderItemId, other->Id)).at(0);
    Await(Table::SaveValues<I>(loose->Id, {{&I::SubItem_IsSychron, false}}));
    Build();

    std::vector<int> dragged;
    // This runner only notes which bars start a drag. Nothing is dropped, so all five bars stay in
    // place throughout the loop.
    BoardView::SetBarDragRunner([&](int itemId) { dragged.push_back(itemId); });
    QWidget* viewport = board->View()->viewport();
    // The order of the pairs matters: the list of dragged ids and the list of messages are both
    // compared in this order.
    for (const auto& [employee, item] :
         {std::pair(bert, share), {bert, released}, {bert, releasedPart}, {bert, loose}, {anna, main}}) {
        const QRect bar = board->View()->BarRect(employee->Id, item->Id);
        ASSERT_FALSE(bar.isEmpty());
        QTest::mousePress(viewport, Qt::LeftButton, {}, bar.center());
        QTest::mouseMove(viewport, bar.center() + QPoint(0, 40));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, bar.center() + QPoint(0, 40));
        SettleWidgets();
    }
    BoardView::SetBarDragRunner({});
    // The first three bars never start a drag. The loose share and the main item do, in the order
    // of the loop.
    EXPECT_EQ(dragged, (std::vector{loose->Id, main->Id}));
    // A pull on a bar that stays is no click: it says why, and opens nothing.
    const QStringList why{"Ein Anteil, der mit seinem Haupteinsatz läuft, wird mit ihm verschoben.",
                          "Ein freigegebener Einsatz kann nicht mehr verschoben werden.",
                          "Ein freigegebener Einsatz kann nicht mehr verschoben werden."};
    EXPECT_EQ(prompts->messages, why);
    EXPECT_EQ(FindVisible("flyoutPlannedItem"), nullptr);
    // Emptied so that the drops below can be compared with the same three messages again.
    prompts->messages.clear();

    // Dropped all the same, as a bar of a board that a colleague's change has overtaken: nothing moves.
    for (const auto& item : {share, released, releasedPart}) {
        const auto told = prompts->messages.size();
        QMimeData data;
        data.setData(BoardView::BarMimeType, QByteArray::number(item->Id));
        // The row takes the drop, as it cannot tell that the item must stay. The command behind it
        // refuses, which shows in one more message than before.
        ASSERT_TRUE(DragTo(board->View(), data, anna->Id, At(3, 9), 50));
        EXPECT_TRUE(Eventually([&] { return prompts->messages.size() > told; }, std::chrono::seconds(5)));
        Settle();
        EXPECT_EQ(Stored(item)->StartDateTime, item->StartDateTime);
        EXPECT_EQ(Stored(item)->EmployeeId, bert->Id);
    }
    EXPECT_EQ(prompts->messages, why);
}

TEST_F(BoardTest, TheNewestLoadOfARowWins)
{
    DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    Build();
    // The first load of the row is held at its item query, while a second one, started after
    // another item was stored, runs to its end.
    server.Hold(Nth(1, Command("QUERY", "KorvaneOrderItem")));
    board->ReloadRows({anna->Id});
    EXPECT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    const auto second = DropOn(anna, AddOrder(12.5, 60), At(1, 8));
    board->ReloadRows({anna->Id});
    EXPECT_TRUE(Eventually([&] { return ItemIdsOn(anna).size() == 2; }));
    server.Release();
    Settle();
    // The first load has finished late by now. Had its result been used, the row could have fallen
    // back to one item.
    EXPECT_EQ(ItemIdsOn(anna).size(), 2u);
    // The map's list of stops holds each of them once.
    EXPECT_EQ(std::ranges::count(board->OrderInfos(), anna->Id, &OrderInfo::EmployeeId), 2);

    // A build that begins overtakes a row load that is still running.
    server.Hold(Nth(1, Command("QUERY", "KorvaneOrderItem")));
    board->ReloadRows({anna->Id});
    EXPECT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    // The item changes hands while the row load for Anna is held. If that load were still applied
    // after the build, the bar could show on both rows.
    Await(Table::SaveValues<KorvaneOrderItem>(second->Id, {{&KorvaneOrderItem::EmployeeId, bert->Id}}));
    board->CreateGrid();
    server.Release();
    Settle();
    EXPECT_EQ(ItemIdsOn(anna).size(), 1u);
    EXPECT_EQ(ItemIdsOn(bert), std::vector{second->Id});
}

TEST_F(BoardTest, SeveralDroppedOrdersArePlannedByTheEngineAndLockedOnesAreSkipped)
{
    const auto first = AddOrder(12.5, 60);
    const auto second = AddOrder(25, 60);
    const auto locked = AddOrder(12.5, 60, {{&KorvaneOrders::Locked4SimulationBy, 77}});
    // Three orders are dropped at once, one of them locked by 77, so two bars are to appear, on
    // whichever rows the engine chooses.
    ASSERT_TRUE(DragTo(board->View(), *OrdersData({first->Id, second->Id, locked->Id}), anna->Id, At(0, 8), 50));
    // The board is built anew only once the planning has ended, well after the orders are stored as planned: until
    // then it is not loading either.
    EXPECT_TRUE(Eventually([&] { return ItemIdsOn(anna).size() + ItemIdsOn(bert).size() == 2u; }));
    Settle();
    // Counted again once all is settled, as the locked order could have turned up after the first
    // two.
    EXPECT_EQ(ItemIdsOn(anna).size() + ItemIdsOn(bert).size(), 2u);
    EXPECT_EQ(Stored(first)->OrderState, Planned);
    EXPECT_EQ(Stored(second)->OrderState, Planned);
    EXPECT_EQ(Stored(first)->SimulationId, -1);
    EXPECT_EQ(Stored(locked)->OrderState, OrderStateId::New);
    EXPECT_EQ(Stored(locked)->Locked4SimulationBy, 77);
    EXPECT_TRUE(History().isEmpty());
}

TEST_F(BoardTest, TheSettingsMarkupFillsTheBarsAndTheItemPanelAndAFaultInItBreaksNothing)
{
    using S = KorvaneSettings;
    const auto item =
        DropOn(anna, AddOrder(12.5, 60, {{&KorvaneOrders::Description, "Schlüssel beim Hausmeister"}}), At(0, 8));
    for (const QString& markup :
         {QString("<TextBlock Text='{Binding KorvaneOrders.Description}' />"), QString("<TextBlock Text='{Binding")}) {
        // Add gives the new settings a key of its own, so the row is put back to Id 1 afterwards,
        // the key under which the fixture saves settings too.
        server.Sql("DELETE FROM KorvaneSettings");
        Add<S>({{&S::OrderItemProperties, markup}, {&S::AdditionalOrderProperties, markup}});
        server.Sql("UPDATE KorvaneSettings SET Id = 1");
        // A new board is made for each markup, so that it loads with the settings just stored and
        // not with those the fixture's board has read.
        auto* fresh = new GantGrid;
        fresh->SetEmployees({anna}, false);
        TestWindow window(fresh);
        window.show();
        Await(fresh->SetDate(Monday));
        EXPECT_TRUE(Eventually([&] { return !fresh->IsLoading(); }));
        SettleWidgets();
        const QRect bar = fresh->View()->BarRect(anna->Id, item->Id);
        QTest::mouseClick(fresh->View()->viewport(), Qt::LeftButton, {}, bar.center());
        QWidget* panel = WaitForWidget("flyoutPlannedItem");
        const QWidget* extra = panel->findChild<QWidget*>("AdditionalOrderProperties");
        // Only the complete markup ends with "/>", so the description must appear in the first
        // round and must be missing in the second. The panel itself has to open in both.
        EXPECT_EQ(extra && extra->accessibleName() == "Schlüssel beim Hausmeister", markup.endsWith("/>"))
            << markup.toStdString();
        // The panel is closed before the next round, where WaitForWidget could otherwise find this
        // one.
        Press(Qt::Key_Escape);
        SettleWidgets();
    }
}

TEST_F(BoardTest, ForeignOrMalformedBarDataIsRefused)
{
    // Only a plain positive number that fits an int is an id. 0 and -3 are not positive, "12x" and
    // " 12" hold more than digits, and 99999999999 is beyond the largest int, 2147483647.
    const std::pair<QByteArray, std::optional<int>> cases[] = {
        {"12", 12},
        {"0", std::nullopt},
        {"-3", std::nullopt},
        {"12x", std::nullopt},
        {" 12", std::nullopt},
        {"99999999999", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, id] : cases) {
        QMimeData data;
        data.setData(BoardView::BarMimeType, text);
        EXPECT_EQ(BoardView::BarIdOf(&data), id) << text.toStdString();
    }
    // The same digits as plain text are no bar either: the MIME type has to match as well.
    QMimeData plain;
    plain.setText("12");
    EXPECT_EQ(BoardView::BarIdOf(&plain), std::nullopt);
}

TEST_F(BoardTest, ADroppedOrderBeginsWhereThePointerShowsOrRightBehindTheItemBefore)
{
    // The clock stands at Monday noon, so a drop at 11:00 that day lies in the past and one at
    // 13:00 or 15:00 does not.
    LocalTime::FixNow(At(0, 12));
    const auto before = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    const auto child = AddOrder(12.5, 30, {{&KorvaneOrders::OrderNumber, "K-1"}});
    // The parent names its child by order number, which is how dropping the parent alone brings
    // the child along.
    const auto parent = AddOrder(12.5, 60, {{&KorvaneOrders::ChildOrderNumber, "K-1"}});
    const auto high = AddOrder(12.5, 60);
    const auto shifted = AddOrder(12.5, 50);
    Build();
    BoardView* view = board->View();

    // Nothing lands in the past, whatever is dragged.
    EXPECT_FALSE(DragTo(view, *OrdersData({high->Id}), anna->Id, At(0, 11), 50));
    QMimeData token;
    token.setData(BoardView::AbsenceMimeType, "1");
    EXPECT_FALSE(DragTo(view, token, anna->Id, At(0, 11), 50));

    // Low in the row the order begins at the shown time, even on a day that is free before it.
    ASSERT_TRUE(DragTo(view, *OrdersData({parent->Id}), anna->Id, At(1, 13), 50));
    EXPECT_TRUE(Eventually([&] { return Stored(parent)->OrderState == Planned; }));
    Settle();
    const auto parentItem = ItemOf(parent);
    EXPECT_EQ(parentItem->StartDateTime, At(1, 13));
    // Its child follows on the same row.
    EXPECT_TRUE(Eventually([&] { return ItemIdsOn(anna).size() == 3; }));
    // The three bars are the item of 08:00, the parent and the child. The link between the last
    // two is stored on both sides, so both are checked.
    const auto childItem = ItemOf(child);
    EXPECT_EQ(childItem->ParentOrderItemId, parentItem->Id);
    EXPECT_EQ(Stored(parentItem)->ChildOrderItemId, childItem->Id);
    EXPECT_GE(childItem->StartDateTime, At(1, 13));

    // High in the row it may begin right behind the item before.
    ASSERT_TRUE(DragTo(view, *OrdersData({high->Id}), anna->Id, At(0, 15), 10));
    EXPECT_TRUE(Eventually([&] { return Stored(high)->OrderState == Planned; }));
    // The start must lie after 08:00, where the item before begins, and ahead of the 15:00 under
    // the pointer.
    EXPECT_LT(ItemOf(high)->StartDateTime, At(0, 15));
    EXPECT_GT(ItemOf(high)->StartDateTime, before->StartDateTime);
    Settle();

    // With Shift the order lies exactly where it was dropped, for its own minutes, and leaves no history.
    ASSERT_TRUE(DragTo(view, *OrdersData({shifted->Id}, true), bert->Id, At(2, 10), 50));
    EXPECT_TRUE(Eventually([&] { return Stored(shifted)->OrderState == Planned; }));
    // Day 2 is the Wednesday, here the 9th, and the order's own 50 minutes from 10:00 end at
    // 10:50.
    EXPECT_EQ(StoredTimes(ItemOf(shifted)), "09. 10:00-10:50");
    EXPECT_TRUE(ItemOf(shifted)->PlannedAsEmergency);
    // Five items have been planned, but the one dropped with Shift writes no entry. The four
    // belong to the first item, the parent, its child and the order dropped high.
    EXPECT_EQ(History(), QStringList(4, "PLANNED eingeplant"));
    Settle();
    EXPECT_TRUE(Eventually([&] { return ItemIdsOn(bert) == std::vector{ItemOf(shifted)->Id}; }));
    EXPECT_EQ(ItemIdsOn(anna).size(), 4u);
}

TEST_F(BoardTest, ABarThatAColleagueHasChangedIsNotMoved)
{
    const auto item = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    Build();
    // Written straight into the database, so the board's bar still carries the former stamp when
    // it is dropped.
    server.Sql(QString("UPDATE KorvaneOrderItem SET ModifiedBy = 'kollege', Modified = '2099-01-01 00:00:00' "
                       "WHERE Id = %1")
                   .arg(item->Id));
    server.ClearRequests();
    QMimeData data;
    data.setData(BoardView::BarMimeType, QByteArray::number(item->Id));
    ASSERT_TRUE(DragTo(board->View(), data, bert->Id, At(1, 9), 50));
    EXPECT_TRUE(Eventually([&] { return !prompts->messages.isEmpty(); }));
    EXPECT_THAT(prompts->messages.join("\n").toStdString(), testing::HasSubstr("anderen Benutzer"));
    Settle();
    // The change is noticed before anything is saved: not one write has been sent since the list
    // was cleared.
    EXPECT_TRUE(server.Requests(AnyWrite()).isEmpty());
    EXPECT_EQ(Stored(item)->EmployeeId, anna->Id);
    EXPECT_EQ(ItemIdsOn(anna), std::vector{item->Id});
    EXPECT_TRUE(ItemIdsOn(bert).empty());
}

TEST_F(BoardTest, ARefusedDropOrMoveIsToldAndTheRowsShowWhatTheServerHas)
{
    const auto order = AddOrder(12.5, 60);
    const auto moved = DropOn(bert, AddOrder(12.5, 60), At(1, 8));
    Build();
    const ReportedErrors reported;
    server.Refuse(Nth(2, AnyWrite())); // the order, after its item
    ASSERT_TRUE(DragTo(board->View(), *OrdersData({order->Id}), anna->Id, At(1, 13), 50));
    EXPECT_TRUE(Eventually([&] { return reported.messages.size() == 1; }));

    // The first refusal is lifted before the next is set, so the move below fails at its own first
    // write.
    server.Behave();
    server.Refuse(Nth(1, AnyWrite()));
    QMimeData data;
    data.setData(BoardView::BarMimeType, QByteArray::number(moved->Id));
    ASSERT_TRUE(DragTo(board->View(), data, anna->Id, At(2, 9), 50));
    EXPECT_TRUE(Eventually([&] { return reported.messages.size() == 2; }));
    Settle();
    // The first drop failed after its item had been written. No such half may remain: the order is
    // new again and Anna's row is empty.
    EXPECT_EQ(MisplannedOrders(server), QStringList());
    EXPECT_EQ(Stored(order)->OrderState, OrderStateId::New);
    EXPECT_TRUE(ItemIdsOn(anna).empty());
    EXPECT_EQ(ItemIdsOn(bert), std::vector{moved->Id});
}

TEST_F(BoardTest, ClosingTheBoardWhileItsReadsAndWritesAreOutstandingEndsQuietly)
{
    const auto moved = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    const auto order = AddOrder(12.5, 60);
    Build();
    // Holding the insert of the dropped order and the update of the moved bar stops both commands
    // in the middle of their writes.
    server.Hold(Nth(1, Command("INSERT", "KorvaneOrderItem")));
    server.Hold(Nth(1, Command("UPDATE", "KorvaneOrderItem")));
    ASSERT_TRUE(DragTo(board->View(), *OrdersData({order->Id}), bert->Id, At(1, 13), 50));
    QMimeData data;
    data.setData(BoardView::BarMimeType, QByteArray::number(moved->Id));
    ASSERT_TRUE(DragTo(board->View(), data, bert->Id, At(2, 9), 50));
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 2; }));
    server.Hold(Command("QUERY"));
    board->CreateGrid();
    // Two requests are the held writes. Anything above that is a read of the rebuild, so reads and
    // writes are both outstanding when the board goes.
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() > 2; }));
    // The member is set to null along with the deletion, so it does not keep pointing to the freed
    // board.
    delete std::exchange(board, nullptr);
    server.Release();

    // The commands still go through to their end, whole.
    EXPECT_TRUE(
        Eventually([&] { return Stored(order)->OrderState == Planned && Stored(moved)->EmployeeId == bert->Id; }));
    // Settle would ask the deleted board whether it is loading, so only the widgets are waited
    // for.
    SettleWidgets();
    EXPECT_EQ(MisplannedOrders(server), QStringList());
}

TEST_F(BoardTest, HandlersThatWaitOnTheServerOutliveARebuildOfTheirRows)
{
    const auto moved = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    const auto tapped = DropOn(bert, AddOrder(12.5, 60), At(1, 8));
    Build();
    const QRect bar = board->View()->BarRect(bert->Id, tapped->Id);

    // The move and the tap have read their bars and wait for the server when the rows they came from are replaced.
    auto reads = std::make_shared<std::atomic<int>>(0);
    // The first two item queries are held, those of the move and the tap; the third and later
    // ones, sent by the rebuild, pass. Other requests do not raise the count, as && stops before
    // it. The counter sits behind a shared pointer so that copies of the condition count together.
    server.Hold([reads](const SeenRequest& seen) {
        return seen.word == "QUERY" && seen.table == "KorvaneOrderItem" && ++*reads <= 2;
    });
    QMimeData data;
    data.setData(BoardView::BarMimeType, QByteArray::number(moved->Id));
    ASSERT_TRUE(DragTo(board->View(), data, bert->Id, At(2, 9), 50));
    QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {}, bar.center());
    EXPECT_TRUE(Eventually([&] { return server.HeldCount() == 2; }));
    board->CreateGrid();
    // The rebuild must finish while both handlers are still held. Only then do they wake up with
    // their former rows gone.
    EXPECT_TRUE(Eventually([&] { return !board->IsLoading(); }));
    server.Release();

    WaitForWidget("flyoutPlannedItem");
    EXPECT_TRUE(Eventually([&] { return Stored(moved)->EmployeeId == bert->Id; }));
    Settle();
    EXPECT_TRUE(Eventually([&] { return ItemIdsOn(bert).size() == 2 && ItemIdsOn(anna).empty(); }));
}

} // namespace
} // namespace korvane::board
