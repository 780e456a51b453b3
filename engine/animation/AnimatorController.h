#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"

namespace engine {

// In asset files: 0 Float, 1 Int, 2 Bool, 3 Trigger.
enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };
const char* ParameterTypeName(AnimatorControllerParameterType type);

struct AnimatorControllerParameter {
    GOBBLER_FIELDS(name, type, defaultFloat, defaultInt, defaultBool)
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
    float defaultFloat = 0;
    int32_t defaultInt = 0;
    bool defaultBool = false;
};

// In asset files: 0 If, 1 IfNot (bools and triggers), 2 Greater, 3 Less (floats and ints),
// 4 Equals, 5 NotEqual (ints).
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    GOBBLER_FIELDS(parameter, mode, threshold)
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

// Fires when all its conditions hold and, with `hasExitTime`, once the state has played
// `exitTime` of its clip (1 = the whole clip). Triggers it tests with If are consumed when it fires.
// With a `duration` the current state keeps playing that many seconds before the switch.
struct AnimatorStateTransition {
    GOBBLER_FIELDS(destination, conditions, hasExitTime, exitTime, duration, canTransitionToSelf)
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    bool canTransitionToSelf = true;  // any-state transitions only: may restart the current state
};

struct AnimatorState {
    GOBBLER_FIELDS(name, clip, speed, transitions)
    std::string name;
    Ref<AnimationClip> clip;  // none: the state only holds time (one second per cycle)
    float speed = 1;
    std::vector<AnimatorStateTransition> transitions;
};

// A state machine of clips driven by named parameters. Any-state transitions are tested before the
// current state's own, each list in order; the first that can fire does.
class AnimatorController : public Asset {
    GOBBLER_OBJECT(AnimatorController, Asset, parameters, defaultState, states, anyStateTransitions)
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    // Index of the state or parameter of that name, -1 when there is none.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    // The state a fresh animator starts in; -1 without states.
    int DefaultStateIndex() const;
    // Everything wrong with the machine, one line each (unknown states or parameters, conditions
    // that don't suit their parameter's type).
    std::vector<std::string> Validate() const;

    void OnLoaded() override;

private:
    void ValidateTransitions(const std::vector<AnimatorStateTransition>& transitions, const std::string& where,
                             bool fromAnyState, std::vector<std::string>& problems) const;
};

}  // namespace engine
