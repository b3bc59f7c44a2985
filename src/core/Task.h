#pragma once

#include "core/Outcome.h"

#include <chrono>
#include <functional>

namespace korvane {

/// The return type of a coroutine without a widget: a request or an operation. It starts at once and runs to its end
/// whether or not anybody waits. Its exception goes to the waiter; without one it is logged and shown.
template <class T = void>
class [[nodiscard]] Task : public detail::Awaitable<T>
{
public:
    using detail::Awaitable<T>::Awaitable;

    struct promise_type : detail::Promise<T>
    {
        promise_type() {} // No aggregate, or the coroutine's arguments would initialise it.

        Task get_return_object(std::source_location origin = std::source_location::current()) const
        {
            this->outcome->SetOrigin(origin);
            return Task(this->outcome);
        }
    };
};

/// Says that a task is meant to run on by itself.
template <class T>
void Detach(Task<T>)
{}

/// A task that ends when somebody says so: the answer of a dialog, the next turn in a queue. Copies share it.
template <class T = void>
class Deferred
{
public:
    Task<T> Result() const { return Task<T>(m_outcome); }
    bool IsDone() const { return m_outcome->IsDone(); }

    /// Continues the waiters before it returns. Only the first Resolve or Reject counts.
    template <class... Value>
    void Resolve(Value&&... value) const
    {
        if (const auto outcome = m_outcome; !outcome->IsDone()) {
            outcome->value.emplace(std::forward<Value>(value)...);
            outcome->Finish();
        }
    }

    void Reject(std::exception_ptr failure) const
    {
        if (const auto outcome = m_outcome; !outcome->IsDone()) {
            outcome->Fail(std::move(failure));
            outcome->Finish();
        }
    }

private:
    std::shared_ptr<detail::Outcome<T>> m_outcome = std::make_shared<detail::Outcome<T>>();
};

Task<> Delay(std::chrono::milliseconds duration);
/// Lets the window paint and take input.
Task<> Yield();

/// Multiplies every delay from now on, so that tests need not sit out retries and timers.
void SetDelayScale(double factor);
std::chrono::milliseconds ScaledDelay(std::chrono::milliseconds duration);

/// Where work in the background runs.
enum class BackgroundThread {
    Any,
    /// The one thread that reads large answers. glibc gives each thread a heap of its own: on any worker of the pool,
    /// what the rows of one read later gave up stayed in that worker's heap while the next read filled another's, so
    /// that each reload of a large list kept its size in the heap of one more worker.
    Reader,
};

namespace detail {
Task<> RunOnPool(std::function<void()> work, BackgroundThread thread);
}

/// The functions that run in the background now, on any worker.
int RunningInBackground();
/// Blocks until none runs, as at the end of a test.
void WaitForBackground();

/// Runs a function on the thread pool and continues on the calling thread with its result or its exception.
template <class Function, class Result = std::invoke_result_t<Function&>>
Task<Result> RunInBackground(Function work, BackgroundThread thread = BackgroundThread::Any)
{
    if constexpr (std::is_void_v<Result>) {
        co_await detail::RunOnPool(std::ref(work), thread);
    } else {
        std::optional<Result> result;
        co_await detail::RunOnPool([&] { result.emplace(work()); }, thread);
        co_return std::move(*result);
    }
}

} // namespace korvane
