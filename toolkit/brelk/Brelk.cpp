/*
 * Relays static publisher calls to the single backend held in Installed. It starts as the desktop
 * backend and can be swapped through SetBackend; each call looks it up afresh, so a swap takes
 * effect from the next call. Callbacks are moved along, which leaves calling them to the backend.
 */
#include "toolkit/brelk/Brelk.h"

#include <utility>

#include "toolkit/brelk/DesktopBrelk.h"

namespace toolkit {
namespace {

// Returns the owning pointer by reference so that SetBackend can replace the backend in place.
std::unique_ptr<Brelk::Backend>& Installed() {
    static std::unique_ptr<Brelk::Backend> backend = std::make_unique<DesktopBrelk>();
    return backend;
}

}  // namespace

std::vector<std::string> Brelk::GetAbTests() { return backend().GetAbTests(); }
std::string Brelk::GetPlayerCohort() { return backend().GetPlayerCohort(); }
void Brelk::SetPlayerCohort(const std::string& cohortName) { backend().SetPlayerCohort(cohortName); }

bool Brelk::IsInterstitialAvailable() { return backend().IsInterstitialAvailable(); }
void Brelk::ShowInterstitial(CompleteAction onComplete, bool ignoreConditions) {
    backend().ShowInterstitial(std::move(onComplete), ignoreConditions);
}
bool Brelk::IsRewardedVideoAvailable() { return backend().IsRewardedVideoAvailable(); }
void Brelk::ShowRewardedVideo(RewardAction onComplete) { backend().ShowRewardedVideo(std::move(onComplete)); }
void Brelk::ShowBanner(CompleteAction onBannerDisplayed) { backend().ShowBanner(std::move(onBannerDisplayed)); }
void Brelk::HideBanner() { backend().HideBanner(); }
void Brelk::DispatchCallbacks() { backend().DispatchCallbacks(); }

Brelk::Backend& Brelk::SetBackend(std::unique_ptr<Backend> backend) {
    // The previous backend is destroyed here, so references taken from it earlier must not be used
    // afterwards.
    Installed() = backend ? std::move(backend) : std::make_unique<DesktopBrelk>();
    return *Installed();
}

Brelk::Backend& Brelk::backend() { return *Installed(); }

}  // namespace toolkit
