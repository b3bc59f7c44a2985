#include "app/AppFrame.h"
#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "features/board/OrderPlannerPage.h"
#include "support/DispatcherSteps.h"
#include "support/LayerWalk.h"
#include "support/WindowTest.h"

namespace korvane {
namespace {

// The route wizard takes the room that it needs over the board, and shows every text whole and apart, also once it
// has found orders and calculated their route.
TEST_F(WindowTest, TheRouteWizardShowsItsTextsWholeAndApart)
{
    SetDelayScale(0.01);
    const AutoAnswer answers(false);
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        client.shell->resize(size);
        board::GantGrid* board = OpenBoard(client)->Board();
        // A day past what the demo has planned, so that the first row has room ahead for orders, whatever the day and
        // the hour: on New Year's Eve the rest of the day holds none.
        board->SetPeriodIndex(0);
        Await(board->SetDate(NextWorkday(LocalTime::Today().AddDays(14))));
        ASSERT_TRUE(Eventually([&] { return !board->IsLoading(); }));
        LayerWalk walk(client.shell->Frame()->CurrentPage());
        const QString shown = QString("%1 × %2").arg(size.width()).arg(size.height());
        walk.Open("Route erstellen, " + shown,
                  [&] {
                      OpenTheRowMenu(board);
                      ChooseMenu("createroute");
                      ASSERT_TRUE(Eventually([] { return TextOf("TextBlockSelectOrder").contains("Bitte wählen"); }));
                      walk.Look("Route erstellen, " + shown + ", gesucht");
                      Click("ButtonCalculateRoute");
                      ASSERT_TRUE(Eventually(
                          [] { return TextOf("TextBlockSelectOrder").contains("Die Route ist berechnet"); }));
                      SaveScreenshot(client.shell.get(), QString("route-wizard-%1").arg(size.width()));
                  },
                  // It plans the route, which the board's own tests follow.
                  {"ButtonOK"});
        EXPECT_EQ(walk.faults, QStringList()) << walk.faults.join("\n").toStdString();
    }
}

} // namespace
} // namespace korvane
