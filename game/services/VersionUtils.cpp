#include "game/services/VersionUtils.h"

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"

namespace game {

const VersionData& VersionUtils::GetVersionData() {
    static const VersionData defaults;
    const VersionData* stored =
        engine::AssetDatabase::Get().Load<VersionData>(std::string("defs/") + VersionDataPath);
    if (stored) return *stored;
    engine::Log::Error(std::string("Version data not found at defs/") + VersionDataPath + ": using the defaults");
    return defaults;
}

void VersionUtils::SaveVersionData(const VersionData&) {
    engine::Log::Error("SaveVersionData should be called only in editor (nothing done outside editor)");
}

}  // namespace game
