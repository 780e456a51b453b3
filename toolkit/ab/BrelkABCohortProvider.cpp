/*
 * Forwards each cohort call straight to the static Brelk facade and keeps no copy, so the
 * installed backend's current answer is what callers get.
 */
#include "toolkit/ab/BrelkABCohortProvider.h"

#include "toolkit/brelk/Brelk.h"

namespace toolkit {

std::string BrelkABCohortProvider::GetPlayerCohort() { return Brelk::GetPlayerCohort(); }

std::vector<std::string> BrelkABCohortProvider::GetAvailableCohorts() { return Brelk::GetAbTests(); }

void BrelkABCohortProvider::SetPlayerCohort(const std::string& cohort) { Brelk::SetPlayerCohort(cohort); }

}  // namespace toolkit
