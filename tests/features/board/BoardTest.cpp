#include "controls/editor/PropertyGrid.h"
#include "controls/list/OrderDrag.h"
#include "core/Format.h"
#include "features/board/BoardData.h"
#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "features/board/ItemButtons.h"
#include "features/board/PlannedItemPanel.h"
#include "planning/operations/board/StoredRuns.h"
#include "store/Generell.h"
#include "store/Globals.h"
#include "store/OrderStateId.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "store/tables/planning/KorvaneSimulation.h"
#include "store/tables/planning/KorvaneZipMain.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/system/KorvaneSettings.h"
#include "support/BoardCommandTest.h"
#include "support/Driving.h"
#include "support/Testing.h"

#include <QCheckBox>
#include <QMenu>
#include <QMimeData>

namespace korvane::board {
namespace {

/// Drags data over a row of the board to a time, `height` pixels below the row's top, as the window system does.
/// False when the row does not take it there.
bool DragTo(BoardView* view, const QMimeData& data, int employeeId, LocalTime time, int height)
{
    const QRect row = view->RowRect(employeeId);
    const double x = row.left() + view->Scale().Point(time) * view->Scale().MinuteWidth(row.width()) + 0.5;
    const QPoint point(int(x), row.top() + height);
    QWidget* viewport = view->viewport();
    QDragEnterEvent enter(point, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(point, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(point, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &drop);
    return drop.isAccepted();
}

std::unique_ptr<QMimeData> OrdersData(std::vector<int> ids, bool shift = false)
{
    return OrderDrag{ids, std::vector<int>(ids.size(), OrderStateId::New), shift}.ToMimeData();
}

class BoardTest : public BoardCommandTest
{
public:
    BoardTest()
    {
        board->SetPrompts(prompts);
        board->SetPeriodIndex(3); // five days
        window.show();
        Build();
    }

    void Build()
    {
        Await(board->SetDate(Monday));
        Settle();
    }

    void Settle()
    {
        EXPECT_TRUE(Eventually([&] { return !board->IsLoading(); }));
        SettleWidgets();
    }

    const RowData& RowOf(const KorvaneEmployeePtr& employee) { return *board->View()->RowOf(employee->Id); }

    std::vector<int> ItemIdsOn(const KorvaneEmployeePtr& employee)
    {
        std::vector<int> ids;
        for (const Bar& bar : RowOf(employee).bars)
            if (bar.item)
                ids.push_back(bar.item->Id);
        return ids;
    }

    GantGrid* board = [this] {
        auto* grid = new GantGrid;
        grid->SetEmployees({anna, bert}, false);
        return grid;
    }();
    TestWindow window{board};
};

/// The board's company goes into the mails of every page; a board read that a company switch overtakes leaves it out.
TEST_F(StoreTest, ABoardReadThatACompanySwitchHasOvertakenKeepsTheFormerCompanyOutOfTheMails)
{
    const auto north = Add<KorvaneCompany>({{&KorvaneCompany::Name, "Nord"}});
    const auto south = Add<KorvaneCompany>({{&KorvaneCompany::Name, "Süd"}});
    Add<KorvaneZipMain>({{&KorvaneZipMain::Name, "Bremen"}, {&KorvaneZipMain::CompanyId, north->Id}});
    Generell::CompanyId = north->Id;
    server.Hold(Nth(1, Command("QUERY", "KorvaneCompany")));
    const Task<BoardSources> read = BoardSources::Load();
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    Await(Table::SelectCompany(south->Id));
    server.Release();
    EXPECT_EQ(Await(read).company->Name, "Nord");

    EXPECT_FALSE(Globals::CurrentKorvaneCompany);
    EXPECT_TRUE(Globals::korvaneZipMainCollection.empty());
}

TEST_F(BoardTest, ABuildReadsAFixedNumberOfRequestsHoweverManyBars)
{
    DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    server.ClearRequests();
    Build();
    const auto fewBars = server.Requests().size();
    EXPECT_EQ(ItemIdsOn(anna).size(), 1u);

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
    BoardView::SetBarDragRunner([&](int itemId) {
        dragged = true;
        // The rows and bars the drag began on are replaced before it ends.
        board->CreateGrid();
        Settle();
        QMimeData data;
        data.setData(BoardView::BarMimeType, QByteArray::number(itemId));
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
    QTest::mousePress(viewport, Qt::LeftButton, {}, bar.center());
    QTest::mouseMove(viewport, bar.center() + QPoint(0, 40));
    BoardView::SetBarDragRunner({});
    ASSERT_TRUE(dragged);
    EXPECT_TRUE(Eventually([&] { return Stored(item)->EmployeeId == bert->Id; }, std::chrono::seconds(5)))
        << prompts->messages.join("\n").toStdString();
    Settle();
    EXPECT_TRUE(Eventually([&] { return ItemIdsOn(bert) == std::vector{item->Id}; }));
    EXPECT_TRUE(ItemIdsOn(anna).empty());
}

TEST_F(BoardTest, TheNewestLoadOfARowWins)
{
    DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    Build();
    server.Hold(Nth(1, Command("QUERY", "KorvaneOrderItem")));
    board->ReloadRows({anna->Id});
    EXPECT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    const auto second = DropOn(anna, AddOrder(12.5, 60), At(1, 8));
    board->ReloadRows({anna->Id});
    EXPECT_TRUE(Eventually([&] { return ItemIdsOn(anna).size() == 2; }));
    server.Release();
    Settle();
    EXPECT_EQ(ItemIdsOn(anna).size(), 2u);
    // The map's list of stops holds each of them once.
    EXPECT_EQ(std::ranges::count(board->OrderInfos(), anna->Id, &OrderInfo::EmployeeId), 2);

    // A build that begins overtakes a row load that is still running.
    server.Hold(Nth(1, Command("QUERY", "KorvaneOrderItem")));
    board->ReloadRows({anna->Id});
    EXPECT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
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
    ASSERT_TRUE(DragTo(board->View(), *OrdersData({first->Id, second->Id, locked->Id}), anna->Id, At(0, 8), 50));
    // The board is built anew only once the planning has ended, well after the orders are stored as planned: until
    // then it is not loading either.
    EXPECT_TRUE(Eventually([&] { return ItemIdsOn(anna).size() + ItemIdsOn(bert).size() == 2u; }));
    Settle();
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
        server.Sql("DELETE FROM KorvaneSettings");
        Add<S>({{&S::OrderItemProperties, markup}, {&S::AdditionalOrderProperties, markup}});
        server.Sql("UPDATE KorvaneSettings SET Id = 1");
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
        EXPECT_EQ(extra && extra->accessibleName() == "Schlüssel beim Hausmeister", markup.endsWith("/>"))
            << markup.toStdString();
        Press(Qt::Key_Escape);
        SettleWidgets();
    }
}

TEST_F(BoardTest, ForeignOrMalformedBarDataIsRefused)
{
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
    QMimeData plain;
    plain.setText("12");
    EXPECT_EQ(BoardView::BarIdOf(&plain), std::nullopt);
}

TEST_F(BoardTest, ADroppedOrderBeginsWhereThePointerShowsOrRightBehindTheItemBefore)
{
    LocalTime::FixNow(At(0, 12));
    const auto before = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    const auto child = AddOrder(12.5, 30, {{&KorvaneOrders::OrderNumber, "K-1"}});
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
    const auto childItem = ItemOf(child);
    EXPECT_EQ(childItem->ParentOrderItemId, parentItem->Id);
    EXPECT_EQ(Stored(parentItem)->ChildOrderItemId, childItem->Id);
    EXPECT_GE(childItem->StartDateTime, At(1, 13));

    // High in the row it may begin right behind the item before.
    ASSERT_TRUE(DragTo(view, *OrdersData({high->Id}), anna->Id, At(0, 15), 10));
    EXPECT_TRUE(Eventually([&] { return Stored(high)->OrderState == Planned; }));
    EXPECT_LT(ItemOf(high)->StartDateTime, At(0, 15));
    EXPECT_GT(ItemOf(high)->StartDateTime, before->StartDateTime);
    Settle();

    // With Shift the order lies exactly where it was dropped, for its own minutes, and leaves no history.
    ASSERT_TRUE(DragTo(view, *OrdersData({shifted->Id}, true), bert->Id, At(2, 10), 50));
    EXPECT_TRUE(Eventually([&] { return Stored(shifted)->OrderState == Planned; }));
    EXPECT_EQ(StoredTimes(ItemOf(shifted)), "09. 10:00-10:50");
    EXPECT_TRUE(ItemOf(shifted)->PlannedAsEmergency);
    EXPECT_EQ(History(), QStringList(4, "PLANNED eingeplant"));
    Settle();
    EXPECT_TRUE(Eventually([&] { return ItemIdsOn(bert) == std::vector{ItemOf(shifted)->Id}; }));
    EXPECT_EQ(ItemIdsOn(anna).size(), 4u);
}

TEST_F(BoardTest, ABarThatAColleagueHasChangedIsNotMoved)
{
    const auto item = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    Build();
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

    server.Behave();
    server.Refuse(Nth(1, AnyWrite()));
    QMimeData data;
    data.setData(BoardView::BarMimeType, QByteArray::number(moved->Id));
    ASSERT_TRUE(DragTo(board->View(), data, anna->Id, At(2, 9), 50));
    EXPECT_TRUE(Eventually([&] { return reported.messages.size() == 2; }));
    Settle();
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
    server.Hold(Nth(1, Command("INSERT", "KorvaneOrderItem")));
    server.Hold(Nth(1, Command("UPDATE", "KorvaneOrderItem")));
    ASSERT_TRUE(DragTo(board->View(), *OrdersData({order->Id}), bert->Id, At(1, 13), 50));
    QMimeData data;
    data.setData(BoardView::BarMimeType, QByteArray::number(moved->Id));
    ASSERT_TRUE(DragTo(board->View(), data, bert->Id, At(2, 9), 50));
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 2; }));
    server.Hold(Command("QUERY"));
    board->CreateGrid();
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() > 2; }));
    delete std::exchange(board, nullptr);
    server.Release();

    // The commands still go through to their end, whole.
    EXPECT_TRUE(
        Eventually([&] { return Stored(order)->OrderState == Planned && Stored(moved)->EmployeeId == bert->Id; }));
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
    server.Hold([reads](const SeenRequest& seen) {
        return seen.word == "QUERY" && seen.table == "KorvaneOrderItem" && ++*reads <= 2;
    });
    QMimeData data;
    data.setData(BoardView::BarMimeType, QByteArray::number(moved->Id));
    ASSERT_TRUE(DragTo(board->View(), data, bert->Id, At(2, 9), 50));
    QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {}, bar.center());
    EXPECT_TRUE(Eventually([&] { return server.HeldCount() == 2; }));
    board->CreateGrid();
    EXPECT_TRUE(Eventually([&] { return !board->IsLoading(); }));
    server.Release();

    WaitForWidget("flyoutPlannedItem");
    EXPECT_TRUE(Eventually([&] { return Stored(moved)->EmployeeId == bert->Id; }));
    Settle();
    EXPECT_TRUE(Eventually([&] { return ItemIdsOn(bert).size() == 2 && ItemIdsOn(anna).empty(); }));
}

TEST_F(BoardTest, TheItemPanelChangesReleasesAndUnplansAnItem)
{
    const auto item = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    Build();
    const auto open = [&] {
        const QRect bar = board->View()->BarRect(anna->Id, item->Id);
        QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {}, bar.center());
        return WaitForWidget("flyoutPlannedItem");
    };
    // The panel closes once its command is done.
    const auto closed = [&] {
        EXPECT_TRUE(Eventually([&] { return !FindVisible("flyoutPlannedItem"); }));
        Settle();
    };
    open();
    SaveScreenshot(board, "board-item-panel");
    Fill("TimeNeededInput", "2:00");
    Click("save");
    closed();
    EXPECT_EQ(Stored(item)->SubItem_TimeNeeded, 120);

    open();
    Click("send");
    closed();
    EXPECT_EQ(Stored<KorvaneOrders>(item->OrderId)->OrderState, Released) << prompts->messages.join("\n").toStdString();

    open();
    EXPECT_EQ(FindVisible("delete"), nullptr);
    Click("plannew_delete");
    closed();
    EXPECT_EQ(Await(Table::Get<KorvaneOrderItem>(item->Id))->Id, 0);
    EXPECT_TRUE(Eventually([&] { return ItemIdsOn(anna).empty(); }));
}

TEST_F(BoardTest, AnItemWhoseEndTheBoardComputesStoresItsEndWithTheMinutesItWasComputedFrom)
{
    // Planned by hand without minutes of their own: one with a stale end, one whose end is right already.
    const auto stale = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    const auto right = DropOn(bert, AddOrder(12.5, 60), At(1, 8));
    server.Sql(QString("UPDATE KorvaneOrderItem SET DistributedId = -1, SubItem_TimeNeeded = 0, TimePartsInfo = '' "
                       "WHERE Id IN (%1, %2)")
                   .arg(stale->Id)
                   .arg(right->Id));
    server.Sql(QString("UPDATE KorvaneOrderItem SET EndDateTime = '%1' WHERE Id = %2")
                   .arg(At(1, 8, 59).ToString(u"yyyy-MM-dd HH:mm:ss"))
                   .arg(right->Id));
    Build();
    for (const auto& item : {stale, right}) {
        EXPECT_TRUE(Eventually([&] { return Stored(item)->SubItem_TimeNeeded == 60; })) << item->Id;
        EXPECT_EQ(Stored(item)->EndDateTime, At(item == stale ? 0 : 1, 8, 59));
    }

    // Its panel shows the minutes, and saves them without anything typed.
    QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {},
                      board->View()->BarRect(anna->Id, stale->Id).center());
    WaitForWidget("flyoutPlannedItem");
    EXPECT_EQ(TextOf("TimeNeededInput"), "1:00");
    SaveScreenshot(board, "board-item-panel-computed-end");
    Click("save");
    EXPECT_TRUE(Eventually([&] { return !FindVisible("flyoutPlannedItem"); }));
    Settle();
    EXPECT_EQ(Stored(stale)->SubItem_TimeNeeded, 60);
}

TEST_F(BoardTest, AnItemThatADeviceMadeCountsItsOrdersMinutesAndKeepsWhatItStored)
{
    const auto item = DropOn(anna, AddOrder(12.5, 90), At(0, 8));
    server.Sql(QString("UPDATE KorvaneOrderItem SET DistributedId = -1, SubItem_TimeNeeded = 0, EndDateTime = '%1' "
                       "WHERE Id = %2")
                   .arg(At(0, 11, 59).ToString(u"yyyy-MM-dd HH:mm:ss"))
                   .arg(item->Id));
    server.Sql(QString("UPDATE KorvaneOrders SET ClientGenerated = 1 WHERE Id = %1").arg(item->OrderId));
    server.ClearRequests();
    Build();
    const auto bar = std::ranges::find(RowOf(anna).bars, item->Id, &Bar::ItemId);
    ASSERT_NE(bar, RowOf(anna).bars.end());
    EXPECT_EQ(bar->item->SubItem_TimeNeeded, 90);
    EXPECT_EQ(bar->right, board->View()->Scale().RightPoint(At(0, 11, 59)));
    SettleWidgets();
    EXPECT_EQ(Stored(item)->SubItem_TimeNeeded, 0);
    EXPECT_EQ(Stored(item)->EndDateTime, At(0, 11, 59));
    EXPECT_TRUE(server.Requests(AnyWrite()).isEmpty());
}

TEST_F(BoardTest, ABarWhoseEndTheBoardHasJustStoredMovesWithoutBeingTakenForAColleaguesChange)
{
    const auto item = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    server.Sql(QString("UPDATE KorvaneOrderItem SET DistributedId = -1, SubItem_TimeNeeded = 0, TimePartsInfo = '' "
                       "WHERE Id = %1")
                   .arg(item->Id));
    Build();
    ASSERT_TRUE(Eventually([&] { return Stored(item)->SubItem_TimeNeeded == 60; }));
    SettleWidgets();

    QMimeData data;
    data.setData(BoardView::BarMimeType, QByteArray::number(item->Id));
    ASSERT_TRUE(DragTo(board->View(), data, bert->Id, At(1, 9), 50));
    EXPECT_TRUE(Eventually([&] { return Stored(item)->EmployeeId == bert->Id; }))
        << prompts->messages.join("\n").toStdString();
    EXPECT_TRUE(Eventually([&] { return ItemIdsOn(bert) == std::vector{item->Id}; }));
    EXPECT_THAT(prompts->messages, testing::IsEmpty());
}

/// The captions of a panel's values, with their values, and its titles on their own.
QStringList LinesOf(const QWidget* panel)
{
    QStringList lines;
    for (const auto& line : panel->findChild<PropertyGrid*>("propertyGrid")->Lines())
        lines << (line.Title.isEmpty() ? line.Name + " " + line.Content : "# " + line.Title).trimmed();
    return lines;
}

TEST_F(BoardTest, TheItemPanelShowsTheOrderAndTheItemAndLocksTheCategoriesOnceReleased)
{
    const auto order = AddOrder(25, 60,
                                {{&O::OrderNumber, "A-4711"},
                                 {&O::ShortDescription, "Heizung warten"},
                                 {&O::CustomerName, "Meyer"},
                                 {&O::CustomerAddress1, "Hafenstraße 3"},
                                 {&O::CustomerZip, "26789"},
                                 {&O::CustomerCity, "Leer"},
                                 {&O::NecessaryEmployeeCount, 1}});
    const auto item = DropOn(anna, order, At(0, 8));
    Build();
    const auto open = [&] {
        QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {},
                          board->View()->BarRect(anna->Id, item->Id).center());
        return WaitForWidget("flyoutPlannedItem");
    };
    const QWidget* panel = open();
    const QStringList lines = LinesOf(panel);
    EXPECT_EQ(lines.mid(0, 8),
              (QStringList{"# Auftrag", "Auftragsnummer: A-4711", "Status: eingeplant", "Beschreibung: Heizung warten",
                           "Zeitbedarf (Min.): 60", "Anzahl Personen: 1", "# Einsatzort", "Name: Meyer"}))
        << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains("Straße: Hafenstraße 3"));
    EXPECT_TRUE(lines.contains("PLZ und Ort: 26789 Leer"));
    EXPECT_TRUE(lines.contains("# Einsatz"));
    EXPECT_TRUE(lines.contains("Mitarbeiter: " + anna->LastName));
    EXPECT_TRUE(lines.contains("Geplanter Beginn: 07.01.30 08:00"));
    EXPECT_TRUE(lines.contains("Beim Kunden ab: 07.01.30 08:30"));
    EXPECT_TRUE(lines.contains("Geplantes Ende: 07.01.30 09:59"));
    EXPECT_TRUE(lines.contains("Dauer des Einsatzes (Std.): 1:00"));
    EXPECT_EQ(lines.back(), "Anfahrt: 0:30");
    EXPECT_FALSE(lines.join("\n").contains("Fahrzeug"));
    EXPECT_FALSE(VisibleText(panel).contains("anderen Benutzer"));
    EXPECT_EQ(FindVisible("textboxOfferNumber"), nullptr);
    EXPECT_NE(FindVisible("TimeNeededInput"), nullptr);
    EXPECT_EQ(FindVisible("TimeNeededTextblock"), nullptr);
    // A planned order's categories can be added to.
    EXPECT_NE(FindVisible("TextBlockAdd"), nullptr);
    const auto parts = panel->findChild<PropertyGrid*>("propertyGridTimeParts")->Lines();
    ASSERT_FALSE(parts.empty());
    EXPECT_EQ(parts.front().Title, "Zeitaufteilung");
    EXPECT_EQ(parts.at(1).Name, "Anfahrt:");
    EXPECT_EQ(parts.at(1).Content, "00:30");
    SaveScreenshot(board, "board-item-panel-order");
    Click("send");
    EXPECT_TRUE(Eventually([&] { return !FindVisible("flyoutPlannedItem"); }));
    Settle();

    // Released, the order's categories and flags are only to be looked at, and so is its duration. A colleague's
    // later save is told of.
    server.Sql(QString("UPDATE KorvaneOrderItem SET ModifiedBy = 'kollege', Modified = '2099-01-01 00:00:00' "
                       "WHERE Id = %1")
                   .arg(item->Id));
    panel = open();
    EXPECT_TRUE(VisibleText(panel).contains("von einem anderen Benutzer geändert"));
    EXPECT_EQ(FindVisible("plannew"), nullptr);
    EXPECT_TRUE(Eventually([&] { return FindVisible("categorySelectionControl") != nullptr; }));
    EXPECT_EQ(FindVisible("TextBlockAdd"), nullptr);
    EXPECT_EQ(FindVisible("TimeNeededInput"), nullptr);
    EXPECT_EQ(TextOf("TimeNeededTextblock"), "1:00");
}

TEST_F(BoardTest, TheItemPanelLetsAShareRunBesideItsMainItemOnlyOnAnotherRow)
{
    const auto item = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    for (const auto& [employee, enabled] : {std::pair{bert, true}, std::pair{anna, false}}) {
        const auto share = Add<I>({{&I::OrderId, item->OrderId},
                                   {&I::EmployeeId, employee->Id},
                                   {&I::IsSubItem, true},
                                   {&I::SubItemParentOrderItemId, item->Id},
                                   {&I::StartDateTime, item->StartDateTime},
                                   {&I::EndDateTime, item->EndDateTime},
                                   {&I::SubItem_TimeNeeded, 30}});
        auto* panel = new PlannedItemPanel(prompts);
        TestWindow host(panel);
        host.show();
        ASSERT_TRUE(Await(panel->SetDataSource(Stored(share))));
        EXPECT_NE(FindVisible("toggle_sync"), nullptr);
        EXPECT_EQ(Find<QWidget>("toggle_sync")->isEnabled(), enabled) << employee->LastName.toStdString();
        EXPECT_EQ(FindVisible("storno"), nullptr);
        EXPECT_NE(FindVisible("gridSplit"), nullptr);
        Await(share->Remove());
    }
}

TEST_F(BoardTest, TheItemPanelSetsTheFlagsOfAnOrderOnlyWhileItIsNewOrPlanned)
{
    using C = KorvaneCompany;
    const auto company = Add<C>({{&C::OrderProp1, "Leiter"}});
    const auto item = DropOn(anna, AddOrder(12.5, 60, {{&KorvaneOrders::CompanyId, company->Id}}), At(0, 8));
    const auto open = [&] {
        Build();
        const QRect bar = board->View()->BarRect(anna->Id, item->Id);
        QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {}, bar.center());
        WaitForWidget("flyoutPlannedItem");
        SettleWidgets();
    };
    open();
    Click("CheckBoxProp1");
    EXPECT_TRUE(Eventually([&] { return Stored<KorvaneOrders>(item->OrderId)->BoolProperty1; }));
    Press(Qt::Key_Escape);

    server.Sql(QString("UPDATE KorvaneOrders SET OrderState = %1 WHERE Id = %2").arg(Released).arg(item->OrderId));
    open();
    EXPECT_TRUE(Find<QCheckBox>("CheckBoxProp1")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>("CheckBoxProp1")->isEnabled());
    EXPECT_EQ(FindVisible("TextBlockAdd"), nullptr);
    Press(Qt::Key_Escape);
}

TEST_F(BoardTest, TheItemPanelReleasesTheStoredItemAndStaysOpenWhenRefused)
{
    const auto item = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    Build();
    const auto open = [&] {
        QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {},
                          board->View()->BarRect(anna->Id, item->Id).center());
        return WaitForWidget("flyoutPlannedItem");
    };
    // Refused or failed, a command leaves its panel open with its button disabled; nothing is written.
    const auto refused = [&](const char* button) {
        Settle();
        EXPECT_NE(FindVisible("flyoutPlannedItem"), nullptr) << button;
        EXPECT_FALSE(Find<QWidget>(button)->isEnabled()) << button;
        EXPECT_EQ(Stored(item)->SubItem_TimeNeeded, 60) << button;
        EXPECT_EQ(Stored<KorvaneOrders>(item->OrderId)->OrderState, Planned) << button;
        Click("btnBack");
        EXPECT_TRUE(Eventually([&] { return !FindVisible("flyoutPlannedItem"); }));
        Build();
    };

    // No minutes are refused at the box, which keeps its button.
    open();
    server.ClearRequests();
    Fill("TimeNeededInput", "0:00");
    Click("save");
    EXPECT_TRUE(Find<QWidget>("TimeNeededInput")->property("invalid").toBool());
    EXPECT_TRUE(Find<QWidget>("save")->isEnabled());
    EXPECT_TRUE(server.Requests(AnyWrite()).isEmpty());
    Click("btnBack");
    EXPECT_TRUE(Eventually([&] { return !FindVisible("flyoutPlannedItem"); }));

    open();
    server.Sql(QString("UPDATE KorvaneOrderItem SET ModifiedBy = 'kollege', Modified = '2099-01-01 00:00:00' "
                       "WHERE Id = %1")
                   .arg(item->Id));
    Fill("TimeNeededInput", "2:00");
    server.ClearRequests();
    Click("save");
    EXPECT_TRUE(Eventually([&] { return prompts->messages.join("\n").contains("anderen Benutzer"); }));
    EXPECT_TRUE(server.Requests(AnyWrite()).isEmpty());
    refused("save");

    open();
    {
        const ReportedErrors errors;
        server.Refuse(AnyWrite());
        Click("send");
        EXPECT_TRUE(Eventually([&] { return !errors.messages.isEmpty(); }));
        server.Behave();
    }
    refused("send");

    // Sending releases the item as stored: a duration typed but not saved is dropped.
    open();
    Fill("TimeNeededInput", "2:00");
    Click("send");
    EXPECT_TRUE(Eventually([&] { return !FindVisible("flyoutPlannedItem"); }));
    Settle();
    EXPECT_EQ(Stored<KorvaneOrders>(item->OrderId)->OrderState, Released);
    EXPECT_EQ(Stored(item)->SubItem_TimeNeeded, 60);
}

TEST_F(BoardTest, BarsShowTheirDistanceFromTheBoardsCustomerInFixedBands)
{
    // The same customers in the company's default bands: green, yellow, red.
    std::vector<int> ids;
    for (const double km : {40.0, 90.0, 250.0}) {
        const auto item = DropOn(anna, AddOrder(12.5, 60), At(int(ids.size()), 8));
        server.Sql(QString("UPDATE KorvaneOrders SET CustomerLat = %1 WHERE Id = %2")
                       .arg(51 + km / 111.25, 0, 'f', 6)
                       .arg(item->OrderId));
        ids.push_back(item->Id);
    }
    using C = KorvaneCustomer;
    board->SetCustomer(Add<C>({{&C::Name, "Kunde"}, {&C::Lat, 51.0}, {&C::Lng, 7.0}}));
    Build();
    std::map<int, QColor> fills;
    for (const Bar& bar : RowOf(anna).bars)
        fills[bar.ItemId()] = bar.Fill();
    EXPECT_EQ(fills, (std::map<int, QColor>{{ids[0], QColor(0x00, 0x80, 0x00)},
                                            {ids[1], QColor(0xFF, 0xFF, 0x00)},
                                            {ids[2], QColor(0xFF, 0xA5, 0x00)}}));
}

TEST_F(BoardTest, AnOrderIsPlannedInParts)
{
    settings->DistributionDialog = true;
    // The board has read the server's settings row, which this database lacks.
    Generell::KorvaneSettings = settings;
    // Anna lacks the qualification at first: the part does not fit, which is reported, closes the panel and writes
    // nothing.
    const auto order = AddOrder(12.5, 120, {{&KorvaneOrders::QualificationId, 5}});
    emit board->View()->OrdersDropped({order->Id}, false, anna->Id, At(0, 8));
    WaitForWidget("DistributeSplitOrder");
    Fill("timetextboxSplitTime", "1:00");
    server.ClearRequests();
    Click("btnOK");
    EXPECT_TRUE(Eventually([&] { return !FindVisible("DistributeSplitOrder"); }));
    EXPECT_TRUE(prompts->messages.join("\n").contains("nicht eingeplant"));
    EXPECT_TRUE(server.Requests(AnyWrite()).isEmpty());
    Settle();

    Await(Table::SaveValues<KorvaneOrders>(order->Id, {{&KorvaneOrders::QualificationId, 0}}));
    emit board->View()->OrdersDropped({order->Id}, false, anna->Id, At(0, 8));
    WaitForWidget("DistributeSplitOrder");
    EXPECT_EQ(TextOf("DistributeSplitOrder/textblockStart"), FormatTimeStamp(At(0, 8)));
    SaveScreenshot(board, "board-split-panel");
    Fill("timetextboxSplitTime", "1:00");
    Click("btnOK");
    EXPECT_TRUE(Eventually([&] { return !FindVisible("DistributeSplitOrder"); }));
    Settle();
    const auto stored = Stored(order);
    EXPECT_EQ(stored->OrderState, OrderStateId::SplitOrder);
    EXPECT_EQ(stored->TimeDistributed, 60);
    EXPECT_EQ(stored->TimeNeeded, 120);
    const auto item = ItemOf(order);
    EXPECT_TRUE(item->IsSplittedOrder);
    EXPECT_EQ(item->SubItem_TimeNeeded, 60);
    EXPECT_TRUE(Eventually([&] { return ItemIdsOn(anna) == std::vector{item->Id}; }));
}

TEST_F(BoardTest, SendReleasesTheMarkedBarsOrAStoredRun)
{
    const auto first = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    Build();
    // Shift on the name selects all of the employee's bars.
    emit board->View()->CaptionClicked(anna->Id, Qt::ShiftModifier);
    // The wait cursor shows while the release goes out, and goes with the rebuild.
    server.Hold(Command("BULKUPDATE"));
    Click("send");
    EXPECT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    server.Release();
    EXPECT_TRUE(Eventually([&] { return Stored<KorvaneOrders>(first->OrderId)->OrderState == Released; }));
    Settle();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // With nothing marked, a stored run is picked and taken back.
    using S = KorvaneSimulation;
    const auto run = Add<S>({{&S::State, int(planning::RunState::Open)}, {&S::CompanyId, Generell::CompanyId}});
    const auto order = AddOrder(12.5, 60);
    const auto item = DropOn(bert, order, At(1, 8));
    Await(Table::SaveValues<KorvaneOrders>(order->Id, {{&KorvaneOrders::SimulationId, run->Id}}));
    Await(Table::SaveValues<KorvaneOrderItem>(item->Id, {{&KorvaneOrderItem::DistributedId, run->Id}}));
    Build();
    // Cancelled, nothing is taken back; confirmed without a choice, the dialog stays open.
    Click("redo");
    WaitForDialog();
    Click("btnAbort");
    EXPECT_TRUE(Eventually([&] { return TopDialog() == nullptr; }));
    EXPECT_EQ(Stored(run)->State, planning::RunState::Open);
    Click("redo");
    WaitForDialog();
    Click("btnOk");
    EXPECT_NE(TopDialog(), nullptr);
    ClickRow("listview", QString::number(run->Id));
    Click("btnOk");
    EXPECT_TRUE(Eventually([&] { return Stored(run)->State == planning::RunState::TakenBack; }));
    EXPECT_EQ(Await(Table::Get<KorvaneOrderItem>(item->Id))->Id, 0);
    EXPECT_EQ(Stored(order)->OrderState, OrderStateId::New);
    Settle();
}

TEST_F(BoardTest, ATakeBackOfAStoredRunThatIsRefusedHalfwayIsToldAndTheBoardShowsWhatWasTakenBack)
{
    using S = KorvaneSimulation;
    const auto run = Add<S>({{&S::State, int(planning::RunState::Open)}, {&S::CompanyId, Generell::CompanyId}});
    std::vector<KorvaneOrderItemPtr> items;
    for (const auto& employee : {anna, bert}) {
        const auto order = AddOrder(12.5, 60);
        items.push_back(DropOn(employee, order, At(1, 8)));
        Await(Table::SaveValues<KorvaneOrders>(order->Id, {{&KorvaneOrders::SimulationId, run->Id}}));
        Await(Table::SaveValues<KorvaneOrderItem>(items.back()->Id, {{&KorvaneOrderItem::DistributedId, run->Id}}));
    }
    Build();
    const ReportedErrors reported;
    server.Refuse(Nth(3, AnyWrite())); // the second order, after the first order and its item
    Click("redo");
    WaitForDialog();
    ClickRow("listview", QString::number(run->Id));
    Click("btnOk");
    EXPECT_TRUE(Eventually([&] { return reported.messages.size() == 1; }));
    Settle();
    EXPECT_EQ(MisplannedOrders(server), QStringList());
    EXPECT_EQ(Stored(run)->State, planning::RunState::Open);
    EXPECT_TRUE(ItemIdsOn(anna).empty());
    EXPECT_EQ(ItemIdsOn(bert), std::vector{items[1]->Id});
}

TEST_F(BoardTest, ADeleteOfMarkedBarsThatIsRefusedHalfwayIsToldAndTheBoardShowsWhatWasDeleted)
{
    const auto first = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    const auto second = DropOn(anna, AddOrder(12.5, 60), At(1, 8));
    Build();
    emit board->View()->CaptionClicked(anna->Id, Qt::ShiftModifier);
    const ReportedErrors reported;
    server.Refuse(Nth(2, Command("DELETE", "KorvaneOrderItem")));
    QTest::mouseClick(board->View()->viewport(), Qt::RightButton, {},
                      board->View()->BarRect(anna->Id, first->Id).center());
    ASSERT_TRUE(Eventually([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
    ChooseMenu("DeleteAllMarkedOrders");
    EXPECT_TRUE(Eventually([&] { return reported.messages.size() == 1; }));
    Settle();
    EXPECT_EQ(MisplannedOrders(server), QStringList());
    EXPECT_EQ(All<I>().size(), 1);
    EXPECT_EQ(ItemIdsOn(anna), std::vector{All<I>().at(0)->Id});
}

TEST_F(BoardTest, AnAbsenceIsEnteredOnARowAndDeleted)
{
    emit board->View()->AbsenceTokenDropped(anna->Id, At(1, 10, 15));
    WaitForWidget("AbscenceFlyout");
    EXPECT_TRUE(Eventually([&] { return Find<QWidget>("btnOk")->isEnabled(); }));
    EXPECT_EQ(TextOf("dateTimePickerEnd/date"), "09.01.2030");
    EXPECT_EQ(TextOf("dateTimePickerEnd/time"), "10:15");
    Choose("comboReason", Generell::GetAbsenceReason(1));
    Fill("note", "Arzttermin");
    SaveScreenshot(board, "board-absence-panel");
    Click("btnOk");
    EXPECT_TRUE(Eventually([&] { return !FindVisible("AbscenceFlyout"); }));
    const auto absences = All<KorvaneAbsence>();
    ASSERT_EQ(absences.size(), 1u);
    EXPECT_EQ(absences[0]->EmployeeId, anna->Id);
    EXPECT_EQ(absences[0]->ReasonId, 1);
    EXPECT_EQ(absences[0]->StartDateTime, At(1, 10, 15));
    Settle();
    ASSERT_TRUE(Eventually([&] { return RowOf(anna).bars.size() == 1; }));

    // A tap on the bar opens it again; deleting it empties the row.
    const Bar& bar = RowOf(anna).bars.front();
    const QRect rect = board->View()->BarRect(anna->Id, 0);
    ASSERT_TRUE(bar.absence);
    QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {}, rect.center());
    WaitForWidget("AbscenceFlyout");
    EXPECT_TRUE(Eventually([&] { return TextOf("note") == "Arzttermin"; }));
    Click("btnDelete");
    EXPECT_TRUE(Eventually([&] { return All<KorvaneAbsence>().empty(); }));
    Settle();
    EXPECT_TRUE(Eventually([&] { return RowOf(anna).bars.empty(); }));
}

TEST_F(BoardTest, TheFlagFilterSelectsTheBarsWhoseOrdersHaveAllTickedFlags)
{
    using C = KorvaneCompany;
    const auto company = Add<C>({{&C::OrderProp1, "Leiter"}, {&C::OrderProp3, "Schlüssel"}});
    const auto withKey = DropOn(anna, AddOrder(12.5, 60, {{&KorvaneOrders::BoolProperty3, true}}), At(0, 8));
    const auto without = DropOn(anna, AddOrder(12.5, 60), At(1, 8));
    Build();
    // The panel shows the flags of the signed-in company.
    const int allCompanies = std::exchange(Generell::CompanyId, company->Id);
    Click("btnFilterOrders");
    WaitForWidget("PropFilterFlyout");
    Generell::CompanyId = allCompanies;
    EXPECT_EQ(FindVisible("CheckBoxProp2"), nullptr);
    Click("CheckBoxProp3");
    Click("btnAccept");
    EXPECT_TRUE(Eventually([&] { return !FindVisible("PropFilterFlyout"); }));
    std::map<int, bool> selected;
    for (const Bar& bar : RowOf(anna).bars)
        selected[bar.ItemId()] = bar.selected;
    EXPECT_EQ(selected, (std::map<int, bool>{{withKey->Id, true}, {without->Id, false}}));
}

TEST_F(BoardTest, TheOldOrderListShowsWhatEndedBeforeTodayAndIsNotThrough)
{
    using I = KorvaneOrderItem;
    const auto open = AddOrder(12.5, 60, {{&KorvaneOrders::OrderState, int(OrderStateId::Planned)}});
    const auto done = AddOrder(12.5, 60, {{&KorvaneOrders::OrderState, int(OrderStateId::Processed)}});
    const LocalTime yesterday = LocalTime::Today().AddDays(-1);
    Add<I>({{&I::OrderId, open->Id},
            {&I::EmployeeId, anna->Id},
            {&I::StartDateTime, yesterday.AddHours(20)},
            {&I::EndDateTime, yesterday.AddHours(23)}});
    Add<I>({{&I::OrderId, done->Id},
            {&I::EmployeeId, anna->Id},
            {&I::StartDateTime, yesterday.AddHours(8)},
            {&I::EndDateTime, yesterday.AddHours(9)}});
    Click("btnOldOrders");
    WaitForWidget("OldOrderList");
    EXPECT_TRUE(Eventually([&] { return RowsOf("listview").size() == 1; }));
    ClickRow("listview", yesterday.ToString(u"dd.MM.yy") + " 20:00");
    EXPECT_TRUE(Eventually([&] { return board->View()->Scale().StartDate() == yesterday; }));
    Settle();
}

TEST_F(BoardTest, TheAbsenceDialogStaysOpenWhenTheSaveIsRefusedAndCannotSaveWhatHasGone)
{
    using A = KorvaneAbsence;
    const auto absence = Add<A>(
        {{&A::EmployeeId, anna->Id}, {&A::StartDateTime, At(2, 8)}, {&A::EndDateTime, At(2, 12)}, {&A::ReasonId, 0}});
    Build();
    // Until the absence has been read there is nothing to save.
    server.Hold(Command("QUERY", "KorvaneAbsence"));
    QTest::mouseDClick(board->View()->viewport(), Qt::LeftButton, {}, board->View()->BarRect(anna->Id, 0).center());
    WaitForDialog();
    EXPECT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    EXPECT_FALSE(Find<QWidget>("btnOk")->isEnabled());
    server.Release();
    EXPECT_TRUE(Eventually([&] { return Find<QWidget>("btnOk")->isEnabled(); }));
    Fill("note", "Schulung");
    {
        const ReportedErrors errors;
        server.Refuse(AnyWrite());
        Click("btnOk");
        EXPECT_TRUE(Eventually([&] { return !errors.messages.isEmpty(); }));
        server.Behave();
    }
    ASSERT_NE(TopDialog(), nullptr);
    EXPECT_EQ(Stored(absence)->Note, "");
    Click("btnOk");
    EXPECT_TRUE(Eventually([&] { return TopDialog() == nullptr; }));
    EXPECT_EQ(Stored(absence)->Note, "Schulung");
    Settle();

    // Deleted behind the board's back: nothing can be saved, so no absence without an employee appears.
    server.Sql(QString("DELETE FROM KorvaneAbsence WHERE Id = %1").arg(absence->Id));
    QTest::mouseDClick(board->View()->viewport(), Qt::LeftButton, {}, board->View()->BarRect(anna->Id, 0).center());
    WaitForDialog();
    EXPECT_TRUE(Eventually([&] { return VisibleText(TopDialog()).contains("inzwischen gelöscht"); }));
    EXPECT_FALSE(Find<QWidget>("btnOk")->isEnabled());
    Click("btnAbort");
    EXPECT_TRUE(All<A>().empty());
}

TEST(ItemButtons, FollowTheItemsState)
{
    using B = ItemButtons;
    const auto shown = [](const B& b) {
        QString text;
        for (const auto& [on, name] : {std::pair{b.save, "save"},
                                       {b.send, "send"},
                                       {b.remove, "delete"},
                                       {b.storno, "storno"},
                                       {b.planNew, "plannew"},
                                       {b.planNewAndDelete, "both"},
                                       {b.durationEditable, "duration"},
                                       {b.syncSwitch, "sync"}})
            if (on)
                text += QString(text.isEmpty() ? "" : " ") + name;
        return text;
    };
    const std::pair<B::Item, QString> cases[] = {
        {{.state = OrderStateId::Planned}, "save send delete storno duration"},
        {{.state = OrderStateId::Planned, .isSubItem = true}, "save delete duration sync"},
        {{.state = OrderStateId::Pending}, "plannew both"},
        {{.state = OrderStateId::Pending, .clientGenerated = true}, "both"},
        {{.state = OrderStateId::PartnerRequest}, "save send"},
        {{.state = OrderStateId::Processed}, ""},
        {{.state = OrderStateId::Planned, .changedByOther = true}, "duration"},
        {{.state = OrderStateId::Processed, .changedByOther = true, .allowEndModifying = true}, "save duration"},
        {{.state = OrderStateId::Planned, .isChildOrder = true}, "save send duration"},
    };
    for (const auto& [item, expected] : cases)
        EXPECT_EQ(shown(B::For(item)), expected) << item.state;
}

TEST(ItemButtons, TimePartsMergeNeighboursAndShowWholeHours)
{
    const auto rows = TimePartRows("TimeTo:2@WorkingTime:3@WorkingTime:1@TimeToHome:2", true);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Duration(), "00:30");
    EXPECT_EQ(rows[1].Duration(), "01:00");
    EXPECT_EQ(TimePartRows("WorkingTime:2@TimeTo:1@WorkingTime:2", false).size(), 3u);
    EXPECT_EQ((TimePartRow{"WorkingTime", 96}.Duration()), "24:00");
    EXPECT_EQ((TimePartRow{"WorkingTime", 100}.Duration()), "25:00");
    EXPECT_EQ(TimePartRows(":4@WorkingTime:x@WorkingTime:2", false).size(), 1u);
}

} // namespace
} // namespace korvane::board
