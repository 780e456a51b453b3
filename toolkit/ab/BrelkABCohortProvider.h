#pragma once
#include "toolkit/ab/IABCohortProvider.h"

namespace toolkit {

// Lets the publisher's service assign the cohort instead of drawing it here.
class BrelkABCohortProvider : public IABCohortProvider {
    GOBBLER_OBJECT(BrelkABCohortProvider, IABCohortProvider)
public:
    std::string GetPlayerCohort() override;
    std::vector<std::string> GetAvailableCohorts() override;
    void SetPlayerCohort(const std::string& cohort) override;
};

}  // namespace toolkit
