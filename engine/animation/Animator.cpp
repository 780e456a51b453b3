/*
 * Runs a controller as a state machine over a private copy of its parameters. Rebind turns the
 * names in the controller's transitions into indices and enters the default state; the setters
 * change parameter values, and Advance reads them once a frame to pick a transition, play the
 * current clip and send its events. Event receivers run in the middle of Advance and may switch
 * state or destroy the animator, so the code after a callback checks again before it touches
 * members.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/NestedScratch.h"
#include "engine/core/World.h"

namespace engine {

using ParamType = AnimatorControllerParameterType;

namespace {

// Shared by every animator and made with the program, so an animator's first event finds them.
NestedScratch<Ref<Component>> eventReceiverLists;

}  // namespace

Animator::Animator() : warnings_(this), sampler_(warnings_) {}

// The cast to uint8_t gives bytes above 127 the same hash whether char is signed or not. The
// multiplication wraps at 32 bits, and the returned id may be negative.
int Animator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// ---- binding ---------------------------------------------------------------------------------

void Animator::OnEnable() {
    Rebind();
    world()->System<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    if (World* w = world()) {
        if (auto* system = w->FindSystem<AnimationSystem>()) system->Remove(*this);
    }
}

// Setters, Play and Advance come through here. The getters do not, so after a controller is
// swapped they read the old parameters until one of those runs.
void Animator::BindIfChanged() {
    if (boundController_.get() != runtimeAnimatorController.get()) Rebind();
}

std::vector<Animator::Transition> Animator::CompileTransitions(
    const std::vector<AnimatorStateTransition>& transitions) const {
    // Transitions the controller's validation reports as broken are left out.
    std::vector<Transition> compiled;
    for (const AnimatorStateTransition& t : transitions) {
        // A name that is not found gives a negative index. One such index drops the whole
        // transition, which matters because ConditionsHold and StartTransition index `parameters_`
        // without a check.
        Transition transition{controller()->FindState(t.destination), {}, t.hasExitTime, t.exitTime, t.duration,
                              t.canTransitionToSelf};
        bool valid = transition.destination >= 0;
        for (const AnimatorCondition& c : t.conditions) {
            const int parameter = controller()->FindParameter(c.parameter);
            valid = valid && parameter >= 0;
            transition.conditions.push_back({parameter, c.mode, c.threshold});
        }
        if (valid) compiled.push_back(std::move(transition));
    }
    return compiled;
}

// Everything from the old controller is cleared before the null check, so removing the controller
// leaves no parameters and no current state.
void Animator::Rebind() {
    boundController_ = runtimeAnimatorController;
    parameters_.clear();
    stateTransitions_.clear();
    anyStateTransitions_.clear();
    currentState_ = pendingState_ = -1;
    sampler_.Reset(transform());
    const AnimatorController* c = controller();
    if (!c) return;
    // Parameters are copied in the controller's order, so the indices stored by CompileTransitions
    // also fit `parameters_`.
    for (const AnimatorControllerParameter& p : c->parameters) {
        // A trigger starts unset whatever its default says.
        parameters_.push_back({p.name, p.type, StringToHash(p.name), p.defaultFloat, p.defaultInt,
                               p.type == ParamType::Trigger ? false : p.defaultBool});
    }
    for (const AnimatorState& state : c->states) {
        stateTransitions_.push_back(CompileTransitions(state.transitions));
        if (state.clip) sampler_.Prepare(*state.clip);
    }
    anyStateTransitions_ = CompileTransitions(c->anyStateTransitions);
    EnterState(c->DefaultStateIndex());
}

// ---- parameters ------------------------------------------------------------------------------

void Animator::WarnMismatch(const AnimatorParameter* found, const std::string& label, ParamType type) const {
    const std::string owner = "Animator '" + gameObject().name + "': ";
    if (!found) {
        warnings_.Warn(owner + label + " does not exist");
    } else {
        warnings_.Warn(owner + label + " is a " + ParameterTypeName(found->type) + ", not a " +
                       ParameterTypeName(type));
    }
}

// A parameter of the wrong type counts as missing: it gives a warning and null, so setters do
// nothing and getters return false or 0.
const AnimatorParameter* Animator::FindParameter(std::string_view name, ParamType type) const {
    auto it = std::find_if(parameters_.begin(), parameters_.end(), [&](const auto& p) { return p.name == name; });
    if (it != parameters_.end() && it->type == type) return &*it;
    WarnMismatch(it == parameters_.end() ? nullptr : &*it, "parameter '" + std::string(name) + "'", type);
    return nullptr;
}

const AnimatorParameter* Animator::FindParameter(int id, ParamType type) const {
    // If two names share a hash, the first in the controller's order wins.
    auto it = std::find_if(parameters_.begin(), parameters_.end(), [&](const auto& p) { return p.nameHash == id; });
    if (it != parameters_.end() && it->type == type) return &*it;
    if (it == parameters_.end()) {
        WarnMismatch(nullptr, "parameter with hash " + std::to_string(id), type);
    } else {
        WarnMismatch(&*it, "parameter '" + it->name + "'", type);
    }
    return nullptr;
}

// Binding comes first so the value lands in the new controller's parameters; set on the old ones,
// it would be lost at the next Rebind. The const_cast only undoes the const added by the shared
// lookup, as this animator is not const here.
AnimatorParameter* Animator::Parameter(std::string_view name, ParamType type) {
    BindIfChanged();
    return const_cast<AnimatorParameter*>(FindParameter(name, type));
}

AnimatorParameter* Animator::Parameter(int id, ParamType type) {
    BindIfChanged();
    return const_cast<AnimatorParameter*>(FindParameter(id, type));
}

void Animator::SetTrigger(std::string_view name) {
    if (auto* p = Parameter(name, ParamType::Trigger)) p->boolValue = true;
}
void Animator::SetTrigger(int id) {
    if (auto* p = Parameter(id, ParamType::Trigger)) p->boolValue = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = Parameter(name, ParamType::Trigger)) p->boolValue = false;
}
void Animator::ResetTrigger(int id) {
    if (auto* p = Parameter(id, ParamType::Trigger)) p->boolValue = false;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = Parameter(name, ParamType::Bool)) p->boolValue = value;
}
void Animator::SetBool(int id, bool value) {
    if (auto* p = Parameter(id, ParamType::Bool)) p->boolValue = value;
}
bool Animator::GetBool(std::string_view name) const {
    const auto* p = FindParameter(name, ParamType::Bool);
    return p && p->boolValue;
}
bool Animator::GetBool(int id) const {
    const auto* p = FindParameter(id, ParamType::Bool);
    return p && p->boolValue;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = Parameter(name, ParamType::Float)) p->floatValue = value;
}
void Animator::SetFloat(int id, float value) {
    if (auto* p = Parameter(id, ParamType::Float)) p->floatValue = value;
}
float Animator::GetFloat(std::string_view name) const {
    const auto* p = FindParameter(name, ParamType::Float);
    return p ? p->floatValue : 0.0f;
}
float Animator::GetFloat(int id) const {
    const auto* p = FindParameter(id, ParamType::Float);
    return p ? p->floatValue : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = Parameter(name, ParamType::Int)) p->intValue = value;
}
void Animator::SetInteger(int id, int value) {
    if (auto* p = Parameter(id, ParamType::Int)) p->intValue = value;
}
int Animator::GetInteger(std::string_view name) const {
    const auto* p = FindParameter(name, ParamType::Int);
    return p ? p->intValue : 0;
}
int Animator::GetInteger(int id) const {
    const auto* p = FindParameter(id, ParamType::Int);
    return p ? p->intValue : 0;
}

// ---- states ----------------------------------------------------------------------------------

const std::string& Animator::GetCurrentStateName() const {
    // Static, so the returned reference stays valid when there is no state.
    static const std::string none;
    return controller() && currentState_ >= 0 ? controller()->states[currentState_].name : none;
}

bool Animator::IsInState(std::string_view stateName) const {
    // The index test keeps an empty name from matching the empty string returned when there is no
    // state.
    return currentState_ >= 0 && GetCurrentStateName() == stateName;
}

// Needs a controller and a current state. A state without a clip, or with an empty one, counts as
// one second long, which avoids a division by zero and makes its exit time read as seconds.
float Animator::StateLength() const {
    const AnimationClip* clip = controller()->states[currentState_].clip.get();
    return clip && clip->length > 0 ? clip->length : 1.0f;
}

float Animator::GetCurrentStateNormalizedTime() const {
    return controller() && currentState_ >= 0 ? stateTime_ / StateLength() : 0.0f;
}

void Animator::Play(std::string_view stateName) {
    BindIfChanged();
    const int state = controller() ? controller()->FindState(stateName) : -1;
    if (state < 0) {
        warnings_.Warn("Animator '" + gameObject().name + "': state '" + std::string(stateName) + "' does not exist");
        return;
    }
    EnterState(state);
}

// Playing the state already current restarts it too. The serial changes even then, which tells a
// running FireEvents that its time window no longer applies.
void Animator::EnterState(int state) {
    currentState_ = state;
    stateTime_ = 0;
    atStateStart_ = true;
    ++stateSerial_;
    pendingState_ = -1;
}

bool Animator::ConditionsHold(const Transition& transition) const {
    // The exit time is a lower bound, not a moment: with exitTime 0.75 and a clip of 2 seconds the
    // transition is open from 1.5 seconds on, later loops included.
    if (transition.hasExitTime && GetCurrentStateNormalizedTime() < transition.exitTime) return false;
    // All conditions must hold, so a transition with none is taken as soon as its exit time
    // allows.
    for (const Condition& c : transition.conditions) {
        const AnimatorParameter& p = parameters_[c.parameter];
        const float value = p.type == ParamType::Float ? p.floatValue : static_cast<float>(p.intValue);
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = p.boolValue; break;
            case AnimatorConditionMode::IfNot: holds = !p.boolValue; break;
            case AnimatorConditionMode::Greater: holds = value > c.threshold; break;
            case AnimatorConditionMode::Less: holds = value < c.threshold; break;
            case AnimatorConditionMode::Equals: holds = value == c.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = value != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::TryTransitions(const std::vector<Transition>& transitions, bool fromAnyState) {
    // List order is priority: the first transition that holds is taken and the rest are not looked
    // at.
    for (const Transition& t : transitions) {
        // Without this skip, an any-state transition on a bool that stays true would restart its
        // own destination again and again.
        if (fromAnyState && t.destination == currentState_ && !t.canTransitionToSelf) continue;
        if (!ConditionsHold(t)) continue;
        StartTransition(t);
        return true;
    }
    return false;
}

void Animator::StartTransition(const Transition& transition) {
    // Triggers are used up when the transition starts, not when its duration ends. Only the chosen
    // transition's triggers are cleared; others stay set for a later frame.
    for (const Condition& c : transition.conditions) {
        AnimatorParameter& p = parameters_[c.parameter];
        if (p.type == ParamType::Trigger && c.mode == AnimatorConditionMode::If) p.boolValue = false;
    }
    // With a duration the old state plays on until the time has run out, then the switch is made
    // in one step; the two clips are not blended.
    if (transition.duration > 0) {
        pendingState_ = transition.destination;
        pendingRemaining_ = transition.duration;
    } else {
        EnterState(transition.destination);
    }
}

// ---- playback --------------------------------------------------------------------------------

void Animator::Advance(float deltaTime) {
    BindIfChanged();
    if (!controller() || currentState_ < 0) return;
    // A negative speed stops playback instead of running it backwards.
    const float dt = std::max(0.0f, deltaTime * speed);
    // Any-state transitions go before the state's own, and neither is tried while one is pending.
    // An instant transition changes `currentState_` here, so the new state plays in this same
    // frame.
    if (pendingState_ < 0 && !TryTransitions(anyStateTransitions_, true)) {
        TryTransitions(stateTransitions_[currentState_], false);
    }

    const Ref<Animator> self(this);
    // The state's own speed scales its clip only; the pending duration below runs on `dt` without
    // it.
    PlayCurrentState(dt * controller()->states[currentState_].speed);
    // Event receivers may have switched the animator off, destroyed it or moved it to another state.
    if (!self || !controller() || pendingState_ < 0) return;
    // The frame that starts a transition counts towards it: a duration of 0.25 at 0.1 a frame
    // leaves 0.15, then 0.05, and switches on the third frame. The overshoot is dropped, and the
    // new state starts at 0 on the next Advance.
    pendingRemaining_ -= dt;
    if (pendingRemaining_ <= 0) EnterState(pendingState_);
}

void Animator::PlayCurrentState(float deltaTime) {
    const float from = stateTime_;
    const bool includeFrom = atStateStart_;
    stateTime_ += std::max(0.0f, deltaTime);
    // Cleared before the events are sent, because a receiver that enters a state sets it again and
    // that must last until the next frame.
    atStateStart_ = false;
    const AnimationClip* clip = controller()->states[currentState_].clip.get();
    if (!clip) return;
    // The pose is written before the events go out, so receivers see the object as it is at the
    // new time. `stateTime_` itself is never wrapped, which lets FireEvents count cycles.
    sampler_.Sample(*clip, clip->ClipTime(stateTime_));
    FireEvents(*clip, from, stateTime_, includeFrom);
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
    if (clip.events.empty()) return;
    const float length = clip.length;
    // A looping clip passes its events once per cycle; the window is taken cycle by cycle.
    const bool looping = clip.loop && length > 0;
    // For a looping clip of length 2 going from 1.9 to 2.1, the cycles are 0 and 1. Cycle 0 covers
    // times after 1.9 up to 2, and cycle 1 covers -0.1 to 0.1, which catches an event at 0.
    const int firstCycle = looping ? static_cast<int>(std::floor(from / length)) : 0;
    const int lastCycle = looping ? static_cast<int>(std::floor(to / length)) : 0;
    const int serial = stateSerial_;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        const float offset = static_cast<float>(cycle) * length;
        const float lo = from - offset;
        const float hi = std::min(to - offset, length);
        for (const AnimationEvent& event : clip.events) {
            // The window leaves out its start and includes its end, so an event on a frame
            // boundary is sent once. Only the first frame of a state includes the start, or events
            // at time 0 would be missed.
            const bool after = event.time > lo || (includeFrom && cycle == firstCycle && event.time >= lo);
            if (!after || event.time > hi) continue;
            // A state change makes the remaining events stale, so they are dropped.
            if (!SendEvent(event.function) || stateSerial_ != serial) return;
        }
    }
}

bool Animator::SendEvent(const std::string& function) {
    const Ref<Animator> self(this);
    // A receiver may send events of its own meanwhile: each nesting has its own kept list.
    auto lease = eventReceiverLists.Take();
    std::vector<Ref<Component>>& receivers = lease.list();
    // Receivers are gathered before any is called, since a callback may add or remove components
    // while the list is walked. One destroyed meanwhile reads as null below and is skipped.
    for (const auto& component : gameObject().components()) {
        if (ComponentAs<AnimationEventReceiver>(component.get())) receivers.emplace_back(component.get());
    }
    if (receivers.empty()) {
        warnings_.Warn("Animator '" + gameObject().name + "': event '" + function + "' has no receiver");
    }
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.get();
        if (auto* target = component ? ComponentAs<AnimationEventReceiver>(component) : nullptr) {
            target->OnAnimationEvent(function);
        }
        // `self` is tested first, as a destroyed animator must not be asked whether it is enabled.
        // With no receivers the result is still true, and the clip's later events go on.
        if (!self || !isActiveAndEnabled()) return false;
    }
    return true;
}

}  // namespace engine
