#pragma once
// Coroutines that components run across frames.

#include <coroutine>
#include <cstdint>
#include <exception>

namespace mortwake {

/// Something a routine can wait for, such as a background load.
class Pending {
public:
    virtual ~Pending() = default;
    virtual bool IsDone() const = 0;
};

namespace detail {
enum class WaitKind { None, Frame, GameSeconds, RealSeconds, EndOfFrame, Pending };
/// What a suspended routine waits for. Filled by the awaitable, read by the world's routine runner.
struct RoutineWait {
    WaitKind kind = WaitKind::None;
    int64_t frame = 0;  ///< The frame in which it suspended; frame waits resume in a later one.
    double until = 0;   ///< Seconds on the clock its kind names.
    const Pending* pending = nullptr;
};
}  // namespace detail

/// A C++20 coroutine owned by a component (Component::StartRoutine). It runs at once up to its first co_await and
/// ends when its component's object is deactivated or destroyed. It takes its parameters by value.
/// g++ 12 double-frees temporaries that own memory inside a co_await expression, so awaitables take numbers and
/// handles only: write `while (!ready) co_await NextFrame();`.
class Routine {
public:
    struct promise_type {
        detail::RoutineWait wait;
        std::exception_ptr fault;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { fault = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Hands the coroutine over to whoever runs it; this Routine is empty afterwards.
    Handle Release() {
        Handle handle = handle_;
        handle_ = nullptr;
        return handle;
    }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// Identifies a started routine, to stop it. Empty when the start was refused.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(RoutineId, RoutineId) = default;
};

namespace detail {
/// The part every awaitable shares: it never finishes at once and records its wait in the promise.
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
    static void Suspend(Routine::Handle handle, WaitKind kind, double until, const Pending* pending);
};
}  // namespace detail

/// Waits this many seconds of game time, and always at least until the next frame.
struct Seconds : detail::WaitBase {
    explicit Seconds(double s) : seconds(s) {}
    void await_suspend(Routine::Handle handle) const;
    double seconds;
};

/// Waits this many seconds of real time, which goes on while the game is paused; at least until the next frame.
struct RealSeconds : detail::WaitBase {
    explicit RealSeconds(double s) : seconds(s) {}
    void await_suspend(Routine::Handle handle) const;
    double seconds;
};

/// Waits until the routines phase of the next frame.
struct NextFrame : detail::WaitBase {
    void await_suspend(Routine::Handle handle) const;
};

/// Waits until the end of this frame, after drawing.
struct EndOfFrame : detail::WaitBase {
    void await_suspend(Routine::Handle handle) const;
};

/// Waits until `pending` is done, checked once a frame. Keep the pending thing in a local variable: the awaitable
/// only points at it.
struct WaitFor : detail::WaitBase {
    explicit WaitFor(const Pending& what) : pending(&what) {}
    void await_suspend(Routine::Handle handle) const;
    const Pending* pending;
};

}  // namespace mortwake
