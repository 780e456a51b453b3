/*
 * Reports a fault met while the text dictionary was read, and puts one locale on show in the
 * running game. The fault waits in the keys until OnLoaded, where the asset's path is at hand for
 * the message.
 */
#include "toolkit/localization/LocaleDef.h"

#include "engine/core/Log.h"
#include "toolkit/localization/LocalizationManager.h"

namespace toolkit {

void LocaleDef::OnLoaded() {
    if (keys.readError.empty()) return;
    engine::Log::Error(assetPath + ": keys: " + keys.readError, this);
    // Cleared once logged, so another OnLoaded does not report the same fault again.
    keys.readError.clear();
}

void LocaleDef::Test() {
    LocalizationManager* manager = LocalizationManager::Instance();
    if (!manager) {
        engine::Log::Warning("No LocalizationManager to test the locale " + name + " with", this);
        return;
    }
    manager->TestLocale(this);
}

}  // namespace toolkit
