/*
 * Loads the version record from the definitions, falling back to a default-built one so that
 * callers get a valid reference either way.
 */
#include "game/services/VersionUtils.h"

#include <string>

#include "engine/assets/CodeAsset.h"
#include "engine/core/Log.h"

namespace game {
namespace {

const engine::CodeAsset<VersionData> kVersionData(std::string("defs/") + VersionUtils::VersionDataPath);

}  // namespace

const VersionData& VersionUtils::GetVersionData() {
    // Static because a reference to it is returned; its member defaults read as version 0.1.1.
    static const VersionData defaults;
    const VersionData* stored = kVersionData.Load();
    if (stored) return *stored;
    engine::Log::Error(std::string("Version data not found at defs/") + VersionDataPath + ": using the defaults");
    return defaults;
}

void VersionUtils::SaveVersionData(const VersionData&) {
    engine::Log::Error("SaveVersionData should be called only in editor (nothing done outside editor)");
}

}  // namespace game
