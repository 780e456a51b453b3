/*
 * Writes one log line on Awake and starts no service.
 */
#include "game/services/CrashReportingStarter.h"

#include "engine/core/Log.h"

namespace game {

void CrashReportingStarter::Awake() { engine::Log::Info("Crash reporting: started (desktop stand-in)", this); }

}  // namespace game
