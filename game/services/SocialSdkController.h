#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace game {

// Starts the social network's SDK and reports every activation of the app: at launch and at each
// return from the background.
class SocialSdkController : public engine::Behaviour {
    GOBBLER_OBJECT(SocialSdkController, engine::Behaviour)
public:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    void Activate(const std::string& when);
};

}  // namespace game
