#include "toolkit/brelk/Brelk.h"

#include "toolkit/brelk/DesktopBrelk.h"

namespace toolkit {
namespace {

std::unique_ptr<Brelk::Backend>& Installed() {
    static std::unique_ptr<Brelk::Backend> backend = std::make_unique<DesktopBrelk>();
    return backend;
}

}  // namespace

std::vector<std::string> Brelk::GetAbTests() { return backend().GetAbTests(); }
std::string Brelk::GetPlayerCohort() { return backend().GetPlayerCohort(); }
void Brelk::SetPlayerCohort(const std::string& cohortName) { backend().SetPlayerCohort(cohortName); }

Brelk::Backend& Brelk::SetBackend(std::unique_ptr<Backend> backend) {
    Installed() = backend ? std::move(backend) : std::make_unique<DesktopBrelk>();
    return *Installed();
}

Brelk::Backend& Brelk::backend() { return *Installed(); }

}  // namespace toolkit
