#include "game/bot/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/LaunchOptions.h"
#include "game/core/Level.h"
#include "game/core/Zone.h"
#include "game/creature/Eatable.h"
#include "game/creature/Eater.h"
#include "game/creature/Tongue.h"
#include "game/target/ThrowTarget.h"

namespace game {
namespace {

constexpr int kSamples = 12;        // points checked along each half of a shot
constexpr float kTipMargin = 0.7f;  // the tongue goes this far past the item it wants
constexpr float kBadRadius = 0.5f;  // how far past the tip a bad item still touches
constexpr float kStuckReport = 20;  // real seconds without a shot before the bot says so

struct ShotFrame {
    engine::Vector3 root;
    engine::Vector3 forward;
    engine::Vector3 right;
    engine::Vector3 Local(engine::Vector3 p) const {
        const engine::Vector3 d = p - root;
        return {engine::Vector3::Dot(d, right), d.y, engine::Vector3::Dot(d, forward)};
    }
};

bool FrameOf(const CoreController& core, ShotFrame& frame) {
    Eater* eater = core.CurrentEater.get();
    Tongue* tongue = eater ? eater->tongue.get() : nullptr;
    if (!tongue) return false;
    frame.root = tongue->transform().position();
    frame.forward = eater->transform().forward();
    frame.right = eater->transform().right();
    return true;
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
        LogEvent("started");
    });
    core->onGameEnded.AddListener(this, [this] {
        levelsWon += 1;
        LogEvent("won");
    });
    core->onGameOver.AddListener(this, [this] {
        levelsLost += 1;
        LogEvent("lost");
    });
}

void AutoplayBot::LogEvent(const char* what) const {
    engine::Log::Info("Bot: level " + std::to_string(core->LevelIdx + 1) + " " + what + ", score " +
                      std::to_string(core->Score) + ", coins " + std::to_string(app->GetCurrencies()));
}

void AutoplayBot::OnApplicationQuit() {
    if (summaryPrinted_ || !enabled() || !app) return;
    summaryPrinted_ = true;
    engine::Log::Info("Bot: summary: " + std::to_string(levelsStarted) + " levels started, " +
                      std::to_string(levelsWon) + " won, " + std::to_string(levelsLost) + " lost, " +
                      std::to_string(shots) + " shots, best score " + std::to_string(app->GetBestScore()) +
                      ", coins " + std::to_string(app->GetCurrencies()) + ", level index " +
                      std::to_string(core->LevelIdx));
}

void AutoplayBot::Press() {
    finger_.Press();
    pressed_ = true;
}

void AutoplayBot::Release() {
    finger_.Release();
    pressed_ = false;
    throwing_ = false;
}

void AutoplayBot::Update() {
    if (!core || !app) return;
    const float now = engine::Time::unscaledTime;
    TrackEatables();
    if (core->CurrentState() == &core->GS_WARMUP) {
        if (pressed_) {
            Release();
            return;
        }
        if (waitingSince_ < 0) waitingSince_ = now;
        // A tap on the start hint, once it had time to show.
        if (now - waitingSince_ >= menuDelay) {
            Press();
            waitingSince_ = -1;
        }
        return;
    }
    waitingSince_ = -1;
    if (core->CurrentState() != &core->GS_STARTED) {
        if (pressed_) Release();
        return;
    }
    Zone* next = core->NextZone.get();
    if (next && next->throwTarget) {
        // The creature throws for as long as the finger stays down; a press only counts while
        // it is idle, so a press made during the landing is lifted and made again.
        Eater* eater = core->CurrentEater.get();
        if (!eater || eater->RemainingToThrow <= 0) return;
        if (!pressed_ && eater->Idle()) {
            Press();
            throwing_ = true;
        } else if (pressed_ && !eater->isThrowing && eater->Idle()) {
            Release();
        }
        return;
    }
    if (throwing_) Release();
    PlayShot();
}

void AutoplayBot::TrackEatables() {
    Level* level = core->CurrentLevel.get();
    if (!level) {
        seen_.clear();
        return;
    }
    const float dt = engine::Time::deltaTime;
    std::unordered_map<int32_t, Seen> now;
    for (const auto& zone : level->zones) {
        if (!zone) continue;
        for (const auto& eatable : zone->eatables) {
            if (!eatable || eatable->Catched) continue;
            const int32_t id = eatable->GetInstanceID();
            Seen s{eatable, eatable->transform().position(), {}};
            auto before = seen_.find(id);
            if (before != seen_.end()) {
                s.velocity = dt > 0 ? (s.position - before->second.position) / dt : before->second.velocity;
            }
            now.emplace(id, s);
        }
    }
    seen_.swap(now);
}

void AutoplayBot::PlayShot() {
    Eater* eater = core->CurrentEater.get();
    Tongue* tongue = eater ? eater->tongue.get() : nullptr;
    if (!tongue) return;
    const float now = engine::Time::unscaledTime;
    if (pressed_) {
        // Let go once the tongue is past the item, or at once if a bad item comes into the line.
        if (tongue->Length() >= shotLength_ || tongue->Length() >= tongue->maxLen - 0.01f ||
            (tongue->Length() > 0 && ShotInDanger(tongue->Length())) || now - lastShotTime_ > 1.5f) {
            Release();
        }
        return;
    }
    if (!eater->Idle() || !tongue->Idle()) {
        lastShotTime_ = std::max(lastShotTime_, now - patience * 0.5f);
        return;
    }
    float length = 0;
    const bool blind = now - lastShotTime_ > patience;
    // A full gauge is spent where waiting gets nowhere: on fire the bad items are no danger.
    if (blind && core->FireReady() && !eater->OnFire) core->StartFire();
    if (now - lastShotTime_ > kStuckReport && !stuckReported_) {
        stuckReported_ = true;
        Zone* next = core->NextZone.get();
        engine::Log::Info("Bot: no safe shot for " + std::to_string(static_cast<int>(kStuckReport)) + " s at " +
                          (next ? next->gameObject().name : std::string("the last zone")));
    }
    if (!FindSafeShot(length, blind)) return;
    shotLength_ = length;
    lastShotTime_ = now;
    stuckReported_ = false;
    shots += 1;
    Press();
}

bool AutoplayBot::FindSafeShot(float& reachNeeded, bool blind) {
    ShotFrame frame;
    if (!FrameOf(*core, frame)) return false;
    const TongueDef& def = core->coreDef->tongueDef;
    const float reach = core->RankDef.maxTongueLenght + (core->CurrentEater->OnFire ? def.fireModeAddLenght : 0.0f);
    const float outPerUnit = def.rollOutSpeed > 0 ? def.timeScale / def.rollOutSpeed : 0.0f;  // game s per unit

    std::vector<float> lengths;
    for (const auto& entry : seen_) {
        const Seen& s = entry.second;
        Eatable* eatable = s.eatable.get();
        if (!eatable || eatable->Catched || !eatable->IsGood()) continue;
        const engine::Vector3 here = frame.Local(s.position);
        const float t = std::max(here.z, 0.0f) * outPerUnit;
        const engine::Vector3 then = frame.Local(s.position + s.velocity * t);
        if (then.z < 0.3f || then.z > reach - 0.2f || std::fabs(then.y) > 0.7f) continue;
        if (!blind && std::fabs(then.x) > catchHalfWidth) continue;
        lengths.push_back(std::min(then.z + kTipMargin, reach));
    }
    // The longest safe shot catches the most.
    std::sort(lengths.begin(), lengths.end(), std::greater<float>());
    for (float length : lengths) {
        if (ShotInDanger(length)) continue;
        reachNeeded = blind ? reach : length;
        return true;
    }
    return false;
}

bool AutoplayBot::ShotInDanger(float length) const {
    ShotFrame frame;
    if (!FrameOf(*core, frame) || core->CurrentEater->OnFire) return false;
    const TongueDef& def = core->coreDef->tongueDef;
    const float outPerUnit = def.rollOutSpeed > 0 ? def.timeScale / def.rollOutSpeed : 0.0f;
    const float inPerUnit = def.rollInSpeed > 0 ? 1.0f / def.rollInSpeed : 0.0f;
    const float outTime = length * outPerUnit;
    const float inTime = length * inPerUnit;
    for (const auto& entry : seen_) {
        const Seen& s = entry.second;
        Eatable* eatable = s.eatable.get();
        if (!eatable || eatable->Catched || eatable->IsGood()) continue;
        for (int i = 0; i <= 2 * kSamples; ++i) {
            float t = 0;
            float tongueLength = 0;
            if (i <= kSamples) {
                t = outTime * static_cast<float>(i) / kSamples;
                tongueLength = length * static_cast<float>(i) / kSamples;
            } else {
                const float f = static_cast<float>(i - kSamples) / kSamples;
                t = outTime + inTime * f;
                tongueLength = length * (1 - f);
            }
            const engine::Vector3 p = frame.Local(s.position + s.velocity * t);
            if (p.z > -0.5f && p.z < tongueLength + kBadRadius && std::fabs(p.x) < dangerHalfWidth &&
                std::fabs(p.y) < 1.0f) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace game
