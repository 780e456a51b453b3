/*
 * Checks how renderers and particle systems take the colour that the current theme gives a named
 * special id. The fixture registers two themes with the scene before making its controller. Tests
 * then tick the world so that a component applies itself, or turn autoApply off and call Apply by
 * hand. Renderer tests compare material pointers with what GetSpecialMat returns, while particle
 * tests read the start colour. Fields must be set before the first tick, and a theme change needs
 * NextTheme.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/ambiance/AmbianceSpecialAltArrayIndex.h"
#include "game/ambiance/AmbianceSpecialColor.h"
#include "game/ambiance/AmbianceSpecialColorArray.h"
#include "game/ambiance/AmbiantParticleColor.h"
#include "tests/game/ambiance/AmbianceScene.h"
#include "tests/support/FrameSteps.h"

namespace ambiancetest {
namespace {

using engine::Color;


// Two themes over the special materials "A", "B" and "C": the first paints them red, the second blue.
class AmbianceSpecialTest : public AmbianceScene {
protected:
    void SetUp() override {
        AmbianceScene::SetUp();
        // The specials below are separate materials, so a pointer equal to this one proves that a
        // renderer was left alone.
        original = Template("Original", plainShader);
        for (const char* id : {"A", "B", "C"}) Special(id, Template(id, litShader));
        for (Color tint : {Color::red(), Color::blue()}) {
            // The name takes the list size before the push_back below, so an empty list gives
            // Theme0 and then Theme1. The particle warning test expects Theme0 by name.
            game::AmbianceDef* theme = Theme("Theme" + std::to_string(ambiances.ambiances.size()));
            for (const char* id : {"A", "B", "C"}) theme->specialColors.push_back({id, tint, {}, {}, {}});
            ambiances.ambiances.push_back(theme);
        }
        MakeController();
    }

    // A drawn object with the component T, filled in while asleep so its first frame sees the fields.
    template <class T>
    T* Painted(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* go = world.CreateGameObject(name, parent);
        go->SetActive(false);
        go->AddComponent<engine::MeshRenderer>()->sharedMaterial = original;
        T* component = go->AddComponent<T>();
        // The object wakes before the caller gets the component, so callers must set id or
        // autoApply before the next Tick.
        go->SetActive(true);
        return component;
    }
    // Reads sharedMaterial because material() gives the renderer a copy of its own, which would
    // break the pointer comparisons.
    static engine::Material* MaterialOf(const engine::Component& c) {
        return c.GetComponent<engine::Renderer>()->sharedMaterial.get();
    }
    // The level is set before the event is raised, so listeners that read it pick the second
    // theme. It is a fixed level, so a second call keeps that theme and only repeats the event.
    void NextTheme() {
        SetPlayerLevel(1);
        core->onLevelStarted.Invoke();
    }

    engine::Material* original = nullptr;
};

using AmbianceSpecialColorTest = AmbianceSpecialTest;
using AmbianceSpecialColorArrayTest = AmbianceSpecialTest;

TEST_F(AmbianceSpecialColorTest, TheRendererSharesThePrivateMaterialAndFollowsLaterThemes) {
    auto* special = Painted<game::AmbianceSpecialColor>("Rock");
    special->id = "B";
    world.Tick(kFrame);
    ASSERT_EQ(MaterialOf(*special), controller->GetSpecialMat("B"));
    EXPECT_EQ(MaterialOf(*special)->color(), Color::red());

    // Neither Tick nor Apply runs between this and the check, so the new tint has to arrive while
    // the event is handled.
    NextTheme();
    EXPECT_EQ(MaterialOf(*special)->color(), Color::blue());
}

TEST_F(AmbianceSpecialColorTest, ARendererWithItsOwnCopyStillTakesTheSpecialMaterial) {
    auto* special = Painted<game::AmbianceSpecialColor>("Rock");
    special->autoApply = false;
    special->id = "A";
    // Asking for material() detaches the renderer from the original, so Apply has to replace a
    // private green copy here.
    special->GetComponent<engine::Renderer>()->material()->SetColor(Color::green());
    special->Apply();
    EXPECT_EQ(MaterialOf(*special), controller->GetSpecialMat("A"));
}

TEST_F(AmbianceSpecialColorTest, AnUnknownIdIsReportedAndTheMaterialKept) {
    auto* special = Painted<game::AmbianceSpecialColor>("Rock");
    special->id = "Lava";
    engine::LogCapture log;
    world.Tick(kFrame);
    // The whole list is compared, so a repeated error would fail the test as well as a missing
    // one.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"AmbianceSpecialColor failed to find special material id Lava"});
    EXPECT_EQ(MaterialOf(*special), original);
}

TEST_F(AmbianceSpecialColorTest, WithoutARendererThereIsNothingToDo) {
    auto* special = world.CreateGameObject("Empty")->AddComponent<game::AmbianceSpecialColor>();
    // The id is unknown on purpose: if the component looked it up before checking for a renderer,
    // the error from the previous test would show in the log.
    special->id = "Lava";
    engine::LogCapture log;
    world.Tick(kFrame);
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(AmbianceSpecialColorTest, WithoutAutoApplyNothingChangesUntilACallerApplies) {
    engine::GameObject* go = world.CreateGameObject("Deco");
    go->SetActive(false);
    go->AddComponent<engine::MeshRenderer>()->sharedMaterial = original;
    auto* special = go->AddComponent<game::AmbianceSpecialColor>();
    // Set while the object is asleep, so the component never runs a frame with autoApply on.
    special->autoApply = false;
    special->id = "A";
    go->SetActive(true);
    world.Tick(kFrame);
    world.Tick(kFrame);
    EXPECT_EQ(MaterialOf(*special), original);
    special->Apply();
    EXPECT_EQ(MaterialOf(*special), controller->GetSpecialMat("A"));
}

// Each case is worked out from the ids A, B, C at positions 0 to 2. Index 5 is pulled back to 2
// and gives C, -3 is raised to 0 and gives A, and an own index of 0 wins over the parent's 2. With
// no index at all the first id is used.
TEST_F(AmbianceSpecialColorArrayTest, TheIdComesFromTheNearestIndexKeptInsideTheList) {
    struct Case {
        const char* label;
        int32_t parentIndex;  // -100: no index component there
        int32_t ownIndex;
        const char* id;
    };
    // The marker has to differ from every index under test, and -3 is a real one, so -1 or less is
    // not enough to mean absent.
    constexpr int32_t none = -100;
    for (const Case& c : {Case{"no index anywhere", none, none, "A"}, Case{"own index", none, 1, "B"},
                          Case{"parent index past the end", 5, none, "C"}, Case{"own index wins", 2, 0, "A"},
                          Case{"negative index", none, -3, "A"}}) {
        engine::GameObject* parent = world.CreateGameObject("Item");
        if (c.parentIndex != none) parent->AddComponent<game::AmbianceSpecialAltArrayIndex>()->index = c.parentIndex;
        auto* special = Painted<game::AmbianceSpecialColorArray>("Body", &parent->transform());
        special->autoApply = false;
        special->ids = {"A", "B", "C"};
        // Added after the object woke, which works because autoApply is off and the index is not
        // needed before Apply.
        if (c.ownIndex != none) special->gameObject().AddComponent<game::AmbianceSpecialAltArrayIndex>()->index = c.ownIndex;
        special->Apply();
        EXPECT_EQ(MaterialOf(*special), controller->GetSpecialMat(c.id)) << c.label;
    }
}

TEST_F(AmbianceSpecialColorArrayTest, AnUnknownIdIsReportedAndTheMaterialKept) {
    auto* special = Painted<game::AmbianceSpecialColorArray>("Body");
    special->autoApply = false;
    special->ids = {"A", "Lava"};
    // Index 1 selects Lava although A at index 0 is valid, so the test also shows that a failed
    // lookup does not fall back to another id.
    special->gameObject().AddComponent<game::AmbianceSpecialAltArrayIndex>()->index = 1;
    engine::LogCapture log;
    special->Apply();
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"AmbianceSpecialColorArray failed to find special material id Lava"});
    EXPECT_EQ(MaterialOf(*special), original);
}

class AmbianceParticleColorTest : public AmbianceSpecialTest {
protected:
    void SetUp() override {
        AmbianceSpecialTest::SetUp();
        engine::GameObject* go = world.CreateGameObject("Sparks");
        part = go->AddComponent<engine::ParticleSystem>();
        // Yellow is in none of the themes, so finding it later means that the component wrote
        // nothing.
        part->main.startColor = Color::yellow();
        tint = go->AddComponent<game::AmbiantParticleColor>();
    }
    engine::ParticleSystem* part = nullptr;
    game::AmbiantParticleColor* tint = nullptr;
};

TEST_F(AmbianceParticleColorTest, TheStartColourFollowsTheBaseThemeEvenOnFire) {
    tint->id = "A";
    game::AmbianceDef* fire = Theme("Fire");
    fire->specialColors = {{"A", Color::green(), {}, {}, {}}};
    // The fire look hangs on the second theme, the one in force after NextTheme. Its green would
    // show up at the last check if the particles followed the fire look instead of the base theme.
    themes[1]->fireAmbiance = fire;
    world.Tick(kFrame);
    EXPECT_EQ(part->main.startColor, Color::red());

    NextTheme();
    EXPECT_EQ(part->main.startColor, Color::blue());
    SetOnFire(true);
    EXPECT_EQ(part->main.startColor, Color::blue());
}

TEST_F(AmbianceParticleColorTest, AColourTheThemeLacksLeavesTheParticlesAloneAndIsReportedOnce) {
    tint->id = "Lava";
    engine::LogCapture log;
    world.Tick(kFrame);
    EXPECT_EQ(part->main.startColor, Color::yellow());
    // With the first frame, these make three chances to warn. Theme1 lacks Lava too, yet the log
    // must hold just the one line naming Theme0, where the lookup first failed.
    NextTheme();
    NextTheme();
    EXPECT_EQ(part->main.startColor, Color::yellow());
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"AmbiantParticleColor found no special colour Lava in ambiance Theme0"});
}

}  // namespace
}  // namespace ambiancetest
