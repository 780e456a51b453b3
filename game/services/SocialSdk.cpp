/*
 * Holds the one backend through which the game reaches the social SDK. Installing another destroys
 * the previous one, so references to it must not be kept.
 */
#include "game/services/SocialSdk.h"

#include <utility>

#include "engine/core/Log.h"

namespace game {
namespace {

std::unique_ptr<SocialSdk::Backend>& Installed() {
    static std::unique_ptr<SocialSdk::Backend> backend = std::make_unique<SocialSdk::Desktop>();
    return backend;
}

}  // namespace

SocialSdk::Backend& SocialSdk::SetBackend(std::unique_ptr<Backend> backend) {
    Installed() = backend ? std::move(backend) : std::make_unique<Desktop>();
    return *Installed();
}

SocialSdk::Backend& SocialSdk::Get() { return *Installed(); }

void SocialSdk::Desktop::Init(InitDone onInitComplete) {
    engine::Log::Info("SocialSdk: Init");
    // Set before the callback runs, so code called from it already sees the SDK as initialised.
    initialized = true;
    if (onInitComplete) onInitComplete();
}

void SocialSdk::Desktop::ActivateApp() {
    engine::Log::Info("SocialSdk: ActivateApp");
    ++activations;
}

}  // namespace game
