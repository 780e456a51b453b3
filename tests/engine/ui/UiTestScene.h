#pragma once
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiElements.h"

namespace ui_test {

// A world with one canvas on the headless 540 x 960 screen at the 1080 x 1920 reference, so one
// canvas unit is half a pixel. Elements are added in code with their anchors and sizes.
class UiTestScene {
public:
    UiTestScene() {
        engine::Screen::Reset();
        engine::Input::Reset();
        canvasObject = world.CreateGameObject("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvas = canvasObject->AddComponent<engine::Canvas>();
    }
    ~UiTestScene() {
        engine::Input::Reset();
        engine::Screen::Reset();
    }

    // A rectangle of `size` whose pivot sits `position` away from the anchor point (both centred by default).
    engine::GameObject* Add(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                            engine::Vector2 position = {}, engine::Vector2 anchor = {0.5f, 0.5f}) {
        engine::GameObject* go = world.CreateGameObject(name, &(parent ? parent : canvasObject)->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = anchor;
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(position);
        return go;
    }
    engine::Image* AddImage(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                            engine::Vector2 position = {}) {
        return Add(name, parent, size, position)->AddComponent<engine::Image>();
    }

    engine::World world;
    engine::GameObject* canvasObject;
    engine::Canvas* canvas;
};

// The scene's canvases as the renderer gets them.
inline engine::UiDrawList BuildDrawList(UiTestScene& scene) {
    engine::UiDrawList list;
    engine::UiElementCollector collector;
    engine::BuildUiDrawList(scene.world.FindSystem<engine::EventSystem>()->canvases(), collector, list);
    return list;
}

}  // namespace ui_test
