#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <source_location>
#include <type_traits>
#include <variant>
#include <vector>

// What Task, Guarded and Deferred have in common. Nothing else needs this file.
namespace korvane::detail {

/// Unwinds a guarded coroutine that has nothing left to work for. It is no std::exception, so no handler catches it.
struct Abandoned
{
};

/// How some work ended, shared by the work and by those who wait for it. A failure that nobody took is reported when
/// the last of them lets go.
class Completion
{
public:
    Completion() = default;
    Completion(const Completion&) = delete;
    Completion& operator=(const Completion&) = delete;
    ~Completion();

    bool IsDone() const { return m_done; }
    const char* Origin() const { return m_origin.function_name(); }
    void SetOrigin(std::source_location origin) { m_origin = origin; }
    void AddWaiter(std::coroutine_handle<> waiter) { m_waiters.push_back(waiter); }
    void Fail(std::exception_ptr failure) { m_failure = std::move(failure); }
    void Finish();

protected:
    void RethrowFailure();

private:
    std::source_location m_origin;
    std::vector<std::coroutine_handle<>> m_waiters;
    std::exception_ptr m_failure;
    bool m_done = false;
    bool m_failureTaken = false;
};

template <class T>
class Outcome : public Completion
{
public:
    T Take()
    {
        RethrowFailure();
        if constexpr (!std::is_void_v<T>)
            return std::move(*value);
    }

    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// The waiting side. A value is moved out, so only work without one may have several waiters.
template <class T>
class Awaitable
{
public:
    using value_type = T;

    explicit Awaitable(std::shared_ptr<Outcome<T>> outcome) : m_outcome(std::move(outcome)) {}

    bool await_ready() const { return m_outcome->IsDone(); }
    void await_suspend(std::coroutine_handle<> waiter) const { m_outcome->AddWaiter(waiter); }
    T await_resume() const { return m_outcome->Take(); }

    bool IsDone() const { return m_outcome->IsDone(); }

private:
    std::shared_ptr<Outcome<T>> m_outcome;
};

/// Frees a finished coroutine, its parameters included, before its waiters go on.
struct FinalAwaiter : std::suspend_always
{
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> finished) const noexcept
    {
        const std::shared_ptr<Completion> completion = std::move(finished.promise().outcome);
        finished.destroy();
        completion->Finish();
    }
};

/// The working side: a coroutine that starts at once and owns itself.
template <class T>
struct PromiseBase
{
    std::suspend_never initial_suspend() const { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() const { outcome->Fail(std::current_exception()); }

    std::shared_ptr<Outcome<T>> outcome = std::make_shared<Outcome<T>>();
};

template <class T>
struct Promise : PromiseBase<T>
{
    void return_value(T value) const { this->outcome->value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase<void>
{
    void return_void() const {}
};

} // namespace korvane::detail
