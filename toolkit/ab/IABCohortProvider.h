#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace toolkit {

// Where the player's A/B cohort comes from: drawn and kept locally, or given by a publisher service.
class IABCohortProvider : public engine::Behaviour {
    GOBBLER_OBJECT(IABCohortProvider, engine::Behaviour)
public:
    virtual std::string GetPlayerCohort() = 0;
    virtual std::vector<std::string> GetAvailableCohorts() = 0;
    virtual void SetPlayerCohort(const std::string& cohort) = 0;
};

}  // namespace toolkit
