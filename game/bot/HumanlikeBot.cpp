#include "game/bot/HumanlikeBot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Zone.h"
#include "game/creature/Eater.h"
#include "game/creature/Tongue.h"
#include "game/ui/UICoreGame.h"
#include "toolkit/random/RandomStreams.h"

namespace game {
namespace {

bool Shown(const engine::Button* button) {
    return button && button->gameObject().activeInHierarchy() && button->enabled();
}

std::optional<engine::Vector2> CentreOf(const engine::Button& button) {
    const auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    return rect->screenRect().center();
}

}  // namespace

void HumanlikeBot::Start() {
    // Screens hide by switching off: look for them among the inactive objects too.
    engine::World& w = *world();
    rate_ = w.FindObjectOfType<UIRate>(true);
    finish_ = w.FindObjectOfType<UIFinish>(true);
    gameOver_ = w.FindObjectOfType<UIGameOver>(true);
    mainMenu_ = w.FindObjectOfType<UIMainMenu>(true);
    for (toolkit::UIFakeVideoAd* video : w.FindObjectsOfType<toolkit::UIFakeVideoAd>(true)) videos_.emplace_back(video);
    if (auto* screen = w.FindObjectOfType<UICoreGame>(true)) fireButton_ = screen->fireModeButton;
    if (core) core->onLevelStarted.AddListener(this, [this] { tracker_.Clear(); });
    if (core) core->onGameOver.AddListener(this, [this] { continueDecided_ = false; });
}

void HumanlikeBot::Seed(uint64_t seed) {
    random_ = toolkit::RandomStreams::Generator(toolkit::RandomStream::HumanBot, seed);
}

// A normal draw (Box-Muller), kept above `min`.
float HumanlikeBot::Draw(float mean, float spread, float min) {
    const double u1 = std::max(random_.NextDouble(), 1e-12);
    const double u2 = random_.NextDouble();
    const double normal = std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    return std::max(min, static_cast<float>(mean + spread * normal));
}

float HumanlikeBot::ReactionDelay() { return Draw(model->reactionDelay, model->reactionSpread, model->reactionMin); }

void HumanlikeBot::Press(engine::Vector2 at) {
    finger_.Press(at);
    pressed_ = true;
}

void HumanlikeBot::Release() {
    finger_.Release();
    pressed_ = false;
    tapping_ = false;
    liftAt_.reset();
}

void HumanlikeBot::Tap(engine::Button& button) {
    if (const std::optional<engine::Vector2> at = CentreOf(button)) {
        Press(*at);
        tapping_ = true;
    }
}

void HumanlikeBot::Update() {
    if (!core || !app || !model) return;
    const float now = engine::Time::unscaledTime;
    tracker_.Update(core->CurrentLevel().get());
    if (pressed_ && tapping_) {
        Release();
        return;
    }
    Eater* eater = core->CurrentEater().get();
    Tongue* tongue = eater ? eater->tongue.get() : nullptr;
    if (core->CurrentState() != &core->GS_STARTED || !eater || !tongue) {
        if (pressed_) Release();
        pressAt_.reset();
        lastShotTime_ = now;
        PlayScreens(now);
        return;
    }
    Zone* next = core->NextZone().get();
    if (next && next->throwTarget) {
        PlayThrows(*eater, now);
        return;
    }
    PlayShot(*eater, *tongue, now);
}

// The button a player would press on the screen showing, after a look at it.
bool HumanlikeBot::PlayScreens(float now) {
    engine::Button* button = nullptr;
    // A video watched to its end is closed by its finish button, the topmost of all.
    for (const auto& video : videos_) {
        engine::GameObject* finish = video ? video->finishButton.get() : nullptr;
        engine::Button* close = finish ? finish->GetComponentInChildren<engine::Button>() : nullptr;
        if (!button && Shown(close)) button = close;
    }
    if (button) {
    } else if (rate_ && Shown(rate_->noButton.get())) {
        button = rate_->noButton.get();
    } else if (finish_ && Shown(finish_->continueButton.get())) {
        button = finish_->continueButton.get();
    } else if (gameOver_ && Shown(gameOver_->quitButton.get())) {
        if (!continueDecided_) {
            continueDecided_ = true;
            const float chance = engine::Mathf::Lerp(model->continueChanceAtStart, model->continueChanceAtEnd,
                                                     core->CompletionRatio());
            continueTaken_ = random_.NextDouble() < chance;
        }
        engine::Button* offer =
            gameOver_->continueBtn ? gameOver_->continueBtn->GetComponentInChildren<engine::Button>() : nullptr;
        button = continueTaken_ && Shown(offer) ? offer : gameOver_->quitButton.get();
    } else if (mainMenu_ && Shown(mainMenu_->playButton.get())) {
        button = mainMenu_->playButton.get();
    }
    if (button != seen_.get()) {
        seen_ = button;
        seenUntil_ = now + Draw(model->menuDelay, model->menuDelay * 0.25f, model->reactionMin);
        return false;
    }
    if (!button || now < seenUntil_) return false;
    Tap(*button);
    seen_.Reset();
    return true;
}

void HumanlikeBot::PlayThrows(Eater& eater, float now) {
    // The finger stays down for the throws; one that lands during a jump is lifted and tried again.
    if (eater.RemainingToThrow <= 0) return;
    if (!pressed_ && eater.Idle()) {
        if (!pressAt_) pressAt_ = now + ReactionDelay();
        if (now >= *pressAt_) {
            pressAt_.reset();
            finger_.Press();
            pressed_ = true;
        }
    } else if (pressed_ && !eater.isThrowing && eater.Idle()) {
        Release();
    }
}

void HumanlikeBot::PlayShot(Eater& eater, Tongue& tongue, float now) {
    if (pressed_) {
        // The lift comes when the finger meant it to, whatever the tongue met meanwhile.
        if (liftAt_ && now >= *liftAt_) Release();
        return;
    }
    if (pressAt_) {
        if (now < *pressAt_) return;
        pressAt_.reset();
        lastShotTime_ = now;
        shots += 1;
        Press(pressWhere_);
        // On fire a tap is enough: the tongue goes to its full reach and comes back by itself.
        tapping_ = eater.OnFire;
        const float meant = plan_.rollOutFrames * std::max(engine::Time::unscaledDeltaTime, 1e-3f);
        liftAt_ = now + std::max(0.0f, meant + Draw(0, model->liftNoise, -meant));
        return;
    }
    if (!eater.Idle() || !tongue.Idle() || now < nextLookAt_) {
        // A jump is progress too: it buys back half of the patience.
        if (!eater.Idle()) lastShotTime_ = std::max(lastShotTime_, now - model->patience * 0.5f);
        return;
    }
    Look(eater, tongue, now);
}

void HumanlikeBot::Look(Eater& eater, Tongue& tongue, float now) {
    const bool stuck = now - lastShotTime_ > model->patience;
    if (stuck && core->FireReady() && !eater.OnFire && PressFireButton()) return;
    // The shot is reckoned for the moment the finger should land, a mean reaction from now; the
    // finger itself lands after a delay of its own.
    TongueShape shape = TongueShape::Of(core->coreDef->tongueDef, eater, tongue);
    shape.now += model->reactionDelay;
    planner_.Prepare(shape, tracker_.Items(), model->dangerMargin, model->catchMargin);
    const std::optional<ShotPlan> plan = planner_.BestPlan(stuck);
    if (!plan) return;
    if (random_.NextDouble() < model->hesitateChance) {
        hesitations += 1;
        nextLookAt_ = now + model->hesitateMin +
                      (model->hesitateMax - model->hesitateMin) * static_cast<float>(random_.NextDouble());
        return;
    }
    plan_ = *plan;
    pressWhere_ = {engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
    pressAt_ = now + ReactionDelay();
}

bool HumanlikeBot::PressFireButton() {
    if (!Shown(fireButton_.get())) return false;
    const std::optional<engine::Vector2> at = CentreOf(*fireButton_);
    if (!at) return false;
    plan_ = ShotPlan{};
    pressWhere_ = *at;
    pressAt_ = engine::Time::unscaledTime + ReactionDelay();
    // The fire button is a tap.
    lastShotTime_ = engine::Time::unscaledTime;
    return true;
}

}  // namespace game
