/*
 * Clicks on the bars of a one-day board and checks what opens: a chat, a property panel, the
 * engine's figures or nothing. Each test fills the board with employees and orders or absences,
 * hands it to the fixture's Show, and then asks the view for a bar's rectangle to work out where
 * to click. The fixture's navigator records the chats asked for, so a test can count them and
 * compare their topics.
 */
#include "controls/editor/PropertyGrid.h"
#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "store/Generell.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "support/BoardCommandTest.h"
#include "support/Driving.h"
#include "support/Testing.h"
#include "ui/Navigator.h"
#include "ui/PropertyFlyout.h"

#include <QMenu>

namespace korvane::board {
namespace {

/// Keeps the chats that the board asks the window to show.
class ChatNavigator : public Navigator
{
public:
    Task<> ShowChat(std::optional<ChatTopic> topic) override
    {
        // A call without a topic is kept as an empty one, so that it still counts in the size that
        // the tests compare.
        topics.push_back(topic.value_or(ChatTopic{}));
        // Makes this a coroutine, which the Task return type needs here as no task is returned by
        // hand.
        co_return;
    }

    std::vector<ChatTopic> topics;
};

// Holds the window as a member, so that it outlives Show and the board is still on screen for the
// clicks that follow.
class BarViewsTest : public BoardCommandTest
{
public:
    // Expects a board that already has its employees. Prompts and period are set before SetDate
    // starts the load, and the method returns only after the load has ended and the widgets have
    // settled, so that BarRect can be asked straight away.
    void Show(GantGrid* board)
    {
        board->SetPrompts(prompts);
        board->SetPeriodIndex(0); // one day, so that a bar has room for its markers
        window = std::make_unique<TestWindow>(board);
        window->show();
        Await(board->SetDate(Monday));
        EXPECT_TRUE(Eventually([&] { return !board->IsLoading(); }));
        SettleWidgets();
    }

    // A point seven pixels below the top of a bar, counted from its right end: with right() 500
    // and top() 40, a fromRight of 8 gives (492, 47).
    static QPoint Inside(const QRect& bar, int fromRight) { return {bar.right() - fromRight, bar.top() + 7}; }

    // Copies the lines that have a title, in the grid's order, so that a test can address the
    // sections by index whatever lines stand between them.
    static std::vector<PropertyGrid::PropContent> Titles(const PropertyGrid& grid)
    {
        std::vector<PropertyGrid::PropContent> titles;
        for (const auto& line : grid.Lines())
            if (!line.Title.isEmpty())
                titles.push_back(line);
        return titles;
    }

    std::unique_ptr<TestWindow> window;
    ChatNavigator navigator;
};

TEST_F(BarViewsTest, TheMarkersOfABarOpenItsOrdersChat)
{
    auto* board = new GantGrid;
    board->SetEmployees({anna}, false);
    const auto order = AddOrder(12.5, 420, {{&O::OrderNumber, "C-7"}, {&O::BoolProperty1, true}});
    const auto item = DropOn(anna, order, At(0, 8));
    Show(board);
    const QRect bar = board->View()->BarRect(anna->Id, item->Id);
    // Over 100 pixels, the two click points, 8 and 60 from the right end, both lie on the bar and
    // well apart.
    ASSERT_GT(bar.width(), 100);

    // The flag marker is the last icon on the right.
    QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {}, Inside(bar, 8));
    ASSERT_TRUE(Eventually([&] { return navigator.topics.size() == 1; }));
    EXPECT_EQ(navigator.topics[0].objectName, "KorvaneOrders");
    EXPECT_EQ(navigator.topics[0].objectId, order->Id);
    EXPECT_EQ(navigator.topics[0].description, "C-7");
    // Gives a panel the time to appear; without it the check for none could pass too early.
    SettleWidgets();
    EXPECT_TRUE(window->findChildren<PropertyFlyout*>().empty());

    // Elsewhere on the bar the item's panel opens, and no chat.
    QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {}, Inside(bar, 60));
    SettleWidgets();
    EXPECT_EQ(navigator.topics.size(), 1);
}

TEST_F(BarViewsTest, ShiftOnAnAbsenceOpensNothingAndATapOpensIt)
{
    using A = KorvaneAbsence;
    auto* board = new GantGrid;
    board->SetEmployees({anna}, false);
    Add<A>(
        {{&A::EmployeeId, anna->Id}, {&A::ReasonId, 0}, {&A::StartDateTime, At(0, 9)}, {&A::EndDateTime, At(0, 14)}});
    Show(board);
    // Starts out invalid, so that a row without an absence fails the assertion below instead of
    // sending clicks to a wrong place.
    QRect bar;
    for (const auto& shown : board->View()->RowOf(anna->Id)->bars)
        if (shown.absence)
            bar = board->View()->BarRect(anna->Id, shown.ItemId());
    ASSERT_TRUE(bar.isValid());

    QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, Qt::ShiftModifier, bar.center());
    SettleWidgets();
    EXPECT_TRUE(window->findChildren<PropertyFlyout*>().empty());
    QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {}, bar.center());
    EXPECT_TRUE(Eventually([&] { return window->findChildren<PropertyFlyout*>().size() == 1; }));
}

TEST_F(BarViewsTest, AnOrderOfAnAutomaticRunShowsWhatTheEngineWorkedOut)
{
    auto* board = new GantGrid;
    board->SetEmployees({anna}, false);
    const auto order = AddOrder(12.5, 420,
                                {{&O::OrderNumber, "S-1"},
                                 {&O::CustomerName, "Kunde S"},
                                 {&O::DueDate, LocalTime(2016, 5, 2)},
                                 {&O::EarliestDate, At(0, 0)},
                                 {&O::LatestDate, At(4, 0)}});
    // No item is stored for this order. The employee and the times are set on the object in memory
    // and reach the board through SetPlanningOrders, and its bar is looked up under item id 0.
    order->Employee = anna;
    order->PlanningStart = At(0, 8);
    order->PlanningEnd = At(0, 15, 59);
    // Chosen to show rounding and grouping at once: the dialog has to say 1235, neither 1234 nor a
    // number with a separator.
    order->DistanceToHome = 1234.6;
    board->SetAutoPlannerMode(true);
    board->SetPlanningOrders({order});
    Show(board);
    const QRect bar = board->View()->BarRect(anna->Id, 0);
    ASSERT_TRUE(bar.isValid());

    // Shift does nothing on it.
    QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, Qt::ShiftModifier, bar.center());
    SettleWidgets();
    EXPECT_EQ(window->findChildren<PropertyGrid*>().size(), 0);

    QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {}, bar.center());
    ASSERT_TRUE(Eventually([&] { return window->findChildren<PropertyGrid*>().size() == 1; }));
    const PropertyGrid& panel = *window->findChildren<PropertyGrid*>().at(0);
    const auto titles = Titles(panel);
    ASSERT_EQ(titles.size(), 3);
    EXPECT_EQ(titles[0].Title, "Kunde");
    EXPECT_EQ(titles[2].Title, "Planung");
    QStringList names;
    for (const auto& line : panel.Lines())
        names << line.Name;
    // No fixed date before 2017: the window of the order instead.
    EXPECT_TRUE(names.contains("Frühester Beginn:") && names.contains("Spätestes Ende:"));
    EXPECT_FALSE(names.contains("Fixtermin:"));
    SaveScreenshot(board->window(), "board-simulation-panel");

    // The menu's entry shows the engine's figures; for a dispatcher, thirteen of them.
    Generell::UserIsAdministrator = false;
    QTest::mouseClick(board->View()->viewport(), Qt::RightButton, {}, bar.center());
    ASSERT_TRUE(Eventually([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
    ChooseMenu("ShowOrderProperties");
    ASSERT_TRUE(WaitForDialog("Auftrag S-1"));
    const auto* lines = Find<PropertyGrid>("listviewContent");
    ASSERT_EQ(lines->Lines().size(), 13);
    EXPECT_EQ(lines->Lines()[1].Content, "Kunde S");
    // The planned start from above: At(0, 8) is eight o'clock on Monday, 7 January 2030.
    EXPECT_EQ(lines->Lines()[5].Content, "07.01.30 08:00");
    // Whole kilometres, without groups.
    EXPECT_EQ(lines->Lines()[12].Content, "1235");
    SaveScreenshot(TopDialog(), "board-simulation-dialog");
}

} // namespace
} // namespace korvane::board
