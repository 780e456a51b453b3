/*
 * Forwards ray queries and transform syncs to the physics system of the active world, and holds
 * the table of layer pairs that collide. The table and its revision counter belong to no world.
 * Edits to the table raise the counter; PhysicsWorld compares it with its own copy at the next
 * sync and wakes its dynamic bodies when they differ.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Row i: the layers that layer i collides with.
using LayerMatrix = std::array<uint32_t, LayerMask::kLayerCount>;

// Built on the first call, with all bits of each row set, so every pair collides until told
// otherwise.
LayerMatrix& Matrix() {
    static LayerMatrix rows = [] {
        LayerMatrix all;
        all.fill(~0u);
        return all;
    }();
    return rows;
}

uint32_t matrixRevision = 0;

bool IsLayer(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

bool CheckLayers(const char* operation, int layer1, int layer2) {
    if (IsLayer(layer1) && IsLayer(layer2)) return true;
    Log::Error(std::string("Physics.") + operation + ": layers " + std::to_string(layer1) + " and " +
               std::to_string(layer2) + " must be within 0..31");
    return false;
}

PhysicsWorld* ActivePhysics() {
    World* world = World::Active();
    return world ? world->FindSystem<PhysicsWorld>() : nullptr;
}

}  // namespace

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit::transform() const {
    if (Rigidbody* body = rigidbody()) return &body->transform();
    return collider ? &collider->transform() : nullptr;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int32_t layerMask, RaycastHit& hit,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* physics = ActivePhysics();
    // Without active physics the result is false and `hit` stays as the caller passed it.
    return physics && physics->Raycast(ray, maxDistance, layerMask, triggers, hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(ray, maxDistance, layerMask, ignored, triggers);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!CheckLayers("IgnoreLayerCollision", layer1, layer2)) return;
    LayerMatrix& rows = Matrix();
    // Both rows are written to keep the matrix symmetric, so LayersCollide can read one row
    // whatever the argument order. Ignoring layers 3 and 5 clears bit 5 of row 3 and bit 3 of row
    // 5.
    const auto set = [&](int row, int column) {
        if (ignore) {
            rows[row] &= ~(1u << column);
        } else {
            rows[row] |= 1u << column;
        }
    };
    set(layer1, layer2);
    set(layer2, layer1);
    // Raised even when the pair was already in this state; that costs one needless waking of
    // bodies.
    ++matrixRevision;
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // False means "not ignored", which agrees with LayersCollide returning true for such layers.
    if (!CheckLayers("GetIgnoreLayerCollision", layer1, layer2)) return false;
    return !LayersCollide(layer1, layer2);
}

bool Physics::LayersCollide(int layer1, int layer2) {
    // An object on a layer outside 0..31 is not filtered at all.
    if (!IsLayer(layer1) || !IsLayer(layer2)) return true;
    return (Matrix()[layer1] >> layer2 & 1u) != 0;
}

void Physics::ResetLayerCollisions() {
    Matrix().fill(~0u);
    ++matrixRevision;
}

uint32_t Physics::LayerMatrixRevision() { return matrixRevision; }

void Physics::SyncTransforms() {
    if (PhysicsWorld* physics = ActivePhysics()) physics->SyncTransforms();
}

}  // namespace engine
