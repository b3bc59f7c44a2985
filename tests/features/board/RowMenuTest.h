#pragma once

#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "store/tables/system/KorvaneSettings.h"
#include "support/BoardCommandTest.h"
#include "support/Driving.h"
#include "support/Testing.h"

#include <QMenu>

namespace korvane::board {

/// The board over Anna and Bert for five days from Monday, in a window, with the board's commands answered by the
/// test's prompts.
class RowMenuTest : public BoardCommandTest
{
public:
    RowMenuTest()
    {
        Await(Table::SaveValues<KorvaneSettings>(1, {{&KorvaneSettings::AllowNewOrdersInPlanningBoard, true}}));
        board->SetPrompts(prompts);
        board->SetPeriodIndex(3); // five days
        window.show();
        Await(board->SetDate(Monday));
        Settle();
    }

    void Settle()
    {
        EXPECT_TRUE(Eventually([&] { return !board->IsLoading(); }));
        SettleWidgets();
    }

    /// Right-clicks Anna's row at the time that lies there, and answers it.
    LocalTime OpenMenuAt(double share)
    {
        const QRect row = board->View()->RowRect(anna->Id);
        const QPoint point(row.left() + int(row.width() * share), row.top() + 10);
        const auto hit = board->View()->HitAt(point, false);
        QTest::mouseClick(board->View()->viewport(), Qt::RightButton, {}, point);
        EXPECT_TRUE(Eventually([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
        return hit ? hit->time : LocalTime();
    }

    GantGrid* board = [this] {
        auto* grid = new GantGrid;
        grid->SetEmployees({anna, bert}, false);
        return grid;
    }();
    TestWindow window{board};
};

} // namespace korvane::board
