/*
 * Decides whether a feature is on from its default and the player's cohort, optionally through a
 * cache.
 */
#include "toolkit/ab/ABFeaturesController.h"

#include <algorithm>

namespace toolkit {

bool ABFeaturesController::IsFeatureActive(const std::string& id, bool useCache) {
    if (useCache) {
        if (auto cached = features.find(id); cached != features.end()) return cached->second;
    }
    bool active = false;
    if (def) {
        const auto& list = def->features;
        const auto feature = std::find_if(list.begin(), list.end(), [&](const ABFeature& f) { return f.id == id; });
        if (feature != list.end()) {
            active = feature->defaultOn;
            const std::string cohort = PlayerCohort();
            // The loop does not stop at a match, so of two entries for the same cohort the last
            // one wins.
            for (const ABCohortDef& modifier : feature->modifierCohort) {
                if (modifier.cohort == cohort) active = modifier.onModifier;
            }
        }
    }
    // An unknown id or an unset def is cached as off too, so a def assigned later changes nothing
    // for that id until ClearCache.
    if (useCache) features[id] = active;
    return active;
}

bool ABFeaturesController::CohortIs(const std::string& value) { return PlayerCohort() == value; }

std::string ABFeaturesController::PlayerCohort() {
    return cohortProvider ? cohortProvider->GetPlayerCohort() : std::string();
}

}  // namespace toolkit
