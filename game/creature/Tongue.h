#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/NestedScratch.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/creature/NearMiss.h"
#include "game/creature/TongueDef.h"
#include "game/target/TongueObject.h"
#include "game/target/WeaponDef.h"
#include "toolkit/fsm/FiniteStateMachine.h"
#include "toolkit/fsm/StateBase.h"
#include "toolkit/fx/FX.h"

namespace game {

class Eatable;

// The creature's tongue. A touch rolls it out straight ahead; while out it catches what its
// trigger volumes touch, and on the way back it pulls the catch to the mouth, where each item is
// eaten. It moves on real time while the world runs in slow motion; the sideways draw of caught
// items runs on game time.
// Its local scale is its shape: x the width factor, z the length in world units (the template is a
// unit-long tongue along +z from the mouth); the two tips are kept unstretched.
class Tongue : public engine::Behaviour {
    GOBBLER_OBJECT(Tongue, engine::Behaviour, collider, fireCollider, tongueTip, nearMissTip, renderers,
                   catchVisualWidth, eatRadius, fireWidth, snapSpeedX, tongueObjectCont, nearMiss, fireFx,
                   comboPitchSteps, eatPitchSemitones)
public:
    // A tongue state: the machine's actions plus what a touch and a catch do in it.
    class TongueStateType : public toolkit::StateBase<TongueStateType> {
    public:
        std::function<void()> startMove;
        std::function<void()> stopMove;
        std::function<void(Eatable&)> catchAction;
    };

    engine::Ref<engine::Collider> collider;      // the catching volume
    engine::Ref<engine::Collider> fireCollider;  // the wider one of fire mode
    engine::Ref<engine::GameObject> tongueTip;
    engine::Ref<engine::GameObject> nearMissTip;
    engine::Ref<WeaponDef> weaponDef;
    std::vector<engine::Ref<engine::Renderer>> renderers;  // all share `material`
    float catchVisualWidth = 0;  // half-width of the band caught items are drawn into, world units
    float eatRadius = 0;         // world units from the mouth
    float fireWidth = 1;
    float snapSpeedX = 0;  // world units per second of game time
    engine::Ref<engine::Transform> tongueObjectCont;
    engine::Ref<NearMiss> nearMiss;
    engine::Ref<toolkit::FX> fireFx;  // optional; flames along the tongue while in fire mode
    int32_t comboPitchSteps = 7;      // each catch of a shot sounds a step higher, up to this many
    std::vector<int32_t> eatPitchSemitones = {0};  // the eats of a shot walk through these pitches

    static inline bool DebugForceHidden = false;

    engine::Ref<TongueObject> tongueObj;
    TongueDef def;
    std::vector<engine::Ref<Eatable>> catched;  // this shot's catch, in catch order
    toolkit::FiniteStateMachine<TongueStateType> stateMachine;
    TongueStateType IDLE;
    TongueStateType ROLL_OUT;
    TongueStateType ROLL_IN;
    engine::Event<> onRollingOut;
    engine::Event<> onRollingIn;
    engine::Event<> onRolledIn;
    float maxLen = 0;  // reach of the current shot
    std::unique_ptr<engine::Material> material;  // this tongue's own copy of the weapon's material
    bool OnFire = false;
    bool rolloutOnMax = false;  // roll in as soon as the full reach is reached
    float fireColorState = 0;

    Tongue();

    void Setup(const TongueDef& tongueDef, WeaponDef* weapon);
    bool Idle() const { return stateMachine.CurrentState() == &IDLE; }
    // The caught items still on their way to the mouth, as they are now: eating one may change
    // the catch (or bring another pass here), so the list is a copy for the lease's life.
    engine::NestedScratch<Eatable*>::Lease Pending() const;
    float Length() const { return length_; }
    // `point` is not used: the tongue always runs along its own forward axis.
    void StartMove(engine::Vector3 point, float len);
    void StopMove();
    void SetOnFire(bool onfire);
    void SetVisible(bool visible);
    void Eat(Eatable& eatable);

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void BuildStates();
    void CreateTongueObject();
    void SetLength(float length);
    void UpdateColor(float len);
    void SetColor(engine::Color color);

    // Roll-out and roll-in (TongueRoll.cpp).
    void StartRollOut();
    void RollOutStart();
    void RollOutUpdate();
    void RollOutUp();
    void StopRollOut();
    void RollInStart();
    void RollInUpdate();
    void SnapUpdate();
    void EatArrived(const engine::Vector3& forward);
    void EatAll();

    // Catching.
    void CatchRollOut(Eatable& eatable);
    void CatchRollIn(Eatable& eatable);
    void Catch(Eatable& eatable);
    void CatchEatableElem(Eatable& eatable);
    bool IsCatched(const Eatable& eatable) const;
    float length_ = 0;
    mutable engine::NestedScratch<Eatable*> pending_;  // the lists `Pending` hands out
};

}  // namespace game
