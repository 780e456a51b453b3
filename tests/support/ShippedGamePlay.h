#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/LaunchOptions.h"
#include "game/bot/AutoplayBot.h"
#include "game/core/AppController.h"
#include "game/core/CoreController.h"
#include "tests/support/AllocationCounter.h"
#include "toolkit/ab/ToolkitABCohortProvider.h"
#include "toolkit/ui/menus/UIMenuBase.h"

namespace play_test {

// The shipped game scene played by the autoplay bot from a first launch, one frame at a time,
// with what each frame allocated and whether it had a reason to: a level warm-up, a menu shown
// or hidden, a log line, new scene objects.
class ShippedGamePlay {
public:
    struct Frame {
        uint64_t allocations = 0;
        bool warmup = false;
        bool menuChange = false;
        bool logLine = false;
        // New scene objects: a pool growing on an effect's first use, a one-shot sound's object.
        bool objectsMade = false;
        bool steady() const { return !warmup && !menuChange && !logLine && !objectsMade; }
    };

    // `startLevel` (1 = the first) rewrites the saved level before play, as `--level` does.
    explicit ShippedGamePlay(const std::filesystem::path& dataDir, int startLevel = 1) {
        engine::Application::ResetForTests();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Application::SetPersistentDataPath(dataDir.string());
        engine::Input::Reset();
        engine::LaunchOptions::autoplay = true;
        engine::LaunchOptions::headless = true;
        engine::LaunchOptions::seed = 1;
        engine::Random::InitState(1);
        engine::AssetDatabase& db = engine::AssetDatabase::Get();
        db.SetRoot(GOBBLER_ASSETS_DIR);
        db.LoadScene("scenes/Game", world);
        bot = world.FindObjectOfType<game::AutoplayBot>();
        // The cohort draw has its own clock-seeded source: fixed so the variant played is too.
        if (auto* cohorts = world.FindObjectOfType<toolkit::ToolkitABCohortProvider>()) cohorts->random = engine::Prng(7);
        if (auto* app = world.FindObjectOfType<game::AppController>(); app && startLevel > 1) app->DebugSetLevel(startLevel - 1);
        if (auto* core = world.FindObjectOfType<game::CoreController>()) {
            core->onLevelStarted.AddListener([this] {
                warmedUp_ = true;
                ++levelsStarted;
            });
        }
        for (auto* menu : world.FindObjectsOfType<toolkit::UIMenuBase>(true)) {
            menu->onShow.AddListener([this](const std::string&) { menuChanged_ = true; });
            menu->onHide.AddListener([this](const std::string&) { menuChanged_ = true; });
        }
    }
    ~ShippedGamePlay() {
        engine::LaunchOptions::autoplay = false;
        engine::LaunchOptions::headless = false;
        engine::LaunchOptions::seed.reset();
        engine::Input::Reset();
    }

    // One frame of 1/60 s; `present` (a drawn run's buffer swap) is counted with it.
    Frame Step(const std::function<void()>& present = {}) {
        warmedUp_ = false;
        menuChanged_ = false;
        const size_t logLines = log_.entries().size();
        const uint64_t objectsMade = world.objectsMade();
        Frame frame;
        {
            const alloc_count::Scope counted;
            world.Tick(1.0f / 60.0f);
            if (present) present();
            frame.allocations = counted.count();
        }
        frame.warmup = warmedUp_;
        frame.menuChange = menuChanged_;
        frame.logLine = log_.entries().size() != logLines;
        frame.objectsMade = world.objectsMade() != objectsMade;
        if (log_.entries().size() > 1000) log_.Clear();
        return frame;
    }

    engine::World world;
    game::AutoplayBot* bot = nullptr;
    int levelsStarted = 0;

private:
    engine::LogCapture log_;
    bool warmedUp_ = false;
    bool menuChanged_ = false;
};

// Allocations summed over the frames after the first level start.
struct AllocationTally {
    uint64_t all = 0;
    uint64_t steady = 0;
    int frames = 0;
    int steadyFrames = 0;

    void Add(const ShippedGamePlay& play, const ShippedGamePlay::Frame& frame) {
        if (play.levelsStarted == 0) return;
        all += frame.allocations;
        ++frames;
        if (!frame.steady()) return;
        steady += frame.allocations;
        ++steadyFrames;
    }
    double perFrame() const { return frames ? static_cast<double>(all) / frames : 0; }
    double steadyPerFrame() const { return steadyFrames ? static_cast<double>(steady) / steadyFrames : 0; }
};

}  // namespace play_test
