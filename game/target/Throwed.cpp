#include "game/target/Throwed.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/core/CoreDef.h"
#include "game/creature/Deadly.h"
#include "game/creature/Eatable.h"
#include "game/creature/EatableGroup.h"
#include "toolkit/pooling/PoolsManager.h"

namespace game {

void Throwed::Setup(const CoreDef& coreDef, const engine::Transform& spawner, bool onFire) {
    OnFire = onFire;
    const engine::Vector3 start = spawner.position() + spawner.TransformDirection(coreDef.throwDeltaPos);
    if (!body) {
        transform().SetPosition(start);
        return;
    }
    body->SetPosition(start);
    body->isKinematic = false;
    body->useGravity = false;
    // A throw taken again from the pool still carries the speed it was released with.
    body->SetVelocity(engine::Vector3::zero());
    body->SetAngularVelocity(engine::Vector3::zero());
    body->AddForce(spawner.forward() * coreDef.throwingSpeed, engine::ForceMode::VelocityChange);
}

void Throwed::OnTriggerEnter(engine::Collider& other) {
    if (!gameObject().activeInHierarchy()) return;  // already stopped earlier in this physics step
    const engine::GameObject& obstacle = other.gameObject();
    if (!obstacle.GetComponent<Deadly>()) return;
    Eatable* eatable = obstacle.GetComponent<Eatable>();
    if (!eatable || !OnFire) {
        toolkit::FX::TryPlayInstance(destroyedFx.get(), &gameObject(), transform().parent());
        OnHitObstacle.Invoke();
        Stop();
        return;
    }
    // A piece this fire already smashed lingers a moment before it goes; there is nothing left
    // of it to smash.
    if (eatable->destroyed) return;
    // The throw keeps its fire and flies on: one obstacle per fire is the creature's rule, which
    // leaves fire mode when it hears of the hit.
    Smash(*eatable);
    OnHitObstacle.Invoke();
}

void Throwed::Smash(Eatable& eatable) {
    if (!eatable.catchGroup || !eatable.group) {
        eatable.Destroy();
        return;
    }
    std::vector<engine::Ref<Eatable>> pieces;
    for (Eatable* piece : eatable.group->GetSubGroupOf(eatable)) pieces.emplace_back(piece);
    for (const auto& piece : pieces) {
        if (piece) piece->Destroy();
    }
}

void Throwed::Stop() { toolkit::PoolsManager::ReleaseObject(&gameObject()); }

void Throwed::OnReset() {
    OnHitObstacle.RemoveAllListeners();
    OnFire = false;
}

}  // namespace game
