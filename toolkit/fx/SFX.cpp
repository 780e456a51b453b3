/*
 * Plays a sound by getting a sound object, either a copy of the prefab through PoolsManager or a
 * new one built here, then setting its clip and mixer group and starting it. Objects built here
 * have autoDestroyOnEnd set, so SFXInstance lets them go when the sound is over. The caller gets
 * the instance back and can still change it, for example its pitch.
 */
#include "toolkit/fx/SFX.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "toolkit/pooling/PoolsManager.h"

namespace toolkit {
namespace {

SFXInstance* CreateDefaultInstance(engine::Transform* parent) {
    engine::World* world = PoolsManager::WorldFor(parent);
    if (!world) {
        engine::Log::Error("SFX: no scene to play a sound in");
        return nullptr;
    }
    engine::GameObject* go = world->CreateGameObject("SFX", parent);
    auto* source = go->AddComponent<engine::AudioSource>();
    source->spatialBlend = 0;  // effects sound the same wherever the camera is
    source->playOnAwake = true;
    auto* instance = go->AddComponent<SFXInstance>();
    instance->autoDestroyOnEnd = true;
    instance->audioSource.Reset(source);
    return instance;
}

}  // namespace

SFXInstance* SFX::Play(engine::Transform* parent) const {
    if (!IsSet()) return nullptr;
    SFXInstance* instance = customPrefab
                                ? PoolsManager::InstantiatePrefab(customPrefab, parent, {},
                                                                  engine::Quaternion::identity(), true)
                                : CreateDefaultInstance(parent);
    if (!instance) return nullptr;
    engine::AudioSource* source = instance->audioSource.get();
    // An instance without a source is still returned, silent and under its old name, so a caller
    // can't take a non-null result as proof of a sound.
    if (!source) {
        engine::Log::Warning("SFX: the sound object " + instance->gameObject().name + " has no audio source", instance);
        return instance;
    }
    // Only fields that are set override the source, so a prefab otherwise keeps its own clip and
    // routing.
    if (clip) source->clip = clip;
    if (group) source->outputAudioMixerGroup = group;
    instance->gameObject().name = "SFX_" + (source->clip ? source->clip->name : std::string("noclip"));
    source->Play();
    return instance;
}

}  // namespace toolkit
