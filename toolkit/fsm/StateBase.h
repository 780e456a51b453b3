#pragma once
#include <functional>

namespace toolkit {

// A state of a FiniteStateMachine: three optional actions and an optional timed hand-over.
// `T` is the derived state class, so `NextState` can carry whatever the derived class adds.
template <class T>
class StateBase {
public:
    using Action = std::function<void()>;

    // Seconds of game time after which the machine moves on to `NextState` by itself.
    float MaxDuration = 0;
    // Where the timed hand-over leads; none means the state never leaves by itself.
    T* NextState = nullptr;

    Action startAction;
    Action updateAction;
    Action leaveAction;

    virtual ~StateBase() = default;

    void SetAutoTransition(T* nextState, float duration) {
        MaxDuration = duration;
        NextState = nextState;
    }

    void Enter() { Run(startAction); }
    void Update() { Run(updateAction); }
    void Leave() { Run(leaveAction); }

private:
    static void Run(const Action& action) {
        if (action) action();
    }
};

}  // namespace toolkit
