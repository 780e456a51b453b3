#pragma once
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace game {

// Starts the crash-reporting service when the scene starts. The desktop build has none: it says
// so once, so a missing start on a phone build is easy to spot by comparison.
class CrashReportingStarter : public engine::Behaviour {
    GOBBLER_OBJECT(CrashReportingStarter, engine::Behaviour)
public:
    void Awake() override;
};

}  // namespace game
