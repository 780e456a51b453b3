#pragma once
#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;

    Rigidbody* rigidbody() const;
    // The body's transform when the collider belongs to one, else the collider's own.
    Transform* transform() const;
};

// The physics settings and queries of the game. Queries and syncs act on the active world's
// physics; the settings are shared by every world, like project settings.
class Physics {
public:
    static constexpr int32_t IgnoreRaycastLayer = 1 << 2;
    static constexpr int32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int32_t AllLayers = ~0;

    static inline Vector3 gravity{0, -9.81f, 0};
    // On: transform changes reach physics before every query. Off: only at the next step.
    static inline bool autoSyncTransforms = true;
    // What QueryTriggerInteraction::UseGlobal means.
    static inline bool queriesHitTriggers = true;

    static bool Raycast(const Ray& ray, float maxDistance, int32_t layerMask, RaycastHit& hit,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The layer collision matrix: colliders on an ignored pair of layers pass through each other
    // and never report contacts or trigger overlaps.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static bool LayersCollide(int layer1, int layer2);
    // Every layer pair collides again.
    static void ResetLayerCollisions();
    // Changes with every change of the matrix.
    static uint32_t LayerMatrixRevision();

    // Pushes every transform change to physics now.
    static void SyncTransforms();
};

}  // namespace engine
