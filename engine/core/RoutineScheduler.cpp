#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr size_t kRoutineRoom = 128;
// Made with the first routine (the scene's start), so more running at once later finds them.
constexpr size_t kStatesMadeEarly = 32;

// Coroutine frames come from free lists by size, 64 bytes a step: a routine started every frame
// reuses the frame of one that ended. Frames are made and freed on the main thread only. The
// small sizes, which most routines are, start with a few frames made, so a kind of routine first
// run in play finds one; a free list always has room for every frame of its size.
class FramePool {
public:
    static constexpr std::size_t kStep = 64;
    static constexpr std::size_t kLargest = 4096;
    static constexpr std::size_t kMadeEarly = 4;
    static constexpr std::size_t kMadeEarlyUpTo = 1024;

    FramePool() {
        for (std::size_t size = kStep; size <= kMadeEarlyUpTo; size += kStep) {
            for (std::size_t i = 0; i < kMadeEarly; ++i) Give(Make(size), size);
        }
    }

    void* Take(std::size_t size) {
        if (size > kLargest) return ::operator new(size);
        std::vector<void*>& free = free_[Slot(size)];
        if (free.empty()) return Make(size);
        void* frame = free.back();
        free.pop_back();
        return frame;
    }
    void Give(void* frame, std::size_t size) {
        if (size > kLargest) {
            ::operator delete(frame);
            return;
        }
        free_[Slot(size)].push_back(frame);
    }

private:
    static std::size_t Slot(std::size_t size) { return (size + kStep - 1) / kStep; }
    static std::size_t Rounded(std::size_t size) { return Slot(size) * kStep; }

    // A new frame, and room in its free list for its return.
    void* Make(std::size_t size) {
        const std::size_t slot = Slot(size);
        ++made_[slot];
        if (free_[slot].capacity() < made_[slot]) free_[slot].reserve(std::max<std::size_t>(2 * made_[slot], kMadeEarly));
        return ::operator new(Rounded(size));
    }

    std::array<std::vector<void*>, kLargest / kStep + 1> free_;
    std::array<std::size_t, kLargest / kStep + 1> made_{};
};

FramePool& Frames() {
    static FramePool* pool = new FramePool;  // outlives routines destroyed by other statics
    return *pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return Frames().Take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) { Frames().Give(frame, size); }

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an exception");
    }
}

namespace detail {
void SetWait(Routine::Handle routine, WaitKind kind, double duration) {
    RoutineState* state = routine.promise().state;
    if (World* world = World::Active(); world && state) world->routines().SetWait(*state, kind, duration);
}
}  // namespace detail

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineState* parentState = parent.promise().state;
    World* world = World::Active();
    if (!parentState || !world) {
        child.destroy();
        return false;
    }
    // Suspend only if the child is still running after its first stretch.
    return world->routines().StartChild(*parentState, child) != nullptr;
}

bool RoutineHandle::Awaiter::await_ready() const noexcept {
    World* world = World::Active();
    return !world || !world->routines().IsRunning(id);
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle waiting) const {
    RoutineState* state = waiting.promise().state;
    if (!state) return;
    state->wait = WaitKind::Routine;
    state->awaitedId = id;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    RoutineState* state = Launch(owner, handle);
    return RoutineHandle{state->id};
}

RoutineState* RoutineScheduler::Launch(Behaviour* owner, Routine::Handle handle) {
    std::unique_ptr<RoutineState> state;
    if (routines_.capacity() == 0) {
        // Room for the routines a scene runs at once, so the lists do not grow during play.
        routines_.reserve(kRoutineRoom);
        spare_.reserve(kRoutineRoom);
        for (size_t i = 0; i < kStatesMadeEarly; ++i) spare_.push_back(std::make_unique<RoutineState>());
    }
    if (spare_.empty()) {
        state = std::make_unique<RoutineState>();
    } else {
        state = std::move(spare_.back());
        spare_.pop_back();
        *state = RoutineState{};
    }
    state->id = ++nextId_;
    state->handle = handle;
    state->owner = owner;
    handle.promise().state = state.get();
    RoutineState* raw = state.get();
    routines_.push_back(std::move(state));
    Resume(*raw);
    return raw;
}

RoutineState* RoutineScheduler::StartChild(RoutineState& parent, Routine::Handle child) {
    RoutineState* childState = Launch(parent.owner, child);
    if (childState->finished) return nullptr;
    parent.wait = WaitKind::Routine;
    parent.awaitedId = childState->id;
    parent.childId = childState->id;
    return childState;
}

void RoutineScheduler::SetWait(RoutineState& state, WaitKind kind, double duration) {
    state.wait = kind;
    switch (kind) {
        case WaitKind::Seconds: state.resumeAt = gameTime + duration; state.mark = frame; break;
        case WaitKind::RealSeconds: state.resumeAt = realTime + duration; state.mark = frame; break;
        case WaitKind::NextFrame: state.mark = frame; break;
        case WaitKind::NextFixedStep: state.mark = fixedSteps; break;
        case WaitKind::EndOfFrame: state.mark = endOfFramePasses; break;
        default: break;
    }
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.wait = WaitKind::None;
    state.running = true;
    state.handle.resume();
    state.running = false;
    if (state.handle.done() || state.stopRequested) Finish(state);
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (state.finished) return;
    state.finished = true;
    if (state.childId) Stop(state.childId);
    state.handle.destroy();
    state.handle = {};
    const uint64_t id = state.id;
    // Whoever waited for this routine goes on now, in the same moment of the frame.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineState* waiter = routines_[i].get();
        if (waiter && !waiter->finished && !waiter->running && waiter->wait == WaitKind::Routine && waiter->awaitedId == id) {
            if (waiter->childId == id) waiter->childId = 0;
            Resume(*waiter);
        }
    }
}

void RoutineScheduler::Stop(uint64_t id) {
    RoutineState* state = FindLive(id);
    if (!state) return;
    if (state->running) {
        // It is on the stack right now; it ends when it next suspends.
        state->stopRequested = true;
        return;
    }
    Finish(*state);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineState* state = routines_[i].get();
        if (state && !state->finished && state->owner == owner) Stop(state->id);
    }
}

void RoutineScheduler::Clear() {
    for (auto& state : routines_) {
        if (state && state->handle) state->handle.destroy();
    }
    routines_.clear();
}

bool RoutineScheduler::IsRunning(uint64_t id) const { return FindLive(id) != nullptr; }

size_t RoutineScheduler::runningCount() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                             [](const auto& s) { return s && !s->finished; }));
}

RoutineState* RoutineScheduler::FindLive(uint64_t id) const {
    for (const auto& state : routines_) {
        if (state && state->id == id) return state->finished ? nullptr : state.get();
    }
    return nullptr;
}

template <class Ready>
void RoutineScheduler::ResumeWhere(WaitKind kind, Ready ready) {
    // Routines started during the scan took their wait in this moment and are not ready yet.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState* state = routines_[i].get();
        if (state && !state->finished && !state->running && state->wait == kind && ready(*state)) {
            Resume(*state);
        }
    }
}

void RoutineScheduler::ResumeAfterFixedStep() {
    ResumeWhere(WaitKind::NextFixedStep, [this](const RoutineState& s) { return s.mark < fixedSteps; });
}

void RoutineScheduler::ResumeFrameWaits() {
    // A small tolerance keeps sums of float frame times from missing a due time by a rounding step.
    constexpr double kTolerance = 1e-6;
    ResumeWhere(WaitKind::NextFrame, [this](const RoutineState& s) { return s.mark < frame; });
    ResumeWhere(WaitKind::Seconds, [this](const RoutineState& s) {
        return s.mark < frame && gameTime + kTolerance >= s.resumeAt;
    });
    ResumeWhere(WaitKind::RealSeconds, [this](const RoutineState& s) {
        return s.mark < frame && realTime + kTolerance >= s.resumeAt;
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++endOfFramePasses;
    ResumeWhere(WaitKind::EndOfFrame, [this](const RoutineState& s) { return s.mark < endOfFramePasses; });
}

void RoutineScheduler::Compact() {
    // Finished states are kept for the routines to come, so starting one allocates no state.
    std::erase_if(routines_, [this](std::unique_ptr<RoutineState>& s) {
        if (s && !s->finished) return false;
        if (s) spare_.push_back(std::move(s));
        return true;
    });
}

}  // namespace engine
