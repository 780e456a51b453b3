#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/creature/EatableLook.h"
#include "game/creature/CircularRail.h"
#include "tests/game/creature/EatableFactory.h"

using namespace engine;

namespace {

// An item with a body renderer and three looks, each its own mesh and its own object.
class EatableLookTest : public ::testing::Test {
protected:
    EatableLookTest() {
        item = gametest::MakeEatable(world);
        body = world.CreateGameObject("Body", &item->transform())->AddComponent<MeshRenderer>();
        look = item->gameObject().AddComponent<game::EatableLook>();
        look->renderers = {Ref<MeshRenderer>(body)};
        for (int i = 0; i < 3; ++i) {
            GameObject* only = world.CreateGameObject("Only" + std::to_string(i), &item->transform());
            objects.push_back(only);
            look->looks.push_back({{Ref<Mesh>(&meshes[i])}, Ref<GameObject>(only)});
        }
    }

    // Which of the three shows: its mesh on the body and its object alone active.
    int Shown() {
        world.Tick(1.0f / 60);
        int shown = -1;
        for (int i = 0; i < 3; ++i) {
            if (body->mesh.get() == &meshes[i]) shown = i;
            EXPECT_EQ(objects[static_cast<size_t>(i)]->activeSelf(), i == shown) << "object " << i;
        }
        return shown;
    }

    World world;
    Mesh meshes[3];
    std::vector<GameObject*> objects;
    game::Eatable* item = nullptr;
    MeshRenderer* body = nullptr;
    game::EatableLook* look = nullptr;
};

TEST_F(EatableLookTest, TheColourVariantPicksTheLookAndAReusedItemFollowsItsNewOne) {
    EXPECT_EQ(Shown(), 0) << "no variant yet: the first look";
    item->SetIndex(2);
    EXPECT_EQ(Shown(), 2);
    // Handed out again by the pool to a rail of another variant.
    item->SetIndex(1);
    EXPECT_EQ(Shown(), 1);
    item->SetIndex(4);
    EXPECT_EQ(Shown(), 1) << "past the last look it wraps round";
}

TEST_F(EatableLookTest, WithoutAVariantTheRailSlotPicksTheLook) {
    GameObject* ring = world.CreateGameObject("Ring");
    auto* rail = ring->AddComponent<game::CircularRail>();
    item->transform().SetParent(&ring->transform());
    rail->AddObject(*item, 5);
    EXPECT_EQ(Shown(), 2);
}

}  // namespace
