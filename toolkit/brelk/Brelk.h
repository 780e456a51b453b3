#pragma once
#include <memory>
#include <string>
#include <vector>

namespace toolkit {

// The publisher's services as the game calls them. Phone builds put the publisher SDK behind it;
// until a backend is installed the desktop one answers.
class Brelk {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual std::vector<std::string> GetAbTests() = 0;
        virtual std::string GetPlayerCohort() = 0;
        virtual void SetPlayerCohort(const std::string& cohortName) = 0;
    };

    // Names of the A/B tests the publisher runs.
    static std::vector<std::string> GetAbTests();
    static std::string GetPlayerCohort();
    static void SetPlayerCohort(const std::string& cohortName);

    // Null puts the desktop backend back. Returns the backend in use.
    static Backend& SetBackend(std::unique_ptr<Backend> backend);
    static Backend& backend();
};

}  // namespace toolkit
