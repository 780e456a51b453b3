/*
 * Gives a renderer a private material on demand and keeps it private when the renderer is copied.
 * `instance_` owns the copy and `sharedMaterial` points at it; the copy is in use only while the
 * two agree.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/CodeAsset.h"

namespace engine {
namespace {

// What a renderer without a material draws with.
const CodeAsset<Shader> kDefaultShader("shaders/Lit");

}  // namespace

Material* Renderer::material() {
    Material* shared = sharedMaterial.get();
    // Later calls return the same copy. If another material has been assigned since, the test
    // fails and a new copy replaces the old instance.
    if (instance_ && shared == instance_.get()) return shared;
    if (shared) {
        instance_ = std::make_unique<Material>(*shared);
        instance_->name = shared->name + " (Instance)";
    } else {
        instance_ = std::make_unique<Material>(kDefaultShader.Load());
        instance_->name = "Default (Instance)";
    }
    instance_->assetPath.clear();
    sharedMaterial = instance_.get();
    return instance_.get();
}

void Renderer::CopyFieldsFrom(const Object& other) {
    Behaviour::CopyFieldsFrom(other);
    const auto& source = static_cast<const Renderer&>(other);
    sharedMaterial = source.sharedMaterial;
    sortingLayerName = source.sortingLayerName;
    sortingOrder = source.sortingOrder;
    // The reference copied above still points at the source's private material; without its own
    // copy, recolouring one renderer would recolour both.
    if (source.instance_ && source.sharedMaterial.get() == source.instance_.get()) {
        instance_ = std::make_unique<Material>(*source.instance_);
        sharedMaterial = instance_.get();
    }
}

}  // namespace engine
