/*
 * Plays an effect template by taking an instance from the pool, switching it on, starting its
 * parts and then moving it to the spawner's pose. Missing parts are skipped, so a template fills
 * in only what it uses. Playing, stopping and tinting each cover both the single particle system
 * and the array.
 */
#include "toolkit/fx/FX.h"

#include "toolkit/fx/FXCamAnimator.h"
#include "toolkit/pooling/PoolsManager.h"

namespace toolkit {

FX* FX::TryPlayInstance(FX* fx, engine::GameObject* spawnerObj, engine::Transform* otherParent) {
    return fx ? fx->PlayInstance(spawnerObj, otherParent) : nullptr;
}

FX* FX::PlayInstance(engine::GameObject* spawnerObj, engine::Transform* otherParent) {
    // The default spawner is filled in before the parent, so it can also serve as the parent when
    // neither is given.
    if (!spawnerObj) spawnerObj = defaultSpawningCont.get();
    if (!otherParent && spawnerObj) otherParent = &spawnerObj->transform();
    FX* instance = PoolsManager::InstantiatePrefab(this, otherParent);
    if (!instance) return nullptr;
    instance->gameObject().SetActive(true);
    instance->PlayInternal();
    // The instance stays under the parent, so it follows the parent rather than the spawner.
    if (otherParent && spawnerObj) {
        const engine::Transform& spot = spawnerObj->transform();
        instance->transform().SetPositionAndRotation(spot.position(), spot.rotation());
    }
    return instance;
}

void FX::PlayInternal() {
    if (animator) animator->SetTrigger("Play");
    PlayParticles();
    if (soundFx.IsSet()) sfxInstance_.Reset(soundFx.Play(&transform()));
    // The camera comes last because an empty trigger ends the method here.
    if (cameraTrigger.empty()) return;
    if (FXCamAnimator* camAnim = FXCamAnimator::OfMainCamera()) camAnim->Trigger(cameraTrigger);
}

void FX::PlayParticles() {
    if (particles) particles->Play();
    for (const auto& system : particlesArray) {
        if (system) system->Play();
    }
}

void FX::StopParticles() {
    if (particles) particles->Stop();
    for (const auto& system : particlesArray) {
        if (system) system->Stop();
    }
}

void FX::SetStartColor(engine::Color color) {
    if (particles) particles->main.startColor = color;
    for (const auto& system : particlesArray) {
        if (system) system->main.startColor = color;
    }
}

}  // namespace toolkit
