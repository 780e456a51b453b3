/*
 * Gives the player a cohort by reading the saved one through a delegate and, when that is empty,
 * drawing one and saving it. Setup has to run before the first query, because it supplies both
 * delegates. The answer is then cached until Setup clears it or SetPlayerCohort replaces it.
 */
#include "toolkit/ab/ToolkitABCohortProvider.h"

#include "engine/core/Log.h"

namespace toolkit {

void ToolkitABCohortProvider::Setup(GetSavedCohort getSaved, SaveCohort save) {
    getSavedCohortDelegate = std::move(getSaved);
    saveCohortDelegate = std::move(save);
    // Drops the cached cohort so that the next query reads through the new delegate.
    currentCohort.reset();
}

std::string ToolkitABCohortProvider::GetPlayerCohort() {
    if (currentCohort) return *currentCohort;
    if (!getSavedCohortDelegate) {
        engine::Log::Error("Please call setup of ToolkitABCohortProvider with a valid getSavedCohortDelegate", this);
        return "";
    }
    currentCohort = getSavedCohortDelegate();
    engine::Log::Info("Saved cohort was : " + *currentCohort, this);
    // An empty saved name means no cohort was drawn yet. SetPlayerCohort updates the cache as well
    // as the save, so the return below sees the drawn name.
    if (currentCohort->empty()) SetPlayerCohort(DrawRandomCohort(random, cohortsDef.get()));
    return currentCohort.value_or("");
}

std::vector<std::string> ToolkitABCohortProvider::GetAvailableCohorts() {
    return GetAvailableCohorts(cohortsDef.get());
}

void ToolkitABCohortProvider::SetPlayerCohort(const std::string& cohort) {
    if (!saveCohortDelegate) {
        engine::Log::Error("Please call setup of ToolkitABCohortProvider with a valid set saveCohortDelegate", this);
        return;
    }
    currentCohort = cohort;
    saveCohortDelegate(cohort);
    engine::Log::Info("New cohort " + cohort + " set", this);
}

std::vector<std::string> ToolkitABCohortProvider::GetAvailableCohorts(const ABCohortsDef* def) {
    std::vector<std::string> names{ControlCohortName};
    if (def) names.insert(names.end(), def->cohorts.begin(), def->cohorts.end());
    return names;
}

// Walks the names with a running sum, each name taking the same share, Control included. With a
// share of 0.25 and cohorts A and B, the upper bounds are 0.25, 0.5 and 0.75: a draw of 0.6 gives
// B, and 0.9 gives an empty name.
std::string ToolkitABCohortProvider::CohortForDraw(double r, const ABCohortsDef* def) {
    if (!def) engine::Log::Warning("ToolkitABCohortProvider has no cohortsDef: every draw gives no cohort");
    const double share = def ? def->cohortPercentageChance : 0.0;
    std::string result;
    double sum = 0;
    for (const std::string& name : GetAvailableCohorts(def)) {
        sum += share;
        if (r <= sum) {
            result = name;
            break;
        }
    }
    engine::Log::Info("Draw cohort result : " + result);
    return result;
}

}  // namespace toolkit
