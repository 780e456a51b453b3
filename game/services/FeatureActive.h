#pragma once
#include "toolkit/ab/ABFeaturesController.h"

namespace game {

// Whether an A/B feature is on for the player, asked through the answer cache at the moment of
// use. Without a features controller in the scene every feature is off.
inline bool FeatureActive(const char* feature) {
    toolkit::ABFeaturesController* features = toolkit::ABFeaturesController::Instance();
    return features && features->IsFeatureActive(feature, true);
}

}  // namespace game
