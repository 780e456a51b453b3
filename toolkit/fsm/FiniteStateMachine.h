#pragma once
#include <type_traits>

#include "engine/core/Time.h"
#include "toolkit/fsm/StateBase.h"

namespace toolkit {

// Runs one state at a time. The states are plain objects owned by whoever owns the machine; the
// machine only points at the current one. Durations are game time, so slow motion stretches them.
template <class T>
class FiniteStateMachine {
public:
    // Game time at which the current state was entered.
    float currentStateStartTime = 0;

    // None until the first SetState.
    T* CurrentState() const { return currentState_; }

    // Entering the current state again is a real re-entry: leave and enter both run and the clock
    // restarts. An enter action may switch again; that inner switch is the one that sticks.
    void SetState(T* state) {
        static_assert(std::is_base_of_v<StateBase<T>, T>, "states derive from StateBase of themselves");
        if (!state) return;
        if (currentState_) AsBase(currentState_)->Leave();
        currentStateStartTime = engine::Time::time;
        currentState_ = state;
        AsBase(state)->Enter();
    }

    // One step; the owner calls it once per frame.
    void Update() {
        if (!currentState_) return;
        AsBase(currentState_)->Update();
        // The per-frame action may have switched states; the timer belongs to whichever is current now.
        StateBase<T>* current = AsBase(currentState_);
        if (current->NextState && GetCurrentStateDuration() >= current->MaxDuration) SetState(current->NextState);
    }

    float GetCurrentStateDuration() const { return engine::Time::time - currentStateStartTime; }

private:
    static StateBase<T>* AsBase(T* state) { return state; }

    T* currentState_ = nullptr;
};

}  // namespace toolkit
