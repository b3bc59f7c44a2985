/*
 * Puts the server through two failures, first holding back an answer and then stopping it, and
 * checks that the first shows as a note in the window and the second as a dialog.
 */
#include "store/tables/orders/KorvaneOrders.h"
#include "support/LargeDemoTest.h"
#include "ui/Notice.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

/// What the dispatcher sees of a server that keeps the board waiting, and of one that has gone.
using LargeDemoOutageTest = LargeDemoTest;

TEST_F(LargeDemoOutageTest, TheBoardThatTheServerKeepsWaitingSaysSoAndAServerThatHasGoneIsNamed)
{
    SetDelayScale(0.25);
    const auto noteShows = [&] {
        const auto* note = client->shell->findChild<Notice*>("serverSilence");
        return note && note->isVisible() && note->text().contains("nicht geantwortet");
    };
    // Set before the page opens, so that the board's own query is the one left waiting.
    server.Hold(Command("QUERY", "KorvaneOrderItem"));
    client->shell->Navigate("OrderPlannerPage", 0);
    ASSERT_TRUE(Eventually(noteShows, 10s));
    QTest::qWait(300);
    SaveScreenshot(client->shell.get(), "large-demo-server-waiting");
    server.Release();
    server.Behave();
    EXPECT_TRUE(Eventually([&] { return !noteShows(); }, 20s));
    Settle();

    server.Stop();
    const Task<int> count = Table::Count<KorvaneOrders>();
    WaitForDialog(server.Url());
    EXPECT_THAT(VisibleText(TopDialog()).toStdString(), testing::HasSubstr("antwortet nichts"));
    EXPECT_FALSE(noteShows());
    SaveScreenshot(client->shell.get(), "large-demo-connection-lost");
    // The server is back before the message is answered, so the count begun while it was down can
    // still deliver its result below.
    server.Start();
    AnswerMessage();
    EXPECT_GT(Await(count), 0);
}

} // namespace
} // namespace korvane
