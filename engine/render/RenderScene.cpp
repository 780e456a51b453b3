/*
 * Picks the main light and volume: the listed one with the lowest instance id, or null when the
 * list is empty.
 */
#include "engine/render/RenderScene.h"

#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"

namespace engine {
namespace {

// Scans the whole list, because Erase moves the last item into the gap and so breaks creation
// order.
template <class T>
T* Earliest(const std::vector<T*>& list) {
    T* best = nullptr;
    for (T* item : list) {
        if (!best || item->GetInstanceID() < best->GetInstanceID()) best = item;
    }
    return best;
}

}  // namespace

Light* RenderScene::mainLight() const { return Earliest(lights_); }
PostProcessVolume* RenderScene::mainVolume() const { return Earliest(volumes_); }

}  // namespace engine
