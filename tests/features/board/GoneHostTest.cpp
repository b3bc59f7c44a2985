/*
 * Opens one panel after another over a window, destroys that window while the panel still waits
 * for its answer, and checks that the wait ends as if refused and no layer stays open. OpenHost
 * builds a fresh window for each case, and the case's function brings up the panel, handing back a
 * task where there is one to await. The order matters: the panel has to be visible before the
 * window is deleted, and the task is awaited only afterwards.
 */
#include "controls/editor/RecordEditor.h"
#include "controls/editor/RecordRegistry.h"
#include "controls/inputs/SelectBox.h"
#include "features/board/BoardView.h"
#include "features/board/FinishOrder.h"
#include "features/board/GantGrid.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/staff/KorvaneServiceRegion.h"
#include "support/BoardCommandTest.h"
#include "support/Driving.h"
#include "support/Testing.h"
#include "ui/Labels.h"
#include "ui/Layer.h"
#include "ui/Message.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

namespace korvane::board {
namespace {

/// Every panel that waits for its own answer, opened over a window that is then destroyed with it.
class GoneHostTest : public BoardCommandTest
{
public:
    GoneHostTest()
    {
        Await(Table::SaveValues<KorvaneSettings>(1, {{&KorvaneSettings::AllowNewOrdersInPlanningBoard, true}}));
        // This is the order that the FlyoutOrder case reads back as the first of
        // All<KorvaneOrders>().
        AddOrder(12.5, 60, {{&O::GeoVerified, 1}, {&O::OrderNumber, "B-1"}});
    }

    /// A window whose input has the focus, so that the panel has a focus to give back when it closes.
    void OpenHost()
    {
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        auto* input = new QLineEdit;
        layout->addWidget(input);
        layout->addWidget(ui::Named("box", new SelectBox("KorvaneServiceRegion")));
        board = new GantGrid;
        board->SetEmployees({anna, bert}, false);
        board->SetPrompts(prompts);
        board->SetPeriodIndex(3);
        layout->addWidget(board, 1);
        host = new TestWindow(content);
        host->show();
        host->activateWindow();
        Await(board->SetDate(Monday));
        EXPECT_TRUE(Eventually([&] { return !board->IsLoading(); }));
        input->setFocus();
        SettleWidgets();
    }

    // Clicks 2 % of the row's width in from its left edge, so 20 pixels for a row of 1000. A
    // failed ASSERT_TRUE leaves only this function, and the calling case goes on to wait for its
    // panel.
    void ChooseRowMenu(const QString& entry) const
    {
        const QRect row = board->View()->RowRect(anna->Id);
        QTest::mouseClick(board->View()->viewport(), Qt::RightButton, {},
                          QPoint(row.left() + row.width() / 50, row.top() + 10));
        ASSERT_TRUE(Eventually([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
        ChooseMenu(entry);
    }

    // Both pointers are good only from OpenHost until the case deletes the window; the next
    // OpenHost sets them anew.
    TestWindow* host = nullptr;
    GantGrid* board = nullptr;
};

Task<bool> Recorded(KorvaneOrdersPtr)
{
    // Answering true makes sure that a false from FinishOrder cannot have come from this callback.
    co_return true;
}

/// A wait without an answer, as one that ends without one.
Task<bool> Ended(Task<> waiting)
{
    co_await waiting;
    co_return false;
}

TEST_F(GoneHostTest, APanelThatGoesWithItsWindowEndsItsWaitWithoutAnAnswer)
{
    struct Case
    {
        const char* panel;
        /// What awaits the panel's answer, where the test can await it too.
        std::function<std::optional<Task<bool>>(GoneHostTest&)> open;
    };
    // The board opens these panels itself and keeps their tasks, so the case returns nullopt and
    // only the closed layers can be checked.
    const auto menu = [](const char* entry) {
        return [entry](GoneHostTest& test) -> std::optional<Task<bool>> {
            test.ChooseRowMenu(entry);
            return std::nullopt;
        };
    };
    const std::vector<Case> cases{
        {"FlyoutOrder",
         [](GoneHostTest& test) -> std::optional<Task<bool>> {
             return FinishOrder(test.host, All<KorvaneOrders>().at(0), &Recorded);
         }},
        {"SelectBestOrder", menu("board_find_nextOrder")},
        {"SelectNearestOrder", menu("board_find_nearestOrder")},
        {"nearestOrderWizard", menu("createroute")},
        {"listview",
         [](GoneHostTest&) -> std::optional<Task<bool>> {
             Click("box");
             return std::nullopt;
         }},
        {"regionEditor",
         [](GoneHostTest& test) -> std::optional<Task<bool>> {
             return Ended(RecordRegistry::OpenInSidePanel(test.board, std::make_shared<KorvaneServiceRegion>()));
         }},
        {"textBlock", [](GoneHostTest&) -> std::optional<Task<bool>> { return ui::Ask("Wirklich?"); }},
    };
    // Registered before the loop, because the regionEditor case waits for the widget that this
    // factory names.
    RecordRegistry::RegisterEditor("KorvaneServiceRegion",
                                   [] { return ui::Named("regionEditor", new EditorOf<KorvaneServiceRegion>); });
    for (const Case& test : cases) {
        SCOPED_TRACE(test.panel);
        OpenHost();
        // The task is held across the deletion of the window, so that its result can still be
        // asked for.
        auto waiting = test.open(*this);
        WaitForWidget(test.panel);
        SettleWidgets();
        delete host;
        SettleWidgets();
        if (waiting)
            EXPECT_FALSE(Await(std::move(*waiting)));
        EXPECT_TRUE(Layer::OpenLayers().isEmpty());
    }
    // Nothing was planned meanwhile.
    EXPECT_TRUE(All<KorvaneOrderItem>().empty());
}

} // namespace
} // namespace korvane::board
