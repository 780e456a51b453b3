/*
 * Runs the creature apart from its jumps and throws: it shoots the tongue on a press, turns score
 * into size, and shows rank, fire mode and death. The size comes from CoreDef's eaterStates: Score
 * moves up through them, and SetState loads one and sets or animates the body's scale. Setup has
 * to come first, since it supplies coreDef and the tongue. Idle is the gate that keeps a shot from
 * starting during a jump or while the tongue is out.
 */
#include "game/creature/Eater.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "game/core/AnimatorNames.h"
#include "game/core/AppController.h"
#include "game/core/CoreDef.h"
#include "game/core/Zone.h"
#include "game/services/FeatureActive.h"
#include "game/services/Features.h"
#include "game/target/WeaponDef.h"
#include "toolkit/pooling/PoolsManager.h"

namespace game {

void Eater::Setup(CoreDef& def, WeaponDef* weapon, Zone& startZone) {
    // Stored before SetState, which reads the size states from it.
    coreDef = &def;
    currentZone = &startZone;
    pendingTargets.reserve(8);  // a shot clears a few zones at most; jumps then find room
    CreateTongue(def, weapon);
    // On a fresh creature the index is already 0, so SetState takes its shrinking branch: the body
    // eases to the first state's minScale without the state-up effect.
    SetState(0);
    CreateFireModeFx();
    OnFire = false;
    startZone.SetCurrent();
}

void Eater::CreateTongue(CoreDef& def, WeaponDef* weapon) {
    if (!tonguePrefab) {
        engine::Log::Error("Eater " + gameObject().name + " has no tonguePrefab: it cannot shoot", this);
        return;
    }
    const engine::Transform& mouth = tonguePrefab->transform();
    Tongue* created = toolkit::PoolsManager::InstantiatePrefab(tonguePrefab, &transform(), mouth.localPosition,
                                                               mouth.localRotation, true);
    // Without a tongue the creature still counts as idle, but StartEat does nothing.
    if (!created) return;
    tongue = created;
    created->Setup(def.tongueDef, weapon);
    // StartEat raises the animator's flag, and the tongue's own report of being back in lowers it,
    // however the shot ended.
    created->onRolledIn.AddListener(this, [this] { SetTongueOut(false); });
}

void Eater::CreateFireModeFx() {
    if (!fireModeFxPrefab) return;
    // A plain copy: it lives and dies with this creature.
    engine::GameObject* copy = world()->Instantiate(fireModeFxPrefab->gameObject(), &transform());
    fireModeFx = copy->GetComponent<toolkit::FX>();
    if (fireModeFx) fireModeFx->StopParticles();
}

void Eater::Score(int32_t score) {
    SetTrigger(Anim::Eat);
    currentScore += score;
    // Without a CoreDef the count is 0, so the creature gathers score but does not change state.
    const int32_t stateCount = coreDef ? static_cast<int32_t>(coreDef->eaterStates.size()) : 0;
    // One step at most per call; in the last state the score simply keeps adding up.
    if (currentScore >= currentState.scoreToNext && CurrentStateIndex + 1 < stateCount) {
        // The surplus carries over: at 9 of 10, a score of 5 makes 14, and the next state starts
        // with 4.
        currentScore -= currentState.scoreToNext;
        SetState(CurrentStateIndex + 1);
        onStateUp.Invoke();
    }
    // This reads the state just entered, if there was a step. With 4 of 20 gathered, progress is
    // 0.2 and the scale lies a fifth of the way from minScale to maxScale. The clamp holds the
    // body at maxScale once the last state is overfull, and a state with no score to gather shows
    // its full size at once.
    const float progress = currentState.scoreToNext > 0
                               ? engine::Mathf::Clamp01(static_cast<float>(currentScore) /
                                                        static_cast<float>(currentState.scoreToNext))
                               : 1.0f;
    SetBodyScale(engine::Mathf::Lerp(currentState.minScale, currentState.maxScale, progress));
}

void Eater::SetState(int32_t index) {
    // The old index is kept because it decides below between growing and shrinking.
    const int32_t previous = CurrentStateIndex;
    CurrentStateIndex = index;
    const std::vector<EaterState>* states = coreDef ? &coreDef->eaterStates : nullptr;
    if (states && index >= 0 && index < static_cast<int32_t>(states->size())) {
        // A copy, so currentState remains usable whatever later happens to the list.
        currentState = (*states)[static_cast<size_t>(index)];
    } else {
        engine::Log::Error("Eater has no size state " + std::to_string(index) + ": it keeps a plain size", this);
        currentState = EaterState{};
    }
    // An equal index also shrinks. Throw relies on this: it writes the lower index itself before
    // calling here.
    if (previous >= index) {
        StartRoutine(ScaleDown(currentState.minScale));
    } else {
        SetBodyScale(currentState.minScale);
        PlayFx(stateUpFx.get());
    }
}

engine::Routine Eater::ScaleDown(float targetScale) {
    // The shrink starts from the scale the body has now, which may lie anywhere between a state's
    // minimum and maximum.
    const float start = BodyScale();
    float remaining = scaleDownDuration;
    // A duration of 0 skips the loop and with it the division. With 0.5 seconds and 0.25
    // remaining, the scale is halfway.
    while (remaining > 0) {
        SetBodyScale(engine::Mathf::Lerp(start, targetScale, 1 - remaining / scaleDownDuration));
        co_await engine::EndOfFrame();
        remaining -= engine::Time::deltaTime;
    }
    // The last step in the loop stops short of the target, so the exact scale is set here.
    SetBodyScale(targetScale);
}

void Eater::SetBodyScale(float scale) {
    if (visualObj) visualObj->transform().localScale = engine::Vector3(scale, scale, scale);
}

// Reading x alone is enough, because SetBodyScale writes the same value to all three axes.
float Eater::BodyScale() const { return visualObj ? visualObj->transform().localScale.x : 1.0f; }

void Eater::StartEat(engine::Vector3 point) {
    // A press during a jump or an unfinished shot is dropped, not queued.
    if (!Idle() || !tongue) return;
    tongue->StartMove(point, rankDef.maxTongueLenght);
    SetTongueOut(true);
}

void Eater::StopEat() {
    // A lifted finger may end a shot or a run of throws, so both are told; StopThrowing returns at
    // once when no run is on.
    if (tongue) tongue->StopMove();
    StopThrowing();
}

// A missing tongue does not block, so throwing can still start without one.
bool Eater::Idle() const { return !JumpRunning() && (!tongue || tongue->Idle()); }

void Eater::SetOnFire(bool onfire) {
    OnFire = onfire;
    if (tongue) tongue->SetOnFire(onfire);
    if (fireModeFx) {
        if (onfire) {
            fireModeFx->PlayParticles();
        } else {
            fireModeFx->StopParticles();
        }
    }
    OnFireChanged.Invoke();
}

void Eater::SetRank(int32_t idx, const EaterRank& rank, int32_t visualIdx) {
    // Read before lastRankIdx is overwritten, for the test at the end.
    const int32_t previous = lastRankIdx;
    rankDef = rank;
    lastRankIdx = idx;
    SetVisualRank(visualIdx);
    // lastRankIdx starts at -1, so the first rank given is shown without the effect, as is a
    // repeat of the same rank.
    if (idx != previous && previous >= 0) PlayFx(enterRankFx.get());
}

void Eater::SetVisualRank(int32_t visualIdx) {
    // An unknown variant leaves the present materials on; the rank's rules, taken over in SetRank,
    // still apply.
    if (visualIdx < 0 || visualIdx >= static_cast<int32_t>(ranks.size())) {
        engine::Log::Warning("Eater " + gameObject().name + " has no colour variant " + std::to_string(visualIdx),
                             this);
        return;
    }
    engine::Material* material = ranks[static_cast<size_t>(visualIdx)].material.get();
    for (const auto& renderer : characRenderers) {
        if (renderer) renderer->sharedMaterial = material;
    }
}

void Eater::Die() {
    if (visualObj) visualObj->SetActive(false);
    // Falls back to the creature itself when it has no separate body object.
    engine::GameObject* spot = visualObj ? visualObj.get() : &gameObject();
    toolkit::FX::TryPlayInstance(deathFx.get(), spot, transform().parent());
}

engine::Ref<engine::Texture> Eater::RankThumb(int32_t rank) const {
    if (rank < 0 || rank >= RankCount()) return {};
    return ranks[static_cast<size_t>(rank)].thumb;
}

int64_t Eater::GetPurchaseCost() const {
    return PurchaseCost(FeatureActive(Features::FEAT_ALT_SKINS_COSTS));
}

void Eater::Test() {
    engine::World* scene = engine::World::Active();
    AppController* app = scene ? scene->FindObjectOfType<AppController>() : nullptr;
    if (!app) {
        engine::Log::Warning("Eater.Test: no AppController in the scene to play " + gameObject().name, this);
        return;
    }
    // Set before Quit, so the choice is already in place when the controller leaves the current
    // game.
    app->ForcedSkin = this;
    app->Quit();
}

void Eater::PlayFx(toolkit::FX* fx) { toolkit::FX::TryPlayInstance(fx, &gameObject(), transform().parent()); }

void Eater::SetTongueOut(bool out) {
    if (anim) anim->SetBool(Anim::TongueOut, out);
}

void Eater::SetTrigger(const char* name) {
    if (anim) anim->SetTrigger(name);
}

void Eater::Update() { UpdateThrowing(); }

}  // namespace game
