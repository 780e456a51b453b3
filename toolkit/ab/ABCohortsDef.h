#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace toolkit {

// The cohorts a new player may be drawn into, besides "Control", and the share each one gets.
class ABCohortsDef : public engine::Asset {
    GOBBLER_OBJECT(ABCohortsDef, engine::Asset, cohortPercentageChance, cohorts)
public:
    float cohortPercentageChance = 0;  // fraction of players per cohort: 0.25 is a quarter
    std::vector<std::string> cohorts;
};

}  // namespace toolkit
