/*
 * Clicks two bars in one employee's row and watches which property panels are open. One lambda
 * clicks the centre of a bar, another gathers the titles of the open flyouts, and every check
 * compares the whole list, so a panel left over fails the test just as a wrong title does.
 */
#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "support/BoardCommandTest.h"
#include "support/Driving.h"
#include "support/Testing.h"
#include "ui/ElidedLabel.h"
#include "ui/PropertyFlyout.h"

namespace korvane::board {
namespace {

using BarFlyoutsTest = BoardCommandTest;

TEST_F(BarFlyoutsTest, ABarsFlyoutTakesThePlaceOfTheOpenOneAndEscapeClosesIt)
{
    auto* board = new GantGrid;
    board->SetEmployees({anna}, false);
    board->SetPrompts(prompts);
    // One hour from 8:00 and one hour from 13:00 leave the bars apart, so the centre of one never
    // lies on the other.
    const auto first = DropOn(anna, AddOrder(12.5, 60, {{&O::OrderNumber, "A-1"}}), At(0, 8));
    const auto second = DropOn(anna, AddOrder(12.5, 60, {{&O::OrderNumber, "A-2"}}), At(0, 13));
    const TestWindow window(board);
    Await(board->SetDate(Monday));
    ASSERT_TRUE(Eventually([&] { return !board->IsLoading(); }));
    SettleWidgets();
    const auto click = [&](const KorvaneOrderItemPtr& item) {
        QTest::qWait(QApplication::doubleClickInterval() + 50); // not a double click
        QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {},
                          board->View()->BarRect(anna->Id, item->Id).center());
        Settle();
        SettleWidgets();
    };
    const auto open = [&] {
        QStringList titles;
        // Other kinds of layer may be open too; only property flyouts count here.
        for (const Layer* layer : Layer::OpenLayers())
            if (qobject_cast<const PropertyFlyout*>(layer))
                titles << layer->findChild<ElidedLabel*>("panelTitle")->text();
        return titles;
    };

    click(first);
    ASSERT_TRUE(Eventually([&] { return open() == QStringList{"Einsatz A-1"}; }));
    // The same bar again: its panel is expected to be open still, not toggled shut.
    click(first);
    EXPECT_TRUE(Eventually([&] { return open() == QStringList{"Einsatz A-1"}; })) << open().join(", ").toStdString();
    click(second);
    EXPECT_TRUE(Eventually([&] { return open() == QStringList{"Einsatz A-2"}; })) << open().join(", ").toStdString();
    SaveScreenshot(board, "board-item-flyout");

    // The focus is still on the board, beneath the panel.
    board->View()->setFocus();
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Eventually([&] { return open().isEmpty(); }));
}

} // namespace
} // namespace korvane::board
