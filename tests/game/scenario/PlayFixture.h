#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputScript.h"
#include "engine/render/Camera.h"
#include "game/core/CoreController.h"
#include "game/core/InputController.h"
#include "game/creature/BulletTimeFx.h"
#include "game/creature/CamController.h"
#include "game/creature/Eater.h"
#include "game/creature/Tongue.h"
#include "game/target/WeaponDef.h"
#include "tests/game/core/StagedCore.h"
#include "toolkit/pooling/PoolsManager.h"

namespace scenario {

// The game scene reduced to what a level needs to be played: pools, the controller with the
// tuning, creature and weapon of tests/fixtures/creature, the finger's input component, the camera
// rig and the slow-motion effect. Touches go through the engine's input like a real finger.
class PlayFixture : public ::testing::Test {
protected:
    // Level indices of the fixture's level table.
    static constexpr int kPerfect = 0;  // three zones of two items each, one after the other on the axis
    static constexpr int kDanger = 1;   // a bad item on the axis, two good ones behind it
    static constexpr int kGroup = 2;    // a row of three across the axis, caught together
    static constexpr int kMisses = 3;   // two groups of three bad items either side of the axis
    // food on the axis far out, a bad item crossing the axis nearer the mouth, then a pair of food
    static constexpr int kCrossing = 4;

    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kReach = 10;  // the rank's tongue reach

    void SetUp() override {
        engine::Input::Reset();
        db.SetRoot(std::string(GOBBLER_FIXTURES_DIR) + "/creature");
        db.Clear();
        toolkit::PoolsManager::Create(world);

        engine::GameObject* rig = world.CreateGameObject("Rig");
        camera = world.CreateGameObject("Camera", &rig->transform())->AddComponent<engine::Camera>();
        cam = rig->AddComponent<game::CamController>();
        cam->cam = camera;
        cam->smoothTime = {0.3f, 0.3f, 0.3f};
        cam->maxSpeed = {50, 50, 50};
        cam->nearCullingLayerName = "Default";
        cam->nearCullingDist = 30;

        engine::GameObject* slowMotion = world.CreateGameObject("BulletTime");
        slowMotion->SetActive(false);
        slowParticles = slowMotion->AddComponent<engine::ParticleSystem>();
        bulletTime = slowMotion->AddComponent<game::BulletTimeFx>();
        bulletTime->systems = {slowParticles};
        bulletTime->transitionIn = 0.5f;
        bulletTime->transitionOut = 0.5f;
        bulletTime->slowSpeed = 0.2f;
        slowMotion->SetActive(true);

        engine::GameObject* coreObject = world.CreateGameObject("Core");
        coreObject->SetActive(false);
        core = coreObject->AddComponent<coretest::StagedCore>();
        core->coreDef = db.Load<game::CoreDef>("defs/CoreDef");
        core->instanceCont = &world.CreateGameObject("Instances")->transform();
        core->bgCont = &world.CreateGameObject("Background")->transform();
        core->camController = cam;
        core->bulletTimeFx = bulletTime;
        core->SetEaterPrefab(db.Load<game::Eater>("eaters/Gobbler"));
        core->SetWeapon(db.Load<game::WeaponDef>("weapons/Fork"));
        rank.maxTongueLenght = kReach;
        core->SetRank(0, &rank, 0);
        coreObject->SetActive(true);

        auto* input = world.CreateGameObject("Input")->AddComponent<game::InputController>();
        input->core = core;
        ASSERT_TRUE(db.errors().empty()) << db.errors().front();
    }
    void TearDown() override {
        engine::Input::Reset();
        db.Clear();
    }

    // Warm-up and start of level `levelIdx`, then one frame so everything has started.
    void Play(int levelIdx) {
        core->SetLevelIdx(levelIdx);
        core->Warmup();
        core->Go();
        Frame();
    }
    void Frame() { world.Tick(kFrame); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Frames until `done` holds, at most `maxFrames`; whether it came.
    template <class Done>
    bool FramesUntil(Done done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    void Press() {
        finger.Press();
        Frame();
    }
    void Release() {
        finger.Release();
        Frame();
    }
    // Holds the finger until the tongue is out at full reach, then lets go.
    void Shoot() {
        Press();
        ASSERT_TRUE(FramesUntil([this] { return tongue().Length() >= tongue().maxLen; }));
        Release();
    }
    bool TongueBack() { return tongue().Idle(); }
    bool Started() const { return core->CurrentState() == &core->GS_STARTED; }

    game::Eater& eater() const { return *core->CurrentEater(); }
    game::Tongue& tongue() const { return *core->CurrentEater()->tongue; }
    game::Zone& zone(size_t i) const { return *core->CurrentLevel()->zones.at(i); }
    std::vector<game::Eatable*> ItemsOf(size_t zoneIdx) const {
        std::vector<game::Eatable*> items;
        for (const auto& e : zone(zoneIdx).eatables) items.push_back(e.get());
        return items;
    }
    std::vector<engine::Ref<game::Eatable>> ItemsOfType(size_t zoneIdx, game::EatableType type) const {
        std::vector<engine::Ref<game::Eatable>> items;
        for (game::Eatable* e : ItemsOf(zoneIdx)) {
            if (e->Type == type) items.emplace_back(e);
        }
        return items;
    }

    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    engine::World world;
    engine::InputScript finger;
    game::EaterRank rank;
    engine::Camera* camera = nullptr;
    game::CamController* cam = nullptr;
    engine::ParticleSystem* slowParticles = nullptr;
    game::BulletTimeFx* bulletTime = nullptr;
    coretest::StagedCore* core = nullptr;
};

}  // namespace scenario
