#pragma once

#include "core/Task.h"

#include <QObject>
#include <QPointer>

namespace korvane {

namespace detail {

/// Knows whether a guarded coroutine still has anything to work for.
struct Guard
{
    bool IsOvertaken() const;
    bool HasEnded() const { return !owner || IsOvertaken(); }
    /// Unwinds the coroutine. The failure of what it waited for is still logged, and shown unless it was a load.
    [[noreturn]] void Abandon(const std::function<void()>& takeResult, const char* origin) const;

    QPointer<const QObject> owner;
    std::shared_ptr<const unsigned> latestLoad;
    unsigned load = 0;
    std::shared_ptr<const Guard> caller;
};

struct LoadTicket
{
    std::shared_ptr<const unsigned> latestLoad;
};

/// Waits for something else, and lets the coroutine go on only while its guard holds.
template <class Awaiter>
struct GuardedAwaiter
{
    bool await_ready() { return inner.await_ready(); }
    auto await_suspend(std::coroutine_handle<> waiter) { return inner.await_suspend(waiter); }
    auto await_resume()
    {
        if (guard.HasEnded())
            guard.Abandon([this] { (void)inner.await_resume(); }, origin);
        return inner.await_resume();
    }

    Awaiter inner;
    const Guard& guard;
    const char* origin;
};

inline const QObject* OwnerOf(const QObject& owner)
{
    return &owner;
}

inline const QObject* OwnerOf(const QObject* owner)
{
    return owner;
}

} // namespace detail

/// The return type of a widget's coroutine: a member function of a QObject, or a function whose first parameter is one.
/// Once that object has died, the coroutine ends quietly at its next resumption, and its locals are destroyed. An
/// exception goes to the waiter; without one it is logged and shown.
///
/// Whoever awaits a coroutine that ended this way goes on if it expected no value, and ends too if it did.
template <class T = void>
class Guarded : public detail::Awaitable<T>
{
public:
    struct promise_type : detail::Promise<T>
    {
        template <class Owner, class... Rest>
        promise_type(const Owner& owner, const Rest&...)
        {
            guard->owner = detail::OwnerOf(owner);
        }

        Guarded get_return_object(std::source_location origin = std::source_location::current())
        {
            this->outcome->SetOrigin(origin);
            return Guarded(this->outcome, guard);
        }

        std::suspend_never await_transform(detail::LoadTicket ticket) const
        {
            guard->load = *ticket.latestLoad;
            guard->latestLoad = std::move(ticket.latestLoad);
            return {};
        }

        template <class Awaited>
        auto await_transform(Awaited&& awaited) const
        {
            if constexpr (requires { awaited.CalledBy(guard); })
                awaited.CalledBy(guard);

            const char* origin = this->outcome->Origin();
            if constexpr (requires { awaited.operator co_await(); })
                return detail::GuardedAwaiter<decltype(awaited.operator co_await())>{awaited.operator co_await(),
                                                                                     *guard, origin};
            else
                return detail::GuardedAwaiter<Awaited&>{awaited, *guard, origin};
        }

        std::shared_ptr<detail::Guard> guard = std::make_shared<detail::Guard>();
    };

    T await_resume() const
    {
        if constexpr (std::is_void_v<T>) {
            try {
                detail::Awaitable<T>::await_resume();
            } catch (const detail::Abandoned&) {
            }
        } else {
            return detail::Awaitable<T>::await_resume();
        }
    }

    /// A step that a load awaits on its own widget is overtaken together with that load.
    void CalledBy(const std::shared_ptr<detail::Guard>& caller) const
    {
        if (caller->owner == m_guard->owner)
            m_guard->caller = caller;
    }

private:
    Guarded(std::shared_ptr<detail::Outcome<T>> outcome, std::shared_ptr<detail::Guard> guard)
        : detail::Awaitable<T>(std::move(outcome)), m_guard(std::move(guard))
    {}

    std::shared_ptr<detail::Guard> m_guard;
};

/// A guarded coroutine without a value. It can be connected to a signal, called and forgotten, or awaited.
using Handler = Guarded<>;

/// Lets only the newest of several overlapping loads finish. A guarded coroutine starts with
/// `co_await m_load.Begin();` and from then on ends quietly at any resumption after a newer one has begun.
class LatestLoad
{
public:
    [[nodiscard]] detail::LoadTicket Begin()
    {
        Cancel();
        return {m_latest};
    }

    /// Overtakes the running load without starting another.
    void Cancel() { ++*m_latest; }

private:
    std::shared_ptr<unsigned> m_latest = std::make_shared<unsigned>();
};

/// Calls a function at the end of a scope, however it is left, provided that the widget is still there.
class [[nodiscard]] OnExit
{
public:
    OnExit(const QObject* owner, std::function<void()> action) : m_owner(owner), m_action(std::move(action)) {}
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;
    ~OnExit()
    {
        if (m_owner)
            m_action();
    }

private:
    QPointer<const QObject> m_owner;
    std::function<void()> m_action;
};

} // namespace korvane
