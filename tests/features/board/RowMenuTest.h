#pragma once

#include "BoardTest.h"

namespace korvane::board {

/// The board of `BoardTest`, which also offers new orders, with a right-click on Anna's row.
class RowMenuTest : public BoardTest
{
public:
    RowMenuTest() : BoardTest(true) {}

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
};

} // namespace korvane::board
