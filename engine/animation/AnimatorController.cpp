/*
 * Finds states and parameters by name with linear scans and checks a loaded state machine for
 * names that lead nowhere. OnLoaded runs Validate, which looks at the parameters, the states and
 * the default state in turn and then hands each transition list to ValidateTransitions; they all
 * append to one vector of messages that begin with the place in the asset. The lookups return the
 * first match, and the duplicate checks rest on that. Problems are only reported: the controller's
 * data stays as it was read.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"

namespace engine {
namespace {

// Tells whether a condition's mode can test a parameter of that type. Float is left out of the
// equality modes, so Equals on a Float is reported. A mode value outside the enum matches no case
// and ends in false, which turns it into a reported problem too.
bool ModeSuits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using Mode = AnimatorConditionMode;
    using Type = AnimatorControllerParameterType;
    switch (mode) {
        case Mode::If:
        case Mode::IfNot: return type == Type::Bool || type == Type::Trigger;
        case Mode::Greater:
        case Mode::Less: return type == Type::Float || type == Type::Int;
        case Mode::Equals:
        case Mode::NotEqual: return type == Type::Int;
    }
    return false;
}

}  // namespace

const char* ParameterTypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float: return "Float";
        case AnimatorControllerParameterType::Int: return "Int";
        case AnimatorControllerParameterType::Bool: return "Bool";
        case AnimatorControllerParameterType::Trigger: return "Trigger";
    }
    return "?";
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::DefaultStateIndex() const {
    // Without this test the max below would give 0 for an empty list, an index that does not
    // exist.
    if (states.empty()) return -1;
    // A misnamed default state is reported by Validate; the first state stands in for it.
    return std::max(0, FindState(defaultState));
}

// `where` names the list, and each level adds its own index: the first condition of the second
// transition in state 1 is reported under "states[1].transitions[1].conditions[0]".
void AnimatorController::ValidateTransitions(const std::vector<AnimatorStateTransition>& transitions,
                                             const std::string& where, bool fromAnyState,
                                             std::vector<std::string>& problems) const {
    for (size_t t = 0; t < transitions.size(); ++t) {
        const AnimatorStateTransition& transition = transitions[t];
        const std::string at = where + "[" + std::to_string(t) + "]";
        if (FindState(transition.destination) < 0) {
            problems.push_back(at + ".destination: no state \"" + transition.destination + "\"");
        }
        // A state's own transition may go without conditions, for instance when exit time alone
        // decides. The any-state list is tested from whatever state is current, so there an empty
        // list is a problem.
        if (fromAnyState && transition.conditions.empty()) {
            problems.push_back(at + ".conditions: an any-state transition needs a condition");
        }
        for (size_t c = 0; c < transition.conditions.size(); ++c) {
            const AnimatorCondition& condition = transition.conditions[c];
            const std::string cat = at + ".conditions[" + std::to_string(c) + "]";
            const int parameter = FindParameter(condition.parameter);
            if (parameter < 0) {
                problems.push_back(cat + ".parameter: no parameter \"" + condition.parameter + "\"");
            } else if (!ModeSuits(condition.mode, parameters[parameter].type)) {
                problems.push_back(cat + ".mode: does not suit the " +
                                   ParameterTypeName(parameters[parameter].type) + " \"" + condition.parameter + "\"");
            }
        }
    }
}

std::vector<std::string> AnimatorController::Validate() const {
    std::vector<std::string> problems;
    for (size_t p = 0; p < parameters.size(); ++p) {
        const std::string at = "parameters[" + std::to_string(p) + "]";
        // The lookup stops at the first parameter of that name, so a later copy gets a smaller
        // index than its own. With the names a, b, a, only index 2 is reported.
        if (FindParameter(parameters[p].name) != static_cast<int>(p)) {
            problems.push_back(at + ".name: \"" + parameters[p].name + "\" is used twice");
        }
        // The upper bound relies on Trigger being the last enumerator: a type added after it is
        // reported here until this test and the message change.
        if (static_cast<int>(parameters[p].type) < 0 || parameters[p].type > AnimatorControllerParameterType::Trigger) {
            problems.push_back(at + ".type: expected 0 (Float), 1 (Int), 2 (Bool) or 3 (Trigger)");
        }
    }
    if (states.empty()) problems.push_back("states: none");
    for (size_t s = 0; s < states.size(); ++s) {
        if (FindState(states[s].name) != static_cast<int>(s)) {
            problems.push_back("states[" + std::to_string(s) + "].name: \"" + states[s].name + "\" is used twice");
        }
    }
    if (!defaultState.empty() && FindState(defaultState) < 0) {
        problems.push_back("defaultState: no state \"" + defaultState + "\"");
    }
    for (size_t s = 0; s < states.size(); ++s) {
        ValidateTransitions(states[s].transitions, "states[" + std::to_string(s) + "].transitions", false, problems);
    }
    ValidateTransitions(anyStateTransitions, "anyStateTransitions", true, problems);
    return problems;
}

void AnimatorController::OnLoaded() {
    // Reported as load errors, so asset validation lists them with the file.
    AssetDatabase& database = AssetDatabase::Get();
    for (const std::string& problem : Validate()) {
        database.ReportError(database.DisplayName(assetPath + ".json") + ": " + problem);
    }
}

}  // namespace engine
