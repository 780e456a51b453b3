#pragma once
#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/reflect/Reflect.h"
#include "game/creature/EatableType.h"
#include "toolkit/fx/FX.h"
#include "toolkit/pooling/PooledObjectListener.h"

namespace game {

class CoreDef;
class EatableGroup;
class RailElem;

// Anything in a zone the tongue can catch: food, bad items, coins, the final wall's pieces.
// Created without physics; its zone wakes it (`SetActive`) once the tongue could reach it.
class Eatable : public engine::Behaviour, public toolkit::PooledObjectListener {
    GOBBLER_OBJECT(Eatable, engine::Behaviour, collider, catchFx, destroyFx, animator, catchGroup, alignToRail,
                   initVelocity, kinematic, destroyed, catchFxColor)
public:
    static constexpr float kDestroyDelay = 0.1f;  // seconds of game time the item lingers once destroyed

    engine::Ref<engine::Collider> collider;  // off until the item is woken, off again once caught
    engine::Ref<toolkit::FX> catchFx;
    engine::Ref<toolkit::FX> destroyFx;      // eaten or not
    engine::Ref<engine::Renderer> catchFxColor;  // optional; the catch burst takes its colour
    engine::Ref<engine::Animator> animator;  // optional; told "Catch"
    bool catchGroup = false;                 // catching it catches its chain of rail neighbours
    bool alignToRail = true;                 // a line rail leans it along its path
    engine::Vector3 initVelocity;            // world units per second, given on waking
    bool kinematic = false;                  // moved by its rail, not by physics
    bool destroyed = false;
    engine::Ref<EatableGroup> group;
    engine::Ref<RailElem> railElem;

    engine::Event<> OnEaten;
    engine::Event<> OnCatched;
    engine::Event<> OnDestroy;  // hides Behaviour's callback of that name: eatables never need it

    EatableType Type = EatableType::GOOD;
    bool Eaten = false;
    bool Catched = false;
    engine::Ref<engine::Rigidbody> Body;  // made on first waking

    void Setup(EatableType type);
    // Thrown in from a drop point towards the zone's origin, faster from further out.
    void SetupSpawned(const CoreDef& coreDef, engine::Vector3 spawnPos);
    void SetupKinematic() { kinematic = true; }
    void SetIndex(int32_t idx);
    // Gives the item its body and turns its collider on.
    void SetActive();

    bool IsGood() const { return Type == EatableType::GOOD || Type == EatableType::CURRENCY; }

    // `comboStep`: how many items the shot caught before this one; its catch sound climbs the scale.
    void Catch(int32_t comboStep = 0);
    // `pitchSemitones` shifts the sound of its going.
    void Eat(int32_t pitchSemitones = 0);
    void Destroy() { DestroyWithPitch(0); }
    void DelayEat(float delay);
    engine::Routine DelayEatRoutine(float delay);

    void Awake() override;
    // A reused item comes back as a new clone would: no listeners of its earlier level (an extra
    // OnEat would score twice), no body, no group, the template's field values and scale.
    void OnReset() override;
    void OnRelease() override {}

private:
    void DestroyWithPitch(int32_t pitchSemitones);
    engine::Routine RemoveLater();

    bool removalStarted_ = false;
};

}  // namespace game
