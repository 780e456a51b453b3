#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace toolkit {

// A feature's state for the players of one cohort.
struct ABCohortDef {
    GOBBLER_FIELDS(cohort, onModifier)
    std::string cohort;
    bool onModifier = true;
};

// A switchable feature: its default state and the cohorts that see it otherwise.
struct ABFeature {
    GOBBLER_FIELDS(id, defaultOn, modifierCohort)
    std::string id;
    bool defaultOn = false;
    std::vector<ABCohortDef> modifierCohort;
};

}  // namespace toolkit
