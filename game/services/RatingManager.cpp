/*
 * Finds the running platform's store page in the conf asset and opens it; the static entry point
 * forwards to the scene's instance.
 */
#include "game/services/RatingManager.h"

#include "engine/core/Log.h"

namespace game {

bool RatingManager::OpenRating() {
    const engine::RuntimePlatform running = engine::Application::platform();
    if (conf) {
        for (const RatingPlatformConf& entry : conf->platformsConf) {
            // The first entry for the platform wins, so a later duplicate is not reached.
            if (entry.platform != running) continue;
            // The opener itself refuses anything but store and web links.
            engine::Application::OpenURL(entry.ratingUrl);
            // True means that an entry was found, not that the page opened.
            return true;
        }
    }
    engine::Log::Error("OpenRating called but no conf defined for current platform.", this);
    return false;
}

void RatingManager::TryOpenRating() {
    RatingManager* manager = Instance();
    if (!manager) {
        engine::Log::Error("TryOpenRating but there is not RatingManager instance in the scene.");
        return;
    }
    manager->OpenRating();
}

}  // namespace game
