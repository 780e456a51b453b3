#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/World.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystemRenderer;
class PostProcessVolume;

// What a world has to draw: the enabled cameras, mesh and particle renderers, lights and
// post-processing volumes, kept up to date by the components themselves as they are enabled and disabled.
// Headless; the drawing side reads it.
class RenderScene : public WorldSystem {
public:
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
    const std::vector<ParticleSystemRenderer*>& particleRenderers() const { return particleRenderers_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<PostProcessVolume*>& volumes() const { return volumes_; }

    void Add(Camera& c) { cameras_.push_back(&c); }
    void Add(MeshRenderer& r) { renderers_.push_back(&r); }
    void Add(ParticleSystemRenderer& r) { particleRenderers_.push_back(&r); }
    void Add(Light& l) { lights_.push_back(&l); }
    void Add(PostProcessVolume& v) { volumes_.push_back(&v); }
    void Remove(Camera& c) { Erase(cameras_, &c); }
    void Remove(MeshRenderer& r) { Erase(renderers_, &r); }
    void Remove(ParticleSystemRenderer& r) { Erase(particleRenderers_, &r); }
    void Remove(Light& l) { Erase(lights_, &l); }
    void Remove(PostProcessVolume& v) { Erase(volumes_, &v); }

    // The earliest created of the enabled lights and volumes (the scene's sun, its look).
    Light* mainLight() const;
    PostProcessVolume* mainVolume() const;

private:
    template <class T>
    static void Erase(std::vector<T*>& list, T* item) {
        // Order does not matter: whoever needs one sorts or picks by creation.
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        *it = list.back();
        list.pop_back();
    }

    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<ParticleSystemRenderer*> particleRenderers_;
    std::vector<Light*> lights_;
    std::vector<PostProcessVolume*> volumes_;
};

}  // namespace engine
