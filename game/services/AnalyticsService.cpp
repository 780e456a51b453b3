/*
 * Routes analytics calls to one process-wide backend, reached through Get and replaceable through
 * SetBackend. Until another is installed a desktop backend answers, turning each call into a log
 * line through Write. The backend is owned here and replacing it destroys the old one, so fetch it
 * again for each use instead of keeping the reference.
 */
#include "game/services/AnalyticsService.h"

#include <utility>

#include "engine/core/Log.h"

namespace game {
namespace {

// Built on first use, so a call made while other files' statics are still being initialised finds
// a backend too.
std::unique_ptr<AnalyticsService::Backend>& Installed() {
    static std::unique_ptr<AnalyticsService::Backend> backend = std::make_unique<AnalyticsService::Desktop>();
    return backend;
}

void Write(const std::string& text) { engine::Log::Info("Analytics: " + text); }

}  // namespace

const char* AnalyticsService::StatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Fail: return "Fail";
        case ProgressionStatus::Complete: return "Complete";
    }
    // Reached only by a value outside the enum.
    return "Start";
}

AnalyticsService::Backend& AnalyticsService::SetBackend(std::unique_ptr<Backend> backend) {
    Installed() = backend ? std::move(backend) : std::make_unique<Desktop>();
    return *Installed();
}

AnalyticsService::Backend& AnalyticsService::Get() { return *Installed(); }

void AnalyticsService::Desktop::Initialize() { Write("Initialize"); }

void AnalyticsService::Desktop::ConfigureBuild(const std::string& build) { Write("ConfigureBuild " + build); }

void AnalyticsService::Desktop::ConfigureAvailableCustomDimensions01(const std::vector<std::string>& values) {
    std::string list;
    // The comma goes in once the list holds text, so "a" and "b" give "a,b", while leading empty
    // values leave no trace.
    for (const std::string& value : values) list += (list.empty() ? "" : ",") + value;
    Write("ConfigureAvailableCustomDimensions01 " + list);
}

void AnalyticsService::Desktop::SetCustomDimension01(const std::string& value) {
    Write("SetCustomDimension01 " + value);
}

void AnalyticsService::Desktop::ProgressionEvent(ProgressionStatus status, const std::string& progression) {
    Write(std::string("ProgressionEvent ") + StatusName(status) + " " + progression);
}

void AnalyticsService::Desktop::ProgressionEvent(ProgressionStatus status, const std::string& progression,
                                                 int32_t score) {
    Write(std::string("ProgressionEvent ") + StatusName(status) + " " + progression + " " + std::to_string(score));
}

void AnalyticsService::Desktop::DesignEvent(const std::string& eventId) { Write("DesignEvent " + eventId); }

}  // namespace game
