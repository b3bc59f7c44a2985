/*
 * Shows a board with one employee in a window and checks what opens on top of it: the flyout a
 * clicked bar opens, and the dialog for releasing a planning run. Both tests store their data
 * before they call ShowBoard, so the board's first load already finds it. Bars are clicked through
 * the viewport at the rectangle the view reports, which is why ShowBoard returns only after
 * loading and layout have settled.
 */
#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "store/tables/planning/KorvaneSimulation.h"
#include "support/BoardCommandTest.h"
#include "support/Driving.h"
#include "support/Testing.h"
#include "ui/ElidedLabel.h"
#include "ui/PropertyFlyout.h"

namespace korvane::board {
namespace {

class BoardLayersTest : public BoardCommandTest
{
public:
    GantGrid* ShowBoard()
    {
        auto* board = new GantGrid;
        board->SetEmployees({anna}, false);
        board->SetPrompts(prompts);
        window = std::make_unique<TestWindow>(board);
        Await(board->SetDate(Monday));
        EXPECT_TRUE(Eventually([&] { return !board->IsLoading(); }));
        SettleWidgets();
        return board;
    }

    std::unique_ptr<TestWindow> window;
};

TEST_F(BoardLayersTest, ABarsFlyoutTakesThePlaceOfTheOpenOneAndEscapeClosesIt)
{
    const auto first = DropOn(anna, AddOrder(12.5, 60, {{&O::OrderNumber, "A-1"}}), At(0, 8));
    const auto second = DropOn(anna, AddOrder(12.5, 60, {{&O::OrderNumber, "A-2"}}), At(0, 13));
    GantGrid* board = ShowBoard();
    const auto click = [&](const KorvaneOrderItemPtr& item) {
        QTest::qWait(QApplication::doubleClickInterval() + 50); // not a double click
        QTest::mouseClick(board->View()->viewport(), Qt::LeftButton, {},
                          board->View()->BarRect(anna->Id, item->Id).center());
        Settle();
        SettleWidgets();
    };
    // Gathers the titles of all open property flyouts, not just the top one, so a comparison with
    // a one-element list also fails when the former flyout stays open beside the new one.
    const auto open = [&] {
        QStringList titles;
        for (const Layer* layer : Layer::OpenLayers())
            if (qobject_cast<const PropertyFlyout*>(layer))
                titles << layer->findChild<ElidedLabel*>("panelTitle")->text();
        return titles;
    };

    click(first);
    ASSERT_TRUE(Eventually([&] { return open() == QStringList{"Einsatz A-1"}; }));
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

TEST_F(BoardLayersTest, TheReleaseDialogShowsItsColumnsWithoutScrollingSideways)
{
    using S = KorvaneSimulation;
    // The long note gives the list a text that presses on the width of its columns.
    Add<S>(
        {{&S::State, 1},
         {&S::CompanyId, Generell::CompanyId},
         {&S::CreatedBy, "dispo"},
         {&S::Note, "Nord und Mitte, ohne die Aufträge mit festem Termin, noch einmal mit der Gewichtung der Firma"}});
    ShowBoard();
    Click("send");
    Dialog* dialog = WaitForDialog("Planungslauf freigeben");
    SettleWidgets();
    auto* list = dialog->findChild<QTreeView*>("listview");
    ASSERT_TRUE(list);
    // The widths of all sections are added up, and a hidden section counts as 0. Sections of 200,
    // 150 and 100 make 450, which fits a viewport of 450 pixels but not one of 449. The sum is
    // checked besides the scroll bar because a list whose scroll bar is switched off could still
    // be too wide.
    int columns = 0;
    for (int column = 0; column < list->header()->count(); ++column)
        columns += list->header()->sectionSize(column);
    EXPECT_LE(columns, list->viewport()->width());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    for (const QScrollArea* area : dialog->findChildren<QScrollArea*>())
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    SaveScreenshot(dialog, "board-release-dialog");
    Click("btnCancel");
}

} // namespace
} // namespace korvane::board
