#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Prng.h"
#include "toolkit/random/RandomStreams.h"
#include "toolkit/ab/ABCohortsDef.h"
#include "toolkit/ab/IABCohortProvider.h"

namespace toolkit {

// Draws the player's cohort once and keeps it where the game says (through the two functions
// given to Setup), so later launches read it back instead of drawing again.
class ToolkitABCohortProvider : public IABCohortProvider {
    GOBBLER_OBJECT(ToolkitABCohortProvider, IABCohortProvider, cohortsDef)
public:
    using GetSavedCohort = std::function<std::string()>;
    using SaveCohort = std::function<void(const std::string&)>;

    static constexpr const char* ControlCohortName = "Control";

    engine::Ref<ABCohortsDef> cohortsDef;
    GetSavedCohort getSavedCohortDelegate;
    SaveCohort saveCohortDelegate;
    std::optional<std::string> currentCohort;  // absent until known
    engine::Prng random = RandomStreams::Generator(RandomStream::Cohort);

    void Setup(GetSavedCohort getSaved, SaveCohort save);

    std::string GetPlayerCohort() override;
    std::vector<std::string> GetAvailableCohorts() override;
    void SetPlayerCohort(const std::string& cohort) override;

    // "Control" first, then the definition's cohorts in order.
    static std::vector<std::string> GetAvailableCohorts(const ABCohortsDef* def);

    // Any generator with NextDouble() in [0, 1) will do.
    template <class Rng>
    static std::string DrawRandomCohort(Rng& rand, const ABCohortsDef* def) {
        return CohortForDraw(rand.NextDouble(), def);
    }
    // The cohort that a uniform draw `r` lands in; empty when the shares end before it.
    static std::string CohortForDraw(double r, const ABCohortsDef* def);
};

}  // namespace toolkit
