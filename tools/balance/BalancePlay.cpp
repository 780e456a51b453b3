/*
 * Plays one level without a screen, with a bot in the player's place, and reports how it went.
 * PlayLevel resets the saved data, seeds the random streams, loads the game scene and attaches the
 * bot, then ticks the world until the level ends or time runs out. Event listeners record wins,
 * deaths and continues during those ticks, while coins, time and experience are worked out
 * afterwards. The result starts out as given up, so a play that cannot be set up returns that way.
 */
#include "tools/balance/BalancePlay.h"

#include <cmath>
#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/bot/HumanlikeBot.h"
#include "game/core/AppController.h"
#include "game/core/Zone.h"
#include "game/creature/Deadly.h"
#include "game/creature/Eatable.h"
#include "game/creature/Eater.h"
#include "game/creature/Rail.h"
#include "game/creature/Tongue.h"
#include "toolkit/random/RandomStreams.h"

namespace balance {
namespace fs = std::filesystem;
namespace {

// Seconds of game time per tick, the same however long the tick takes to compute.
constexpr float kFrame = 1.0f / 60.0f;

// The bad item in the tongue's catch that ended the play, with where it rode.
Death CauseOfDeath(const game::CoreController& core) {
    // The question marks stay for whatever cannot be found, such as when there is no eater or
    // tongue.
    Death death{"?", "?", 0};
    const game::Eater* eater = core.CurrentEater().get();
    const game::Tongue* tongue = eater ? eater->tongue.get() : nullptr;
    if (!tongue) return death;
    for (const auto& caught : tongue->catched) {
        // An item counts as deadly by its type or by carrying a Deadly component. The first match
        // in the catch is taken and the rest are ignored.
        if (!caught || (caught->Type != game::EatableType::BAD && !caught->gameObject().GetComponent<game::Deadly>())) {
            continue;
        }
        death.item = TemplateName(caught->gameObject().name);
        // Caught items hang on the tongue now; they came from the zone it was shot at.
        if (const game::Zone* zone = core.NextZone().get()) death.zone = TemplateName(zone->gameObject().name);
        if (const auto* rail = dynamic_cast<const game::Rail*>(caught->group.get())) {
            death.railSpeed = static_cast<int32_t>(std::lround(std::fabs(rail->speed)));
        }
        break;
    }
    return death;
}

// Experience a level brought, across the ranks it may have passed.
int32_t GainedExperience(const game::MetaProgression::RankChangeData& change, const game::MetaDef& meta) {
    // Within one rank the gain is a plain difference. Across ranks it is the rest of the old rank,
    // the full cost of each rank passed and the progress in the new one: from 30 of 100 in rank 1
    // to 10 in rank 3, with rank 2 costing 150, gives 70 + 150 + 10 = 230.
    if (change.newRankIdx == change.prevRankIdx) return change.newXp - change.prevXp;
    int32_t xp = (change.prevRankDef ? change.prevRankDef->xpToNext : 0) - change.prevXp;
    for (int32_t rank = change.prevRankIdx + 1; rank < change.newRankIdx; ++rank) {
        if (const game::EaterRank* passed = meta.GetRank(rank)) xp += passed->xpToNext;
    }
    return xp + change.newXp;
}

}  // namespace

// Cuts a final underscore and number, so that numbered copies share one name: "Fly_12" becomes
// "Fly" and "Fly_2_3" becomes "Fly_2". "Fly_" and "Fly_a1" come back whole.
std::string TemplateName(const std::string& objectName) {
    const size_t underscore = objectName.find_last_of('_');
    if (underscore == std::string::npos || underscore + 1 == objectName.size()) return objectName;
    for (size_t i = underscore + 1; i < objectName.size(); ++i) {
        if (objectName[i] < '0' || objectName[i] > '9') return objectName;
    }
    return objectName.substr(0, underscore);
}

PlayResult PlayLevel(const PlaySetup& setup) {
    PlayResult result;
    result.level = setup.level;
    result.seed = setup.seed;
    result.gaveUp = true;  // until it ends otherwise

    // A new player's folder every play, so that nothing of one play leaks into the next.
    std::error_code ec;
    // Deletes everything in the folder, so it must hold nothing worth keeping. This and the
    // preference reload come before the scene loads, so its objects start from the emptied data.
    fs::remove_all(setup.dataDir, ec);
    fs::create_directories(setup.dataDir, ec);
    engine::Application::SetPersistentDataPath(setup.dataDir);
    engine::PlayerPrefs::Reload();
    engine::LaunchOptions::autoplay = false;
    engine::LaunchOptions::headless = true;
    toolkit::RandomStreams::SeedRun(setup.seed);

    engine::World world;
    if (engine::AssetDatabase::Get().LoadScene("scenes/Game", world).empty()) return result;
    auto* app = world.FindObjectOfType<game::AppController>();
    game::CoreController* core = app ? app->coreGame.get() : nullptr;
    auto* model = engine::AssetDatabase::Get().Load<game::HumanBotDef>(setup.modelPath);
    if (!core || !model) return result;
    // Levels count from 1 in the setup and from 0 here: level 1 is passed as 0.
    app->DebugSetLevel(setup.level - 1);
    if (setup.startExperience > 0) {
        app->AddXp(setup.startExperience);
        app->ApplyRankChange();
    }
    auto* bot = world.CreateGameObject("HumanlikeBot")->AddComponent<game::HumanlikeBot>();
    bot->core = core;
    bot->app = app;
    bot->model = model;
    bot->Seed(setup.seed);

    // Read after the starting experience is applied, so coins that step may have brought are not
    // counted as earned in the level.
    const int64_t coinsAtStart = app->GetCurrencies();
    bool started = false;
    bool ended = false;
    float startedAt = 0;
    core->onGameStarted.AddListener([&] {
        started = true;
        startedAt = engine::Time::unscaledTime;
    });
    core->onGameEnded.AddListener([&] {
        result.won = true;
        ended = true;
    });
    // A game over does not end the loop, so one play can record several deaths, with continues
    // between them.
    core->onGameOver.AddListener([&] { result.deaths.push_back(CauseOfDeath(*core)); });
    core->onGameContinued.AddListener([&] { result.continues += 1; });
    // Back to the main menu without a win: the player let the level go.
    app->onGameExited.AddListener([&] { ended = ended || started; });

    // Caps the whole run, including the time before the level starts, with 60 seconds to spare: a
    // limit of 300 seconds allows about 21,600 frames. The check inside the loop applies the limit
    // itself, counted from the start of the level.
    const int64_t maxFrames = static_cast<int64_t>((model->maxLevelSeconds + 60) / kFrame);
    for (int64_t frame = 0; frame < maxFrames && !ended; ++frame) {
        world.Tick(kFrame);
        if (started && engine::Time::unscaledTime - startedAt > model->maxLevelSeconds) break;
    }
    result.gaveUp = !ended;
    result.seconds = started ? engine::Time::unscaledTime - startedAt : 0;
    result.coins = app->GetCurrencies() - coinsAtStart;
    // Experience is filled in just for a win that left a rank change pending; otherwise the field
    // keeps its initial value.
    if (result.won && app->pendingRankChange && app->metaDef) {
        result.experience = GainedExperience(*app->pendingRankChange, *app->metaDef);
    }
    return result;
}

}  // namespace balance
