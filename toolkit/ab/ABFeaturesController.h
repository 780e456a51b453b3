#pragma once
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "toolkit/ab/ABFeaturesDef.h"
#include "toolkit/ab/IABCohortProvider.h"
#include "toolkit/singletons/UniqueInstance.h"

namespace toolkit {

// Answers whether a feature is on for this player's cohort. Answers are cached until ClearCache,
// which whoever settles or changes the cohort must call.
class ABFeaturesController : public UniqueInstance<ABFeaturesController> {
    GOBBLER_OBJECT(ABFeaturesController, UniqueInstance<ABFeaturesController>, cohortProvider, def)
public:
    engine::Ref<IABCohortProvider> cohortProvider;
    engine::Ref<ABFeaturesDef> def;
    std::unordered_map<std::string, bool> features;  // the answer cache

    // A feature the definition does not list is off.
    bool IsFeatureActive(const std::string& id, bool useCache);
    bool CohortIs(const std::string& value);
    void ClearCache() { features.clear(); }

private:
    std::string PlayerCohort();
};

}  // namespace toolkit
