#include "game/bot/AutoplayBot.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Zone.h"
#include "game/creature/Eatable.h"
#include "game/creature/Eater.h"
#include "game/creature/Tongue.h"
#include "game/ui/UICoreGame.h"
#include "toolkit/persistence/PersitantDataUtils.h"

namespace game {
namespace {

constexpr float kStuckReport = 20;   // real seconds without a shot before the bot says so
constexpr float kLongestHold = 1.5f;  // real seconds: a hold never lasts longer than this

std::string Fixed(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

void AutoplayBot::Awake() {
    if (!engine::LaunchOptions::autoplay) {
        SetEnabled(false);
        return;
    }
    if (!core || !app) {
        engine::Log::Error("AutoplayBot needs its CoreController and AppController", this);
        SetEnabled(false);
        return;
    }
    core->onLevelStarted.AddListener(this, [this] {
        levelsStarted += 1;
        levelStartFrame_ = engine::Time::frameCount;
        tracker_.Clear();
        // Whoever reads this line (the kill -9 test) may take the saves before it as on the disk.
        toolkit::PersitantDataUtils::FlushSaves();
        engine::Log::Info(LevelLine("started"));
    });
    core->onGameEnded.AddListener(this, [this] {
        levelsWon += 1;
        engine::Log::Info(LevelLine("won") + FramesPlayed());
    });
    core->onGameOver.AddListener(this, [this] {
        levelsLost += 1;
        engine::Log::Info(LevelLine("lost") + FramesPlayed());
        LogHit();
    });
}

void AutoplayBot::Start() {
    // The screens hide by switching off: the in-game one may not be showing yet.
    if (auto* screen = world()->FindObjectOfType<UICoreGame>(true)) fireButton_ = screen->fireModeButton;
}

std::string AutoplayBot::LevelLine(const char* what) const {
    return "Bot: level " + std::to_string(static_cast<int64_t>(core->LevelIdx()) + 1) + " " + what + ", score " + std::to_string(core->Score()) +
           ", coins " + std::to_string(app->GetCurrencies());
}

std::string AutoplayBot::FramesPlayed() const {
    return ", " + std::to_string(engine::Time::frameCount - levelStartFrame_) + " frames";
}

void AutoplayBot::LogHit() const {
    if (!hit_) return;
    engine::Log::Info("Bot: caught by " + hit_->item + " of " + hit_->zone + ", " + Fixed(hit_->local.x) +
                      " across, " + Fixed(hit_->local.y) + " up, " + Fixed(hit_->local.z) +
                      " ahead, tongue at " + Fixed(hit_->tongueLength) + " of " + Fixed(hit_->plannedLength));
}

void AutoplayBot::OnApplicationQuit() {
    if (summaryPrinted_ || !enabled() || !app) return;
    summaryPrinted_ = true;
    engine::Log::Info("Bot: summary: " + std::to_string(levelsStarted) + " levels started, " +
                      std::to_string(levelsWon) + " won, " + std::to_string(levelsLost) + " lost, " +
                      std::to_string(shots) + " shots, best score " + std::to_string(app->GetBestScore()) +
                      ", coins " + std::to_string(app->GetCurrencies()) + ", level index " +
                      std::to_string(core->LevelIdx()));
}

void AutoplayBot::Press() {
    finger_.Press();
    pressed_ = true;
}

void AutoplayBot::Release() {
    finger_.Release();
    pressed_ = false;
    throwing_ = false;
    tapping_ = false;
}

void AutoplayBot::Update() {
    if (!core || !app) return;
    Eater* eater = core->CurrentEater().get();
    Tongue* tongue = eater ? eater->tongue.get() : nullptr;
    // Before the tracker forgets the caught items: it still knows their zones.
    if (tongue && !tongue->Idle()) NoteHit(*tongue, ShapeOf(*eater, *tongue));
    tracker_.Update(core->CurrentLevel().get());
    if (core->CurrentState() != &core->GS_STARTED || !eater || !tongue) {
        if (pressed_) Release();
        // Patience counts from the start of play, not from the screens before it.
        lastShotTime_ = engine::Time::unscaledTime;
        return;
    }
    Zone* next = core->NextZone().get();
    if (next && next->throwTarget) {
        PlayThrows(*eater);
        return;
    }
    if (throwing_) Release();
    PlayShot(*eater, *tongue);
}

void AutoplayBot::PlayThrows(Eater& eater) {
    // The creature throws for as long as the finger stays down; a press only counts while it is
    // idle, so a press made during the landing is lifted and made again.
    if (eater.RemainingToThrow <= 0) return;
    if (!pressed_ && eater.Idle()) {
        Press();
        throwing_ = true;
    } else if (pressed_ && !eater.isThrowing && eater.Idle()) {
        Release();
    }
}

TongueShape AutoplayBot::ShapeOf(const Eater& eater, const Tongue& tongue) const {
    return TongueShape::Of(core->coreDef->tongueDef, eater, tongue);
}

void AutoplayBot::PlayShot(Eater& eater, Tongue& tongue) {
    const float now = engine::Time::unscaledTime;
    if (pressed_) {
        if (tapping_) {
            Release();
        } else {
            HoldShot(tongue, ShapeOf(eater, tongue));
        }
        return;
    }
    if (!eater.Idle()) {
        // A jump is progress too: it buys back half of the patience.
        lastShotTime_ = std::max(lastShotTime_, now - patience * 0.5f);
        return;
    }
    const float waited = now - lastShotTime_;
    const bool stuck = waited > patience;
    // A full gauge is spent where waiting gets nowhere: on fire the bad items are no danger.
    if (stuck && core->FireReady() && !eater.OnFire && PressFireButton()) return;
    // Waiting for a wide opening can take for ever when food and bad items turn in step: a
    // narrower one will do then.
    const float margin = stuck ? stuckDangerMargin : dangerMargin;
    const std::optional<ShotPlan> plan = ChooseShot(ShapeOf(eater, tongue), margin, stuck);
    if (!plan) {
        if (waited > kStuckReport && !stuckReported_) {
            stuckReported_ = true;
            engine::Log::Info("Bot: no safe shot for " + std::to_string(static_cast<int>(kStuckReport)) + " s at " +
                              NextZoneName());
        }
        return;
    }
    if (plan->catches == 0) {
        engine::Log::Info("Bot: nothing to catch safely for " + std::to_string(static_cast<int>(waited)) +
                          " s at " + NextZoneName() + ", a long shot on the off chance");
    }
    plan_ = *plan;
    shotMargin_ = margin;
    hit_.reset();
    lastShotTime_ = now;
    stuckReported_ = false;
    shots += 1;
    Press();
    // On fire a tap is enough: the tongue goes to its full reach and comes back by itself.
    tapping_ = eater.OnFire;
}

std::string AutoplayBot::NextZoneName() const {
    const Zone* next = core->NextZone().get();
    return next ? next->gameObject().name : std::string("the last zone");
}

std::optional<ShotPlan> AutoplayBot::ChooseShot(const TongueShape& shape, float margin, bool stuck) {
    planner_.Prepare(shape, tracker_.Items(), margin, catchMargin);
    return planner_.BestPlan(stuck);
}

bool AutoplayBot::PressFireButton() {
    if (!fireButton_ || !fireButton_->gameObject().activeInHierarchy() || !fireButton_->enabled()) return false;
    const auto* rect = fireButton_->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return false;
    engine::Log::Info("Bot: fire mode at " + NextZoneName());
    finger_.Press(rect->screenRect().center());
    pressed_ = true;
    tapping_ = true;
    return true;
}

void AutoplayBot::HoldShot(Tongue& tongue, const TongueShape& shape) {
    if (tongue.stateMachine.CurrentState() != &tongue.ROLL_OUT) {
        Release();
        return;
    }
    const float length = tongue.Length();
    // The tongue makes one more step this frame whatever the finger does, and the lift reaches it
    // next frame: lift now when that step gets it to the planned length, or when the step after
    // would bring a bad item that changed course into its path.
    const float afterNext = std::min(length + 2 * shape.outStep, shape.reach);
    const bool arrived = length + shape.outStep >= plan_.length - 1e-3f;
    planner_.Prepare(shape, tracker_.Items(), shotMargin_, catchMargin);
    const bool danger = !planner_.Clear(shape.now + 2 * shape.slowFrameTime, afterNext);
    if (arrived || danger || engine::Time::unscaledTime - lastShotTime_ > kLongestHold) Release();
}

void AutoplayBot::NoteHit(const Tongue& tongue, const TongueShape& shape) {
    if (hit_ || tongue.OnFire) return;
    for (const auto& caught : tongue.catched) {
        if (!caught || caught->Type != EatableType::BAD) continue;
        const TrackedEatable* seen = tracker_.Find(*caught);
        const engine::Vector3 d = caught->transform().position() - shape.root;
        const Zone* zone = seen ? seen->zone.get() : nullptr;
        hit_ = Hit{caught->gameObject().name, zone ? zone->gameObject().name : std::string("?"),
                   {engine::Vector3::Dot(d, shape.right), engine::Vector3::Dot(d, shape.up),
                    engine::Vector3::Dot(d, shape.forward)},
                   tongue.Length(), plan_.length};
        return;
    }
}

}  // namespace game
