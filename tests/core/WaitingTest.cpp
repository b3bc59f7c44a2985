/*
 * Pins down what a widget's coroutines do when the widget dies in mid-wait, when the awaited task
 * fails, and when a newer load overtakes an older one. Display supplies the coroutines, and a
 * Deferred stands for the pending answer, so a test decides when and in which order answers come.
 * Resolve and Reject carry the waiting coroutine on before they return, so most tests check the
 * outcome right after them.
 */
#include "core/Handler.h"
#include "core/Log.h"
#include "support/Testing.h"

#include <QFile>
#include <QLabel>
#include <QThread>

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Display : public QLabel
{
public:
    // The widget is disabled while it waits, and OnExit enables it again on success and on failure
    // alike. A logic_error is handled here, other exceptions leave the handler. The parameter held
    // lives in the coroutine's frame, so its use count tells whether the frame is gone.
    Handler Show(Task<QString> answer, std::shared_ptr<int> held = {})
    {
        const OnExit enable(this, [this] { setEnabled(true); });
        setEnabled(false);
        try {
            setText(co_await answer);
        } catch (const std::logic_error&) {
            setText("caught");
        }
        (void)held;
    }

    // Begin makes this the current load. An older one goes no further, even when it is waiting
    // inside Show, so loadsFinished counts only loads that got to the end.
    Handler Load(Task<QString> answer)
    {
        co_await m_load.Begin();
        co_await Show(answer);
        ++loadsFinished;
    }

    Guarded<QString> Echo(Task<QString> answer) { co_return co_await answer; }

    int loadsFinished = 0;

private:
    LatestLoad m_load;
};

std::exception_ptr Refusal()
{
    return std::make_exception_ptr(Error("abgelehnt"));
}

TEST(Waiting, AHandlerEndsQuietlyAndFreesItsLocalsWhenItsWidgetDiesInMidWait)
{
    const Deferred<QString> answer;
    const auto held = std::make_shared<int>();
    auto display = std::make_unique<Display>();
    display->Show(answer.Result(), held);

    // The widget dies while Show waits. The count of 1 below proves that the frame and its copy
    // were freed.
    display.reset();
    answer.Resolve("late");

    EXPECT_EQ(held.use_count(), 1);
}

TEST(Waiting, AFailureIsShownEvenAfterTheWidgetDiedButNoCatchBlockRuns)
{
    const ReportedErrors errors;
    const Deferred<QString> answer;
    // The temporary dies at the end of this statement, with the answer still open. A living
    // Display would catch the logic_error, but that catch block would touch the dead widget, so
    // the failure is reported instead.
    std::make_unique<Display>()->Show(answer.Result());

    answer.Reject(std::make_exception_ptr(std::logic_error("kaputt")));

    EXPECT_THAT(errors.messages,
                ElementsAre("Ein unerwarteter Fehler ist aufgetreten. Die Einzelheiten stehen im Fehlerprotokoll."));
}

TEST(Waiting, AFailureThatNobodyAwaitsIsShownOnceAndLoggedWithItsFunction)
{
    const ReportedErrors errors;
    const Deferred<QString> answer;
    Display display;
    display.Show(answer.Result());

    answer.Reject(Refusal());

    EXPECT_THAT(errors.messages, ElementsAre("abgelehnt"));
    EXPECT_TRUE(display.isEnabled());
    QFile log(Log::ErrorLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("Display::Show"));
}

TEST(Waiting, AnAwaitedFailureGoesToTheWaiterAlone)
{
    const Deferred<QString> answer;
    Display display;
    answer.Reject(Refusal());

    EXPECT_THROW(Await(display.Echo(answer.Result())), Error);
}

TEST(Waiting, TheLatestLoadWinsAlsoInsideTheStepsOfAnOlderOne)
{
    const ReportedErrors errors;
    const Deferred<QString> oldest, older, newest;
    Display display;
    display.Load(oldest.Result());
    display.Load(older.Result());
    display.Load(newest.Result());

    newest.Resolve("newest");
    // Both older loads end after the newest, one with a value and one with a failure. Neither may
    // show.
    older.Resolve("older");
    oldest.Reject(Refusal());

    EXPECT_EQ(display.text(), "newest");
    EXPECT_EQ(display.loadsFinished, 1);
    EXPECT_THAT(errors.messages, IsEmpty());
}

// Show hands back no value, so this handler can go on although other has died.
Handler ShowOnOther(QLabel& self, Display* other, Task<QString> answer)
{
    co_await other->Show(answer);
    self.setText("went on");
}

// The text needs a value that a dead other cannot give, so this handler ends at the co_await.
Handler EchoFromOther(QLabel& self, Display* other, Task<QString> answer)
{
    self.setText(co_await other->Echo(answer));
}

TEST(Waiting, AWaiterOutlivesADeadWidgetUnlessItNeedsItsValue)
{
    const Deferred<QString> first, second;
    QLabel plain, needy("untouched");
    auto other = std::make_unique<Display>();
    ShowOnOther(plain, other.get(), first.Result());
    const Handler needing = EchoFromOther(needy, other.get(), second.Result());

    other.reset();
    first.Resolve("late");
    second.Resolve("late");

    EXPECT_EQ(plain.text(), "went on");
    EXPECT_TRUE(needing.IsDone());
    EXPECT_EQ(needy.text(), "untouched");
}

Task<QString> ReturnShared(std::shared_ptr<QString> text)
{
    co_await Yield();
    co_return *text;
}

// The string is shared, so co_return must copy it; moving from it would empty the caller's.
TEST(Waiting, ReturningAVariableLeavesItIntact)
{
    const auto text = std::make_shared<QString>("kept");
    EXPECT_EQ(Await(ReturnShared(text)), "kept");
    EXPECT_EQ(*text, "kept");
}

TEST(Waiting, BackgroundWorkBringsBackItsValueOrItsException)
{
    EXPECT_NE(Await(RunInBackground([] { return QThread::currentThread(); })), QThread::currentThread());
    EXPECT_THROW(Await(RunInBackground([] { throw Error("nein"); })), Error);
}

} // namespace
} // namespace korvane
