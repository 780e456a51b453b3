#include "toolkit/ads/UIFakeVideoAd.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "toolkit/ui/UIInputBlocker.h"

namespace toolkit {
namespace {

constexpr int UiLayer = 5;

engine::GameObject* UiObject(engine::World& world, const std::string& name, engine::Transform* parent,
                             engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 size,
                             engine::Vector2 position = {}) {
    engine::GameObject* object = world.CreateGameObject(name, parent);
    object->layer = UiLayer;
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return object;
}

engine::Text* AddLabel(engine::GameObject& object, const std::string& text, float fontSize) {
    auto* label = object.AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

engine::Button* AddButton(engine::World& world, const std::string& name, const std::string& label,
                          engine::Transform* parent, engine::Vector2 position, engine::Color color) {
    engine::GameObject* object = UiObject(world, name, parent, {0.5f, 0}, {0.5f, 0}, {420, 150}, position);
    object->AddComponent<engine::Image>()->color = color;
    auto* button = object->AddComponent<engine::Button>();
    engine::GameObject* text = UiObject(world, "Label", &object->transform(), {0, 0}, {1, 1}, {0, 0});
    AddLabel(*text, label, 64);
    return button;
}

}  // namespace

UIFakeVideoAd* UIFakeVideoAd::CreatePanel(engine::World& world, const std::string& name, float duration,
                                          bool canSkip) {
    engine::GameObject* root = UiObject(world, name, nullptr, {0, 0}, {1, 1}, {0, 0});
    root->SetActive(false);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 1000;  // over every screen of the game
    root->AddComponent<engine::Image>()->color = engine::Color(0.05f, 0.05f, 0.08f, 0.96f);
    root->AddComponent<UIInputBlocker>();  // the game under the video hears none of its touches
    engine::Transform* top = &root->transform();

    AddLabel(*UiObject(world, "Title", top, {0, 0.6f}, {1, 0.75f}, {0, 0}), "Your ad here", 96);
    engine::GameObject* countdown = UiObject(world, "Countdown", top, {0, 0.45f}, {1, 0.6f}, {0, 0});
    engine::GameObject* gaugeBack = UiObject(world, "Gauge", top, {0.15f, 0.4f}, {0.85f, 0.43f}, {0, 0});
    gaugeBack->AddComponent<engine::Image>()->color = engine::Color(0.25f, 0.27f, 0.35f);
    engine::GameObject* gaugeFill = UiObject(world, "Fill", &gaugeBack->transform(), {0, 0}, {1, 1}, {0, 0});
    auto* fill = gaugeFill->AddComponent<engine::Image>();
    fill->color = engine::Color(1, 0.48f, 0.24f);
    fill->imageType = engine::ImageType::Filled;
    fill->raycastTarget = false;

    auto* panel = root->AddComponent<UIFakeVideoAd>();
    panel->duration = duration;
    panel->canSkip = canSkip;
    panel->gaugeImage = fill;
    panel->countdownText = AddLabel(*countdown, "", 120);
    panel->finishButton = &AddButton(world, "Close", "Close", top, {0, 420}, engine::Color(0.3f, 0.75f, 0.35f))->gameObject();
    if (canSkip) panel->skipButton = AddButton(world, "Skip", "Skip", top, {0, 220}, engine::Color(0.45f, 0.45f, 0.5f));
    return panel;
}

void UIFakeVideoAd::Awake() {
    if (finishButton) {
        if (auto* button = finishButton->GetComponent<engine::Button>()) button->onClick.AddListener(this, [this] { Finish(); });
    }
    if (skipButton) skipButton->onClick.AddListener(this, [this] { Skip(); });
}

void UIFakeVideoAd::Show(AdCallback onEnd) {
    gameObject().SetActive(true);
    callback = std::move(onEnd);
    startTime = engine::Time::unscaledTime;
    if (gaugeImage) gaugeImage->fillAmount = 0;
    Refresh();
}

void UIFakeVideoAd::Update() { Refresh(); }

float UIFakeVideoAd::Progress() const {
    // A zero duration is a video that is over as soon as it starts.
    if (duration <= 0) return 1;
    return (engine::Time::unscaledTime - startTime) / duration;
}

void UIFakeVideoAd::Refresh() {
    const float progress = Progress();
    if (gaugeImage) gaugeImage->fillAmount = progress;
    if (finishButton) finishButton->SetActive(progress >= 1);
    if (skipButton) skipButton->gameObject().SetActive(canSkip && progress < 1);
    if (countdownText) {
        const float remaining = duration - (engine::Time::unscaledTime - startTime);
        countdownText->text = remaining > 0 ? std::to_string(static_cast<int>(std::ceil(remaining))) : "";
    }
}

void UIFakeVideoAd::Finish() { End(AdResult::Finished); }

void UIFakeVideoAd::Skip() {
    if (!canSkip) {
        engine::Log::Warning("This fake video ad cannot be skipped", this);
        return;
    }
    End(AdResult::Skipped);
}

void UIFakeVideoAd::End(AdResult result) {
    // Taken out first so that a callback showing the next ad gets a clean panel.
    AdCallback done = std::move(callback);
    callback = nullptr;
    if (done) done(result);
    gameObject().SetActive(false);
}

}  // namespace toolkit
