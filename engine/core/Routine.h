#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

class Behaviour;
class RoutineScheduler;
struct RoutineState;

// A routine is a coroutine that the world resumes later. Write it as a member function returning
// `Routine` and start it with `Behaviour::StartRoutine`. Lambdas must not capture: their captures die
// with the temporary lambda, long before the routine resumes; pass what they need as parameters.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames are pooled (RoutineScheduler.cpp): starting routines allocates nothing once
        // as many have run at once before.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a part of the awaiting one and resumes when it has finished.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    Handle handle_;
};

// Identifies a started routine; stays valid (and reads as finished) after it ends.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;

    // Awaiting a handle resumes once that routine has finished (at once if it already has).
    struct Awaiter {
        uint64_t id;
        bool await_ready() const noexcept;
        void await_suspend(Routine::Handle waiting) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{id}; }
};

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, NextFixedStep, EndOfFrame, Routine };

namespace detail {
void SetWait(Routine::Handle routine, WaitKind kind, double duration = 0);
}

// A wait that a routine awaits; the world resumes it when the wait's moment comes.
template <WaitKind Kind>
struct Wait {
    double duration = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, Kind, duration); }
    void await_resume() const noexcept {}
};

// Resumes at the next frame, after its `Update`s.
struct NextFrame : Wait<WaitKind::NextFrame> {};

// Resumes after `seconds` of game time (scaled by the time scale), at the earliest the next frame.
struct Seconds : Wait<WaitKind::Seconds> {
    explicit Seconds(float seconds) : Wait{seconds} {}
};

// Resumes after `seconds` of real time, whatever the time scale.
struct RealSeconds : Wait<WaitKind::RealSeconds> {
    explicit RealSeconds(float seconds) : Wait{seconds} {}
};

// Resumes right after the next physics step.
struct NextFixedStep : Wait<WaitKind::NextFixedStep> {};

// Resumes at the end of this frame, after drawing.
struct EndOfFrame : Wait<WaitKind::EndOfFrame> {};

}  // namespace engine
