/*
 * Offers timers and thread pools as tasks that a coroutine can await. Delay and Yield resolve a
 * Deferred from a timer, while RunOnPool hands work to a pool and brings its end, or its
 * exception, back to the awaiting coroutine.
 */
#include "core/Task.h"

#include <QCoroFuture>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>

namespace korvane {
namespace {

double delayScale = 1;

QThreadPool& PoolOf(BackgroundThread thread)
{
    if (thread == BackgroundThread::Any)
        return *QThreadPool::globalInstance();
    static QThreadPool* const reader = [] {
        auto* pool = new QThreadPool;
        pool->setMaxThreadCount(1);
        // The same thread each time, with the same heap.
        pool->setExpiryTimeout(-1);
        return pool;
    }();
    return *reader;
}

} // namespace

Task<> Delay(std::chrono::milliseconds duration)
{
    const Deferred<> elapsed;
    QTimer::singleShot(ScaledDelay(duration), Qt::PreciseTimer, [elapsed] { elapsed.Resolve(); });
    return elapsed.Result();
}

Task<> Yield()
{
    // Qt turns a single shot of 0 ms into a posted call, which would overtake input and painting. A real timer does
    // not.
    QTimer* timer = new QTimer;
    const Deferred<> elapsed;
    timer->setSingleShot(true);
    timer->callOnTimeout(timer, [timer, elapsed] {
        // Deleted later, because the timer is still emitting the signal that runs this lambda.
        timer->deleteLater();
        elapsed.Resolve();
    });
    timer->start(0);
    return elapsed.Result();
}

void SetDelayScale(double factor)
{
    delayScale = factor;
}

std::chrono::milliseconds ScaledDelay(std::chrono::milliseconds duration)
{
    // Rounds up, so a positive delay with a positive factor stays at least 1 ms: 2000 ms times
    // 0.0001 is 0.2 ms and becomes 1 ms.
    return std::chrono::ceil<std::chrono::milliseconds>(duration * delayScale);
}

int RunningInBackground()
{
    return PoolOf(BackgroundThread::Any).activeThreadCount() + PoolOf(BackgroundThread::Reader).activeThreadCount();
}

void WaitForBackground()
{
    for (const BackgroundThread thread : {BackgroundThread::Any, BackgroundThread::Reader})
        PoolOf(thread).waitForDone();
}

Task<> detail::RunOnPool(std::function<void()> work, BackgroundThread thread)
{
    std::exception_ptr failure;
    const auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    promise->start();
    // The work and the failure are captured by reference. Both outlive the worker's use of them
    // because the coroutine stays suspended until finish(), which therefore has to come last.
    PoolOf(thread).start([&work, &failure, promise] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        promise->finish();
    });

    co_await qCoro(future).waitForFinished();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace korvane
