#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Prng.h"

namespace toolkit {

// Every seeded random sequence of the game, in one table, so two users never share a number by
// accident and a replay or a bug report can name the stream it is about. A stream draws its own
// sequence from the run's seed (--seed, or one drawn for the run), whatever the others draw.
// The numbers are part of every recorded replay: never renumber one, add new ones at the end.
enum class RandomStream : uint64_t {
    Level = 0,      // level construction; takes the seed itself, so seeds noted down build the same levels
    Cohort = 1,     // the A/B cohort draw of a new player
    Tree = 2,       // every draw of the tree target
    TreeCoins = 3,  // the flowers that spill coins from the tree
    HudCoins = 11,  // the coins the HUD scatters on its counter
    HumanBot = 20,  // the human-like bot's reactions, lifts and hesitations
};

struct RandomStreamEntry {
    RandomStream stream;
    std::string_view name;   // as replays and logs name it
    std::string_view owner;  // the one class that draws from it
};

inline constexpr RandomStreamEntry kRandomStreams[] = {
    {RandomStream::Level, "level", "game CoreController (LevelBuilder draws through it)"},
    {RandomStream::Cohort, "cohort", "toolkit ToolkitABCohortProvider"},
    {RandomStream::Tree, "tree", "game ThowTargetTree"},
    {RandomStream::TreeCoins, "tree-coins", "game TreeCurrencySpawner"},
    {RandomStream::HudCoins, "hud-coins", "game UIHud"},
    {RandomStream::HumanBot, "human-bot", "game HumanlikeBot"},
};

namespace detail {
constexpr bool StreamsAreDistinct() {
    for (size_t i = 0; i < std::size(kRandomStreams); ++i) {
        for (size_t j = i + 1; j < std::size(kRandomStreams); ++j) {
            if (kRandomStreams[i].stream == kRandomStreams[j].stream) return false;
            if (kRandomStreams[i].name == kRandomStreams[j].name) return false;
        }
    }
    return true;
}
}  // namespace detail
static_assert(detail::StreamsAreDistinct(), "two random streams share a number or a name");

class RandomStreams {
public:
    // The stream's generator for this run: seeded from the run's seed, else from the clock.
    static engine::Prng Generator(RandomStream stream);
    // The same for a given seed (the balancing runs give every world its own).
    static engine::Prng Generator(RandomStream stream, uint64_t seed);
    // Seeds every stream of the run, and the engine's shared source of effects and drop points.
    // Without a seed each stream is drawn from the clock.
    static void SeedRun(std::optional<uint64_t> seed);
    static std::string_view Name(RandomStream stream);
};

}  // namespace toolkit
