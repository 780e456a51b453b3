#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace game {

// The analytics service as the game reports to it. Phone builds install the real service as the
// backend; the desktop one writes one log line per call.
class AnalyticsService {
public:
    enum class ProgressionStatus { Start, Fail, Complete };

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Initialize() = 0;
        virtual void ConfigureBuild(const std::string& build) = 0;
        virtual void ConfigureAvailableCustomDimensions01(const std::vector<std::string>& values) = 0;
        virtual void SetCustomDimension01(const std::string& value) = 0;
        virtual void ProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
        virtual void ProgressionEvent(ProgressionStatus status, const std::string& progression, int32_t score) = 0;
        virtual void DesignEvent(const std::string& eventId) = 0;
    };

    class Desktop : public Backend {
    public:
        void Initialize() override;
        void ConfigureBuild(const std::string& build) override;
        void ConfigureAvailableCustomDimensions01(const std::vector<std::string>& values) override;
        void SetCustomDimension01(const std::string& value) override;
        void ProgressionEvent(ProgressionStatus status, const std::string& progression) override;
        void ProgressionEvent(ProgressionStatus status, const std::string& progression, int32_t score) override;
        void DesignEvent(const std::string& eventId) override;
    };

    static const char* StatusName(ProgressionStatus status);
    // Null puts the desktop backend back. Returns the backend in use.
    static Backend& SetBackend(std::unique_ptr<Backend> backend);
    static Backend& Get();
};

// Marks the analytics service's own scene object; the analytics controller creates it from its
// template, so the scene must not hold one of its own.
class AnalyticsServiceObject : public engine::Behaviour {
    GOBBLER_OBJECT(AnalyticsServiceObject, engine::Behaviour)
};

}  // namespace game
