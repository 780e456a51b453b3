#pragma once
#include <string>
#include <vector>

#include "toolkit/brelk/Brelk.h"

namespace toolkit {

// The publisher's services on the desktop: no server to ask, so the running tests are whatever
// was configured here and the cohort lives in memory for the run.
class DesktopBrelk : public Brelk::Backend {
public:
    std::vector<std::string> abTests;
    std::string playerCohort;

    std::vector<std::string> GetAbTests() override { return abTests; }
    std::string GetPlayerCohort() override { return playerCohort; }
    void SetPlayerCohort(const std::string& cohortName) override { playerCohort = cohortName; }
};

}  // namespace toolkit
