#include "game/core/CoreDef.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

LevelDef* CoreDef::GetLevel(int32_t index) const {
    if (levels.empty()) {
        engine::Log::Error("CoreDef " + name + " has no levels", this);
        return nullptr;
    }
    // Each entry serves the next `levelCount` indices; `last` ends as the last index the table serves.
    int32_t start = 0;
    int32_t last = -1;
    LevelDef* found = nullptr;
    for (const auto& entry : levels) {
        last += entry ? entry->levelCount : 0;
        if (start > index) break;
        start = last + 1;
        if (entry) found = entry.get();
    }
    if (!found) return levels.front().get();
    if (last >= index) return found;
    if (levelsEnd.empty()) {
        // Keep playing the table's last definition rather than having no level to build.
        engine::Log::Error("CoreDef " + name + " has no levelsEnd for level " + std::to_string(index), this);
        return found;
    }
    // Counted from `last`, not `last + 1`: the first level past the table takes entry 1.
    const auto count = static_cast<int64_t>(levelsEnd.size());
    return levelsEnd[static_cast<size_t>((static_cast<int64_t>(index) - last) % count)].get();
}

}  // namespace game
