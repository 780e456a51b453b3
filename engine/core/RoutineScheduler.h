#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

struct RoutineState {
    uint64_t id = 0;
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;     // clock value for timed waits
    int64_t mark = 0;        // frame, physics step or end-of-frame pass the wait was taken in
    uint64_t awaitedId = 0;  // the routine this one waits for
    uint64_t childId = 0;    // the awaited routine when it runs as a part of this one
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

// Owns the world's running routines and resumes them at their points in the frame.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(uint64_t id);
    void StopAll(const Behaviour* owner);
    void Clear();
    bool IsRunning(uint64_t id) const;
    size_t runningCount() const;

    void ResumeAfterFixedStep();
    void ResumeFrameWaits();
    void ResumeEndOfFrame();
    // Drops finished routines. Only at the end of a frame: states are referenced until then.
    void Compact();

    // Clocks and counters the waits compare against; the world keeps them current.
    double gameTime = 0;
    double realTime = 0;
    int64_t frame = 0;
    int64_t fixedSteps = 0;
    int64_t endOfFramePasses = 0;

    void SetWait(RoutineState& state, WaitKind kind, double duration);
    RoutineState* StartChild(RoutineState& parent, Routine::Handle child);

private:
    RoutineState* Launch(Behaviour* owner, Routine::Handle handle);
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    RoutineState* FindLive(uint64_t id) const;
    template <class Ready>
    void ResumeWhere(WaitKind kind, Ready ready);

    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::vector<std::unique_ptr<RoutineState>> spare_;  // finished, ready for the next start
    uint64_t nextId_ = 0;
};

}  // namespace engine
