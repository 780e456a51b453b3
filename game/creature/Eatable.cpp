/*
 * Carries an item from set-up to its return to the pool. Setup and SetupSpawned decide its type
 * and motion, and SetActive turns these into a physics body. Catch takes it out of physics, and
 * Eat or Destroy tells the listeners and starts the removal. OnReset then undoes all of this for
 * the next use. Set-up has to come before the first SetActive, since the body is configured only
 * once.
 */
#include "game/creature/Eatable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/ambiance/AmbianceSpecialAltArrayIndex.h"
#include "game/core/AnimatorNames.h"
#include "game/core/CoreDef.h"
#include "game/creature/AlignedEatableSpecial.h"
#include "game/creature/EatableGroup.h"
#include "game/creature/RailElem.h"
#include "toolkit/pooling/PoolsManager.h"

namespace game {

void Eatable::Awake() {
    if (collider) collider->SetEnabled(false);
}

void Eatable::OnReset() {
    const engine::Component* original = toolkit::PoolsManager::ResetFieldsFromTemplate(*this);
    if (!original) return;
    transform().localScale = original->transform().localScale;
    OnEaten.RemoveAllListeners();
    OnCatched.RemoveAllListeners();
    OnDestroy.RemoveAllListeners();
    Setup(EatableType::GOOD);
    destroyed = false;
    removalStarted_ = false;
    group.Reset();
    railElem.Reset();
    // SetActive skips its set-up while a body exists, so one left here would keep the motion
    // settings of the earlier use.
    if (Body) world()->DestroyImmediate(Body.get());
    Body.Reset();
    if (collider) collider->SetEnabled(false);
}

void Eatable::Setup(EatableType type) {
    Type = type;
    Eaten = false;
    Catched = false;
}

void Eatable::SetupSpawned(const CoreDef& coreDef, engine::Vector3 spawnPos) {
    engine::Transform& t = transform();
    t.SetPosition(spawnPos);
    const engine::Vector3 origin = t.parent() ? t.parent()->position() : engine::Vector3::zero();
    // The parent has to be set before this, or the item heads for the world origin. From (0, 4, 0)
    // towards a zero origin at eatableInitSpeed 2 the velocity is (0, -8, 0).
    initVelocity = (origin - spawnPos) * coreDef.eatableInitSpeed;
    kinematic = false;
}

void Eatable::SetIndex(int32_t idx) {
    auto* index = GetComponent<AmbianceSpecialAltArrayIndex>();
    // An existing component is reused, so a second call changes the index instead of adding
    // another component.
    if (!index) index = gameObject().AddComponent<AmbianceSpecialAltArrayIndex>();
    index->index = idx;
}

void Eatable::SetActive() {
    // A later call only turns the collider on; velocity and collision mode stay as they are.
    if (!Body) {
        auto* body = gameObject().AddComponent<engine::Rigidbody>();
        body->isKinematic = kinematic;
        body->interpolation = engine::RigidbodyInterpolation::Interpolate;
        body->collisionDetectionMode = kinematic ? engine::CollisionDetectionMode::ContinuousSpeculative
                                                 : engine::CollisionDetectionMode::ContinuousDynamic;
        body->SetVelocity(initVelocity);
        body->detectCollisions = true;
        Body.Reset(body);
    }
    if (collider) collider->SetEnabled(true);
}

void Eatable::Catch(int32_t comboStep) {
    // Physics no longer moves the item or reports hits on it, so whatever caught it can carry it.
    if (Body) Body->isKinematic = true;
    if (collider) collider->SetEnabled(false);
    // Set before the event, so listeners already see the item as caught.
    Catched = true;
    OnCatched.Invoke();
    // The colour it had when it was caught, before the caught look takes over.
    const engine::Material* look = catchFxColor ? catchFxColor->sharedMaterial.get() : nullptr;
    const engine::Color color = look ? look->color() : engine::Color::white();
    if (auto* aligned = GetComponent<AlignedEatableSpecial>()) aligned->SetCatched();
    toolkit::FX* burst = toolkit::FX::TryPlayInstance(catchFx.get(), &gameObject(), transform().parent());
    if (burst && look) burst->SetStartColor(color);
    // The third item of a shot arrives with comboStep 2.
    if (burst && burst->SfxInstance()) {
        burst->SfxInstance()->RisingPitchShiftingScale(toolkit::SFXInstance::majorScale, comboStep);
    }
    if (animator) animator->SetTrigger(Anim::Catch);
}

void Eatable::Eat(int32_t pitchSemitones) {
    // Set before both events, so an OnDestroy listener can tell an eaten item from one merely
    // destroyed.
    Eaten = true;
    OnEaten.Invoke();
    DestroyWithPitch(pitchSemitones);
}

void Eatable::DestroyWithPitch(int32_t pitchSemitones) {
    // On the first call listeners still read destroyed as false.
    OnDestroy.Invoke();
    destroyed = true;
    // Under the item's parent, not the item: the effect outlives the item it shows going.
    toolkit::FX* fx = toolkit::FX::TryPlayInstance(destroyFx.get(), &gameObject(), transform().parent());
    if (fx && fx->SfxInstance() && pitchSemitones != 0) fx->SfxInstance()->RisingPitchShiftingSemiTone(pitchSemitones);
    // A second call tells the listeners again but must not remove the object twice.
    if (removalStarted_) return;
    removalStarted_ = true;
    // An inactive object cannot run the delay routine, so it goes back at once.
    if (gameObject().activeInHierarchy()) {
        StartRoutine(RemoveLater());
    } else {
        toolkit::PoolsManager::ReleaseObject(&gameObject());
    }
}

engine::Routine Eatable::RemoveLater() {
    // Counted in game time, so slow motion stretches the wait.
    co_await engine::Seconds(kDestroyDelay);
    toolkit::PoolsManager::ReleaseObject(&gameObject());
}

void Eatable::DelayEat(float delay) { StartRoutine(DelayEatRoutine(delay)); }

engine::Routine Eatable::DelayEatRoutine(float delay) {
    co_await engine::Seconds(delay);
    Eat();
}

}  // namespace game
