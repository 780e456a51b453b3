/*
 * Builds a one-line text snapshot of the game by reading the world, without changing it. The
 * constructor looks up the two controllers once, and each call to Line reads their current values,
 * then gathers the eatables afresh. Nothing is carried from one line to the next, so a line
 * depends only on the frame number passed in and the world at that moment.
 */
#include "game/bot/WorldDigest.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/FloatText.h"
#include "game/creature/Eatable.h"
#include "game/creature/Eater.h"

namespace game {
namespace {

// FNV-1a over the exact bits: a difference in the last place of a float shows.
uint64_t Mix(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Each byte is mixed in before the multiply, so order counts. As raw bits are hashed, 0 and -0
    // give different results although they compare equal.
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ull;
    return hash;
}

const char* StateName(const CoreController& core) {
    const CoreController::GameStateType* state = core.CurrentState();
    if (state == &core.GS_WARMUP) return "warmup";
    if (state == &core.GS_STARTED) return "started";
    if (state == &core.GS_LEVEL_ENDED) return "ended";
    if (state == &core.GS_GAME_OVER) return "over";
    return "none";
}

std::string Vector(engine::Vector3 v) {
    return engine::FormatFloat(v.x) + "," + engine::FormatFloat(v.y) + "," + engine::FormatFloat(v.z);
}

}  // namespace

WorldDigest::WorldDigest(engine::World& world) : world_(world) {
    core_ = world.FindObjectOfType<CoreController>();
    app_ = world.FindObjectOfType<AppController>();
}

std::string WorldDigest::Line(int64_t frame) const {
    std::string line = "frame " + std::to_string(frame);
    if (!core_ || !app_) return line + " no game";
    line += std::string(" state ") + StateName(*core_) + " level " + std::to_string(core_->LevelIdx() + 1) + " score " +
            std::to_string(core_->Score()) + " coins " + std::to_string(app_->GetCurrencies());
    // Without a creature this part is left out, so the line has fewer fields.
    if (const Eater* eater = core_->CurrentEater().get()) line += " creature " + Vector(eater->transform().position());

    // Sorted, so the hash speaks of where the items are, not of the order they are kept in.
    std::vector<std::array<float, 3>> positions;
    for (const Eatable* eatable : world_.FindObjectsOfType<Eatable>()) {
        const engine::Vector3 p = eatable->transform().position();
        positions.push_back({p.x, p.y, p.z});
    }
    std::sort(positions.begin(), positions.end());
    // Starting value of the hash; with no eatables it is printed unchanged, as cbf29ce484222325.
    uint64_t hash = 0xCBF29CE484222325ull;
    for (const auto& p : positions) hash = Mix(hash, p.data(), sizeof(float) * 3);
    // Sixteen hex digits for 64 bits, plus the terminating zero.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return line + " eatables " + std::to_string(positions.size()) + " hash " + hex;
}

}  // namespace game
