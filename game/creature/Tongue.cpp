/*
 * Runs the tongue as a machine of three states, whose action slots decide what a press, a release,
 * a frame and a trigger contact do. A slot left empty makes the state ignore that input. Setup has
 * to run before the first press, since it puts the machine into IDLE, the state whose press starts
 * a roll-out. Contacts go to the current state's catch action, and what is caught collects in
 * `catched`, which combo steps, eating pitches and Pending are all worked out from.
 */
#include "game/creature/Tongue.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "game/creature/Eatable.h"
#include "game/creature/EatableGroup.h"
#include "toolkit/pooling/PoolsManager.h"

namespace game {

Tongue::Tongue() { BuildStates(); }

void Tongue::BuildStates() {
    IDLE.startMove = [this] { StartRollOut(); };
    ROLL_OUT.startAction = [this] { RollOutStart(); };
    ROLL_OUT.updateAction = [this] { RollOutUpdate(); };
    ROLL_OUT.startMove = [] {};  // a second press while rolling out changes nothing
    ROLL_OUT.stopMove = [this] { RollOutUp(); };
    ROLL_OUT.catchAction = [this](Eatable& e) { CatchRollOut(e); };
    ROLL_IN.startAction = [this] { RollInStart(); };
    ROLL_IN.updateAction = [this] { RollInUpdate(); };
    ROLL_IN.catchAction = [this](Eatable& e) { CatchRollIn(e); };
}

void Tongue::Setup(const TongueDef& tongueDef, WeaponDef* weapon) {
    def = tongueDef;
    weaponDef = weapon;
    if (!weapon) {
        engine::Log::Error("Tongue " + gameObject().name + " was given no weapon: it keeps its plain look", this);
    }
    engine::Material* ref = weapon ? weapon->refMat.get() : nullptr;
    // A copy, so that SetColor tints this tongue and not the weapon's own material. Assigning it
    // frees the copy of an earlier Setup, which is why the renderers are repointed straight away.
    material = ref ? std::make_unique<engine::Material>(*ref) : std::make_unique<engine::Material>();
    for (const auto& renderer : renderers) {
        if (renderer) renderer->sharedMaterial = material.get();
    }
    // Comes before the calls below because SetVisible and SetOnFire also hide and scale the tongue
    // object.
    CreateTongueObject();
    SetVisible(false);
    stateMachine.SetState(&IDLE);
    SetLength(0);
    SetOnFire(false);
}

void Tongue::CreateTongueObject() {
    if (tongueObj) world()->Destroy(&tongueObj->gameObject());
    tongueObj.Reset();
    TongueObject* prefab = weaponDef ? weaponDef->objectPrefab.get() : nullptr;
    if (!prefab) return;
    engine::Transform* cont = tongueObjectCont ? tongueObjectCont.get() : &transform();
    TongueObject* obj = toolkit::PoolsManager::InstantiatePrefab(prefab, cont, prefab->transform().localPosition,
                                                                 engine::Quaternion::identity(), true);
    if (!obj) return;
    obj->transform().localScale = engine::Vector3::one();
    tongueObj.Reset(obj);
}

void Tongue::SetVisible(bool visible) {
    for (const auto& renderer : renderers) {
        if (renderer) renderer->SetEnabled(visible && !DebugForceHidden);
    }
    if (tongueObj) tongueObj->gameObject().SetActive(visible);
}

void Tongue::SetOnFire(bool onfire) {
    OnFire = onfire;
    transform().localScale.x = onfire ? fireWidth : 1.0f;
    if (fireFx) {
        if (onfire) {
            fireFx->PlayParticles();
        } else {
            fireFx->StopParticles();
        }
    }
    if (!tongueObj) return;
    const float scale = onfire && weaponDef ? weaponDef->tongueObjectFireScale : 1.0f;
    tongueObj->transform().localScale = engine::Vector3(scale, scale, scale);
}

void Tongue::SetLength(float length) {
    length_ = length;
    transform().localScale.z = length;
    // The tips keep their own shape however long the tongue is.
    const float tipScale = length > 0 ? 1.0f / length : 1.0f;
    // Undoes the stretch along z: at length 4 the tip gets 0.25, and 4 * 0.25 = 1. At length 0 the
    // factor falls back to 1 instead of dividing by zero.
    if (tongueTip) tongueTip->transform().localScale.z = tipScale;
    if (nearMissTip) nearMissTip->transform().localScale.z = tipScale;
}

void Tongue::UpdateColor(float len) {
    if (!weaponDef) return;
    if (OnFire) {
        const float step = weaponDef->fireColorSpeed * engine::Time::deltaTime;
        fireColorState = engine::Mathf::Repeat(fireColorState + step, 1.0f);
        if (fireColorState >= 1.0f) fireColorState = 0;
        SetColor(weaponDef->fireColorGradiant.Evaluate(fireColorState));
        return;
    }
    // At length 3 of a reach of 4 the gradient is read at 0.75; a reach of 0 reads its start.
    SetColor(weaponDef->colorGradiant.Evaluate(maxLen > 0 ? len / maxLen : 0.0f));
}

void Tongue::SetColor(engine::Color color) {
    if (material) material->SetColor(color);
}

void Tongue::StartMove(engine::Vector3, float len) {
    // Uses the fire mode as it is at the press; a later SetOnFire leaves the reach alone.
    maxLen = len + (OnFire ? def.fireModeAddLenght : 0.0f);
    TongueStateType* state = stateMachine.CurrentState();
    if (state && state->startMove) state->startMove();
}

void Tongue::StopMove() {
    TongueStateType* state = stateMachine.CurrentState();
    if (state && state->stopMove) state->stopMove();
}

void Tongue::Eat(Eatable& eatable) {
    // The same pop over and over sounds like a machine: each eat of the shot takes the next pitch.
    const auto eaten = std::count_if(catched.begin(), catched.end(), [](const auto& e) { return e && e->Eaten; });
    // With three pitches, the fourth eat finds 3 items eaten, and 3 % 3 = 0 wraps to the first
    // pitch. An empty list gives 0, which also avoids a modulo by zero.
    const int32_t semitones =
        eatPitchSemitones.empty() ? 0 : eatPitchSemitones[static_cast<size_t>(eaten) % eatPitchSemitones.size()];
    eatable.Eat(semitones);
}

void Tongue::Update() { stateMachine.Update(); }

void Tongue::OnTriggerEnter(engine::Collider& other) {
    auto* eatable = other.GetComponent<Eatable>();
    // An item already on its way out (smashed in fire mode, say) lingers a moment: leave it be.
    if (!eatable || eatable->destroyed) return;
    TongueStateType* state = stateMachine.CurrentState();
    if (state && state->catchAction) state->catchAction(*eatable);
}

void Tongue::CatchRollOut(Eatable& eatable) {
    // Has to come before StopRollOut: the start action of ROLL_IN runs NearMiss::Apply, which
    // would report and destroy an item still listed.
    if (nearMiss) nearMiss->Remove(eatable);
    Catch(eatable);
    if (eatable.Type == EatableType::BAD && !OnFire) {
        StopRollOut();
        if (weaponDef) SetColor(weaponDef->dieColor);
    }
}

void Tongue::CatchRollIn(Eatable& eatable) {
    // Bad items touched on the way back are left where they are.
    if (eatable.Type != EatableType::BAD) Catch(eatable);
}

void Tongue::Catch(Eatable& eatable) {
    if (eatable.Type == EatableType::BAD && OnFire) {
        eatable.Destroy();
        return;
    }
    // An item can touch the trigger after its group has already brought it in. A second entry
    // would raise the combo step of later catches.
    if (IsCatched(eatable)) return;
    if (eatable.catchGroup && eatable.group) {
        for (Eatable* elem : eatable.group->GetSubGroupOf(eatable)) CatchEatableElem(*elem);
    } else {
        CatchEatableElem(eatable);
    }
}

void Tongue::CatchEatableElem(Eatable& eatable) {
    // The size is read before the append, so the first catch passes 0 and the second 1. With 7
    // steps, the ninth passes 7 instead of 8.
    eatable.Catch(std::min(static_cast<int32_t>(catched.size()), comboPitchSteps));
    // Goes under the tongue's parent and not the tongue itself, whose z scale follows its length
    // and would stretch the item.
    eatable.transform().SetParent(transform().parent(), true);
    catched.emplace_back(&eatable);
}

bool Tongue::IsCatched(const Eatable& eatable) const {
    return std::any_of(catched.begin(), catched.end(), [&eatable](const auto& e) { return e.get() == &eatable; });
}

engine::NestedScratch<Eatable*>::Lease Tongue::Pending() const {
    auto lease = pending_.Take();
    for (const auto& e : catched) {
        // A ref can go empty after the catch. It is skipped here but stays in `catched`, where the
        // size still counts it.
        if (e && !e->Eaten) lease.list().push_back(e.get());
    }
    return lease;
}

}  // namespace game
