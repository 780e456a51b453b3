/*
 * Spots edited JSON files by comparing each file's last write time with the one kept in stamps_.
 * The constructor takes the first set of times, Poll limits how often Scan walks the folder, and
 * Scan hands a changed file's asset to the database if that asset is loaded.
 */
#include "engine/assets/AssetReloader.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr auto kLookEvery = std::chrono::milliseconds(500);

// "defs/CoreDef" for ROOT/defs/CoreDef.json.
std::string AssetPathOf(const fs::path& file, const fs::path& root) {
    // Callers pass only ".json" files, so the five characters cut below are that extension.
    // Forward slashes make the result match the database's paths.
    std::string path = file.lexically_relative(root).generic_string();
    return path.substr(0, path.size() - 5);
}

}  // namespace

// Without these first times, Scan would take each file as new and miss edits made before its first
// run.
AssetReloader::AssetReloader(AssetDatabase& database) : database_(database), lastLook_(std::chrono::steady_clock::now()) {
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(database_.root(), ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            stamps_[AssetPathOf(entry.path(), database_.root())] = entry.last_write_time(ec);
        }
    }
}

void AssetReloader::Poll() {
    const auto now = std::chrono::steady_clock::now();
    // A 1700 ms stall leads to one scan, not three, because lastLook_ jumps to now.
    if (now - lastLook_ < kLookEvery) return;
    lastLook_ = now;
    Scan();
}

void AssetReloader::Scan() {
    std::map<std::string, Asset*> loaded;
    for (const auto& [path, asset] : database_.LoadedDefinitions()) loaded[path] = asset;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(database_.root(), ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string path = AssetPathOf(entry.path(), database_.root());
        const Stamp stamp = entry.last_write_time(ec);
        // try_emplace leaves a known stamp alone, so it still holds the old time here. Any
        // difference counts, even an earlier time.
        auto [known, added] = stamps_.try_emplace(path, stamp);
        if (added || known->second == stamp) continue;
        // Stored before the reload, so a file that fails to load is not retried until it changes
        // again.
        known->second = stamp;
        const auto asset = loaded.find(path);
        // Not loaded yet: it is read as it is now when first used.
        if (asset == loaded.end()) continue;
        // What is drawn with changes at once; what the rules read, at the next level.
        if (dynamic_cast<Material*>(asset->second) || dynamic_cast<Shader*>(asset->second)) {
            database_.ReloadAndTell(path);
        } else {
            database_.QueueReload(path);
        }
    }
}

}  // namespace engine
