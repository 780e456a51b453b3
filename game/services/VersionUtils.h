#pragma once
#include "game/services/VersionData.h"

namespace game {

// Where the build's version record lives among the loadable definitions.
class VersionUtils {
public:
    static constexpr const char* VersionDataPath = "Version";

    // The stored record; a missing or broken one logs an error and reads as the defaults.
    static const VersionData& GetVersionData();
    // Only the editor writes the record; the game refuses.
    static void SaveVersionData(const VersionData& version);
};

}  // namespace game
