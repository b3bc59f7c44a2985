#include "BoardTest.h"

#include "store/tables/staff/KorvaneQualification2Employee.h"

namespace korvane::board {
namespace {

/// Anna has the qualification that some orders ask for, Bert has not.
class EngineRefusalTest : public BoardTest
{
public:
    EngineRefusalTest() { Add<KorvaneQualification2Employee>({{"EmployeeId", anna->Id}, {"QualificationId", 5}}); }

    /// Drags the bar with the mouse, as the window system does, and drops it on the row at `time`.
    void DragBar(const KorvaneOrderItemPtr& item, const KorvaneEmployeePtr& from, const KorvaneEmployeePtr& to,
                 LocalTime time)
    {
        const QRect bar = board->View()->BarRect(from->Id, item->Id);
        ASSERT_FALSE(bar.isEmpty());
        bool dropped = false;
        BoardView::SetBarDragRunner([&](int itemId) {
            QMimeData data;
            data.setData(BoardView::BarMimeType, QByteArray::number(itemId));
            dropped = DragTo(board->View(), data, to->Id, time, 50);
        });
        QWidget* viewport = board->View()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, bar.center());
        QTest::mouseMove(viewport, bar.center() + QPoint(0, 40));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, bar.center() + QPoint(0, 40));
        BoardView::SetBarDragRunner({});
        ASSERT_TRUE(dropped);
    }

    /// The one message told since the last call.
    QString Told()
    {
        EXPECT_TRUE(Eventually([&] { return !prompts->messages.isEmpty(); }));
        Settle();
        const QString text = prompts->messages.join("\n---\n");
        prompts->messages.clear();
        return text;
    }

    static QString NotPlanned(const KorvaneOrdersPtr& order, const QString& reason)
    {
        return "Der Auftrag " + Stored(order)->OrderNumberOrId() + " konnte nicht eingeplant werden.\n" + reason;
    }

    static constexpr auto MissingQualification = "Dem Mitarbeiter fehlt die nötige Qualifikation.";
    static constexpr auto TooLittleTime = "Die freie Zeit reicht für den Auftrag nicht aus.";
};

TEST_F(EngineRefusalTest, ABarDraggedOntoAnEmployeeWithoutTheQualificationIsRefusedWithTheEnginesReason)
{
    const auto order = AddOrder(12.5, 60, {{&O::QualificationId, 5}});
    const auto item = DropOn(anna, order, At(1, 8));
    Build();

    DragBar(item, anna, bert, At(2, 9));
    EXPECT_THAT(Told().toStdString(), testing::EndsWith(NotPlanned(order, MissingQualification).toStdString()));
    SaveScreenshot(board, "board-move-refused-with-reason");
    EXPECT_EQ(Stored(item)->EmployeeId, anna->Id);
    EXPECT_EQ(ItemIdsOn(anna), std::vector{item->Id});
    EXPECT_TRUE(ItemIdsOn(bert).empty());

    // An order from the list says the same.
    const auto other = AddOrder(12.5, 60, {{&O::QualificationId, 5}});
    ASSERT_TRUE(DragTo(board->View(), *OrdersData({other->Id}), bert->Id, At(2, 9), 50));
    EXPECT_THAT(Told().toStdString(), testing::EndsWith(NotPlanned(other, MissingQualification).toStdString()));
    EXPECT_EQ(Stored(other)->OrderState, OrderStateId::New);
}

TEST_F(EngineRefusalTest, ALongOrderOnAShortGapAndALongerItemBeforeItsFollowerAreRefusedWithTheEnginesReason)
{
    const auto first = DropOn(anna, AddOrder(12.5, 60), At(1, 8));
    const auto follower = DropOn(anna, AddOrder(12.5, 60), At(1, 11));
    Build();
    const auto longOrder = AddOrder(12.5, 300);
    ASSERT_TRUE(DragTo(board->View(), *OrdersData({longOrder->Id}), anna->Id, At(1, 9, 30), 50));
    EXPECT_THAT(Told().toStdString(), testing::EndsWith(NotPlanned(longOrder, TooLittleTime).toStdString()));
    EXPECT_EQ(Stored(longOrder)->OrderState, OrderStateId::New);

    // The item panel's longer duration is planned on a copy of the order, whose reason is told all the same.
    const QString followerTimes = StoredTimes(follower);

    QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {},
                      board->View()->BarRect(anna->Id, first->Id).center());
    WaitForWidget("flyoutPlannedItem");
    Fill("TimeNeededInput", "4:00");
    Click("save");
    EXPECT_THAT(Told().toStdString(),
                testing::EndsWith(NotPlanned(Stored<O>(first->OrderId), TooLittleTime).toStdString()));
    EXPECT_EQ(Stored(first)->SubItem_TimeNeeded, 60);
    EXPECT_EQ(StoredTimes(follower), followerTimes);
}

} // namespace
} // namespace korvane::board
