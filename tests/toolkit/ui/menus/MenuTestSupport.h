#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "toolkit/ui/menus/UIMenuBase.h"
#include "toolkit/ui/menus/UIMenusController.h"

namespace menutest {

// "Shown" and "Hidden" states switched by the "Show" and "Hide" triggers; the hide clip ends with
// the "DisableNow" event after `hideLength` seconds, as the menus' animations do.
class ShowHideAnimation {
public:
    explicit ShowHideAnimation(float hideLength = 0.25f) {
        hideClip.length = hideLength;
        hideClip.events = {{hideLength, "DisableNow"}};
        using Type = engine::AnimatorControllerParameterType;
        controller.parameters = {{"Show", Type::Trigger}, {"Hide", Type::Trigger}};
        engine::AnimatorState shown;
        shown.name = "Shown";
        shown.transitions = {Switch("Hidden", "Hide")};
        engine::AnimatorState hidden;
        hidden.name = "Hidden";
        hidden.clip.Reset(&hideClip);
        hidden.transitions = {Switch("Shown", "Show")};
        controller.states = {shown, hidden};
    }

    engine::AnimationClip hideClip;
    engine::AnimatorController controller;

private:
    static engine::AnimatorStateTransition Switch(const std::string& to, const std::string& trigger) {
        engine::AnimatorStateTransition transition;
        transition.destination = to;
        transition.conditions = {{trigger, engine::AnimatorConditionMode::If, 0}};
        return transition;
    }
};

// Whether the animator's trigger of that name is set and not yet consumed.
inline bool TriggerSet(const engine::Animator& animator, const std::string& name) {
    for (const engine::AnimatorParameter& p : animator.parameters()) {
        if (p.name == name) return p.boolValue;
    }
    return false;
}

// A UI root with menus below it; each menu logs what its events raise into `trace`.
class MenuSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Input::Reset();
        root = world.CreateGameObject("Canvas");
        root->SetActive(false);  // the menus are built before the controller wakes, as in a loaded scene
    }

    template <class T = toolkit::UIMenuBase>
    T* AddMenu(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = world.CreateGameObject(name, &(parent ? parent : root)->transform());
        T* menu = go->AddComponent<T>();
        menu->onShow.AddListener([this](std::string n) { trace.push_back("show " + n); });
        menu->onHide.AddListener([this](std::string n) { trace.push_back("hide " + n); });
        return menu;
    }

    toolkit::UIMenusController* StartController(toolkit::UIMenuBase* defaultMenu = nullptr) {
        auto* controller = root->AddComponent<toolkit::UIMenusController>();
        controller->defaultMenu.Reset(defaultMenu);
        trace.clear();
        root->SetActive(true);
        return controller;
    }

    void Animate(toolkit::UIMenuBase& menu, ShowHideAnimation& animation) {
        auto* animator = menu.gameObject().AddComponent<engine::Animator>();
        animator->runtimeAnimatorController.Reset(&animation.controller);
        menu.animator.Reset(animator);
    }

    void PressBack() {
        engine::Input::FeedBackKey();
        world.Tick(0.02f);
    }

    std::vector<toolkit::UIMenuBase*> Stack(const toolkit::UIMenusController& controller) const {
        std::vector<toolkit::UIMenuBase*> menus;
        for (const auto& m : controller.popupStack) menus.push_back(m.get());
        return menus;
    }

    engine::World world;
    engine::GameObject* root = nullptr;
    std::vector<std::string> trace;
};

}  // namespace menutest
