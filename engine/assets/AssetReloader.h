#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/AssetDatabase.h"

namespace engine {

// Development mode's live reload: looks at the JSON files under the assets folder twice a second
// and reloads the loaded assets whose file changed. Materials and shaders take their new values at
// once; other definition assets wait in the database until the game applies them at the start of
// its next level (AssetDatabase::ApplyPendingReloads). A file that fails to load logs one error
// line and the version in use stays.
class AssetReloader {
public:
    explicit AssetReloader(AssetDatabase& database);

    // Call once a frame; does its look only when half a second has passed.
    void Poll();
    // The look itself, for tests.
    void Scan();

private:
    using Stamp = std::filesystem::file_time_type;

    AssetDatabase& database_;
    std::map<std::string, Stamp> stamps_;  // asset path -> when its file was last written
    std::chrono::steady_clock::time_point lastLook_;
};

}  // namespace engine
