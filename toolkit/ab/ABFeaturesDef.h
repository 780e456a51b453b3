/*
 * Holds a set of A/B features as a single asset, reflected through its one field.
 */
#pragma once
#include <vector>

#include "engine/assets/Asset.h"
#include "toolkit/ab/ABFeature.h"

namespace toolkit {

class ABFeaturesDef : public engine::Asset {
    GOBBLER_OBJECT(ABFeaturesDef, engine::Asset, features)
public:
    std::vector<ABFeature> features;
};

}  // namespace toolkit
