#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipSampler.h"
#include "engine/animation/OnceWarnings.h"
#include "engine/core/Behaviour.h"

namespace engine {

// In asset files: 0 Normal (game time, stops when the game is paused), 1 UnscaledTime (real time,
// for menus that animate while the game is paused or slowed).
enum class AnimatorUpdateMode { Normal, UnscaledTime };

// A parameter of the running controller with its current value (a trigger's in `boolValue`).
struct AnimatorParameter {
    std::string name;
    AnimatorControllerParameterType type;
    int nameHash;
    float floatValue = 0;
    int intValue = 0;
    bool boolValue = false;
};

// Runs an animator controller on its object: parameters, the current state and its clip, whose
// tracks it writes onto the object tree once a frame (the world's animation pass). Enabling the
// animator starts the controller afresh: parameters at their defaults, the default state.
class Animator : public Behaviour {
    GOBBLER_OBJECT(Animator, Behaviour, runtimeAnimatorController, speed, updateMode)
public:
    Ref<AnimatorController> runtimeAnimatorController;  // a new one takes over at the next frame or set
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    Animator();
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    // The id a parameter name is known by (32-bit FNV-1a).
    static int StringToHash(std::string_view name);

    // Unknown names (and parameters of another type) log a warning once and change nothing.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;

    // The controller's parameters in their order; empty before the animator first ran.
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

    // Empty when no controller runs.
    const std::string& GetCurrentStateName() const;
    bool IsInState(std::string_view stateName) const;
    // Time in the current state over its clip's length (1 = played once); keeps growing past 1.
    float GetCurrentStateNormalizedTime() const;
    // Switches to the state at once, from its start, cancelling a transition under way.
    void Play(std::string_view stateName);
    // Starts the controller afresh and resolves the clips' paths again (after the tree changed).
    void Rebind();

    // One evaluation over `deltaTime` seconds (before `speed`); the animation pass calls it.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Condition {
        int parameter;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Transition {
        int destination;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
        float duration;
        bool canTransitionToSelf;
    };

    const AnimatorController* controller() const { return boundController_.get(); }
    void BindIfChanged();
    std::vector<Transition> CompileTransitions(const std::vector<AnimatorStateTransition>& transitions) const;
    AnimatorParameter* Parameter(std::string_view name, AnimatorControllerParameterType type);
    AnimatorParameter* Parameter(int id, AnimatorControllerParameterType type);
    const AnimatorParameter* FindParameter(std::string_view name, AnimatorControllerParameterType type) const;
    const AnimatorParameter* FindParameter(int id, AnimatorControllerParameterType type) const;
    void WarnMismatch(const AnimatorParameter* found, const std::string& label,
                      AnimatorControllerParameterType type) const;

    bool ConditionsHold(const Transition& transition) const;
    bool TryTransitions(const std::vector<Transition>& transitions, bool fromAnyState);
    void StartTransition(const Transition& transition);
    void EnterState(int state);
    float StateLength() const;
    void PlayCurrentState(float deltaTime);
    void FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
    bool SendEvent(const std::string& function);

    mutable OnceWarnings warnings_;
    ClipSampler sampler_;
    Ref<AnimatorController> boundController_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<std::vector<Transition>> stateTransitions_;  // by state index
    std::vector<Transition> anyStateTransitions_;
    int currentState_ = -1;
    float stateTime_ = 0;
    bool atStateStart_ = false;  // events at the state's time 0 are still due
    int stateSerial_ = 0;        // changes on every state entry; event callbacks may switch states
    int pendingState_ = -1;      // destination of a transition waiting out its duration
    float pendingRemaining_ = 0;
};

}  // namespace engine
