#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"

namespace animation_test {

// Records the clip events its object receives; "DisableNow" deactivates the object, as a menu does.
class AnimationEventLog : public engine::Behaviour, public engine::AnimationEventReceiver {
    GOBBLER_OBJECT(AnimationEventLog, engine::Behaviour)
public:
    std::vector<std::string> calls;
    void OnAnimationEvent(std::string_view function) override {
        calls.emplace_back(function);
        if (function == "DisableNow") gameObject().SetActive(false);
    }
};

// A one-state controller playing `clip`, for tests about clips rather than state machines.
inline std::unique_ptr<engine::AnimatorController> SingleStateController(engine::AnimationClip& clip) {
    auto controller = std::make_unique<engine::AnimatorController>();
    engine::AnimatorState state;
    state.name = "Play";
    state.clip.Reset(&clip);
    controller->states.push_back(state);
    return controller;
}

// A straight line through (t0, v0) and (t1, v1), so sampled values are exact.
inline engine::AnimationCurve Line(float t0, float v0, float t1, float v1) {
    return engine::AnimationCurve::Linear(t0, v0, t1, v1);
}

inline void Tick(engine::World& world, int frames, float dt) {
    for (int i = 0; i < frames; ++i) world.Tick(dt);
}

// Reads the animation fixtures through the asset database, and forgets them afterwards.
class AnimationAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.SetRoot(std::string(GOBBLER_FIXTURES_DIR) + "/animation");
        db.Clear();
    }
    void TearDown() override { db.Clear(); }

    engine::AssetDatabase& db = engine::AssetDatabase::Get();
};

}  // namespace animation_test
