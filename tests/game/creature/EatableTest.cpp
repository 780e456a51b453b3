/*
 * Drives eatables from MakeEatable through their life: typing, waking with a body, being dropped,
 * caught, eaten, destroyed and handed out again by a pool. Flags and events are checked straight
 * after the call that sets them, while removal and delayed eating need the world to tick first.
 * SetActive is the turning point, since the rigidbody exists only from then on and takes its
 * settings from the setup calls made before it. Effect templates live in a World of kind
 * Templates, and their clones are looked for under the item's parent zone. The pool test stands
 * outside the fixture because it needs a PoolsManager in its world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/ambiance/AmbianceSpecialAltArrayIndex.h"
#include "game/core/CoreDef.h"
#include "game/creature/AlignedEatableSpecial.h"
#include "game/creature/Eatable.h"
#include "tests/game/creature/EatableFactory.h"
#include "tests/toolkit/fx/FxTestSupport.h"
#include "toolkit/fx/FX.h"
#include "toolkit/pooling/PoolsManager.h"

using namespace engine;
using game::Eatable;
using game::EatableType;
using gametest::MakeEatable;

namespace {

class EatableTest : public ::testing::Test {
protected:
    // Runs frames of 1/60 s until `seconds` of game time have passed.
    void Run(float seconds) {
        // The loop counts the time handed to Tick, before Time::timeScale is applied, and rounds
        // up to whole frames. Run(0.08f) therefore makes 5 ticks, about 0.083 s, and at a time
        // scale of 0.5 the game clock moves only half as far.
        for (float t = 0; t < seconds; t += 1 / 60.0f) world.Tick(1 / 60.0f);
    }

    World world;
};

TEST_F(EatableTest, GoodMeansFoodOrCurrency) {
    const std::vector<std::pair<EatableType, bool>> cases = {
        {EatableType::GOOD, true}, {EatableType::BAD, false}, {EatableType::CURRENCY, true}, {EatableType::FINAL_WALL, false}};
    Eatable* eatable = MakeEatable(world);
    // One item is retyped again and again, so the loop also shows that Setup replaces the earlier
    // type and leaves nothing of it behind in IsGood.
    for (auto [type, good] : cases) {
        eatable->Setup(type);
        EXPECT_EQ(eatable->IsGood(), good) << static_cast<int>(type);
    }
}

TEST_F(EatableTest, WakesWithOneBodyAndItsCollider) {
    Eatable* eatable = MakeEatable(world);
    EXPECT_FALSE(eatable->collider->enabled());
    EXPECT_FALSE(eatable->Body);

    // SetupKinematic has to come before SetActive: the body is made on waking and gets its
    // kinematic flag then.
    eatable->SetupKinematic();
    eatable->SetActive();
    ASSERT_TRUE(eatable->Body);
    EXPECT_TRUE(eatable->collider->enabled());
    EXPECT_TRUE(eatable->Body->isKinematic);
    EXPECT_EQ(eatable->Body->interpolation, RigidbodyInterpolation::Interpolate);
    // A kinematic item gets the speculative mode; a dropped one, which physics moves, gets
    // ContinuousDynamic in the next test.
    EXPECT_EQ(eatable->Body->collisionDetectionMode, CollisionDetectionMode::ContinuousSpeculative);

    // Waking twice must reuse the first body. Counting the components catches a second Rigidbody,
    // which eatable->Body alone would not reveal.
    eatable->SetActive();
    EXPECT_EQ(eatable->gameObject().GetComponents<Rigidbody>().size(), 1u);
}

TEST_F(EatableTest, DroppedItemFliesTowardsItsZone) {
    GameObject* zone = world.CreateGameObject("Zone");
    zone->transform().SetPosition({0, 0, 10});
    Eatable* eatable = MakeEatable(world, &zone->transform());
    game::CoreDef def;
    def.eatableInitSpeed = 2;

    // The velocity is the offset from the drop point to the parent zone times eatableInitSpeed:
    // (0,0,10) - (1,0,12) = (-1,0,-2), times 2 gives (-2,0,-4). The offset is not normalised, so
    // an item dropped farther away flies faster.
    eatable->SetupSpawned(def, {1, 0, 12});
    EXPECT_EQ(eatable->transform().position(), (Vector3{1, 0, 12}));
    EXPECT_EQ(eatable->initVelocity, (Vector3{-2, 0, -4}));
    EXPECT_FALSE(eatable->kinematic);

    eatable->SetActive();
    EXPECT_FALSE(eatable->Body->isKinematic);
    EXPECT_EQ(eatable->Body->collisionDetectionMode, CollisionDetectionMode::ContinuousDynamic);
    // There is no body yet when SetupSpawned runs, so the velocity waits in initVelocity and
    // reaches the body in SetActive.
    EXPECT_EQ(eatable->Body->velocity(), (Vector3{-2, 0, -4}));
}

TEST_F(EatableTest, CatchFreezesTheItemAndTellsListeners) {
    Eatable* eatable = MakeEatable(world);
    auto* special = eatable->gameObject().AddComponent<game::AlignedEatableSpecial>();
    eatable->SetActive();
    int catches = 0;
    eatable->OnCatched.AddListener([&] {
        ++catches;
        EXPECT_TRUE(eatable->Catched);  // raised after the flag is set
    });

    eatable->Catch();
    EXPECT_EQ(catches, 1);
    // Kinematic from here on, the caught item no longer drifts with the velocity it had, and with
    // its collider off it can't touch anything else.
    EXPECT_TRUE(eatable->Body->isKinematic);
    EXPECT_FALSE(eatable->collider->enabled());
    // The test never calls the special itself, so these two flags show that Catch finds the
    // component on the same object and passes the catch on.
    EXPECT_TRUE(special->catched);
    EXPECT_TRUE(special->forcePerfect);
}

TEST_F(EatableTest, EatenItemLingersATenthOfASecond) {
    Eatable* eatable = MakeEatable(world);
    std::vector<std::string> events;
    eatable->OnEaten.AddListener([&] { events.push_back("eaten"); });
    eatable->OnDestroy.AddListener([&] { events.push_back("destroy"); });
    // A Ref turns false once its object is gone, so it can be tested after the removal, when the
    // plain `eatable` pointer may no longer be used.
    Ref<GameObject> object(&eatable->gameObject());

    eatable->Eat();
    EXPECT_TRUE(eatable->Eaten);
    EXPECT_TRUE(eatable->destroyed);
    // Both events are raised inside Eat, in this order and before a single frame has passed. Only
    // the removal of the object waits.
    EXPECT_EQ(events, (std::vector<std::string>{"eaten", "destroy"}));
    // Five frames make about 0.083 s, still short of the 0.1 s delay; the next Run takes the total
    // past 0.13 s.
    Run(0.08f);
    EXPECT_TRUE(object);
    Run(0.05f);
    EXPECT_FALSE(object);
}

TEST_F(EatableTest, SecondDestroyTellsAgainButRemovesOnce) {
    Eatable* eatable = MakeEatable(world);
    int destroys = 0;
    eatable->OnDestroy.AddListener([&] { ++destroys; });
    Ref<GameObject> object(&eatable->gameObject());
    LogCapture log;

    eatable->Destroy();
    eatable->Destroy();
    // The event is raised once for each call, so a listener on OnDestroy must cope with being told
    // twice about the same item.
    EXPECT_EQ(destroys, 2);
    Run(0.2f);
    EXPECT_FALSE(object);
    // The log has been captured since before the first Destroy, so a warning from a second attempt
    // to remove the object would show up here.
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

TEST_F(EatableTest, DelayedEatWaitsInGameTime) {
    Eatable* eatable = MakeEatable(world);
    Time::timeScale = 0.5f;
    eatable->DelayEat(0.1f);
    Run(0.15f);  // 0.075 s of game time
    EXPECT_FALSE(eatable->Eaten);
    // This adds about 0.05 s of game time, which brings the total to roughly 0.125 s, past the 0.1
    // s asked for.
    Run(0.1f);
    EXPECT_TRUE(eatable->Eaten);
}

TEST_F(EatableTest, EffectsPlayBesideTheItemAndOutliveIt) {
    World templates(World::Kind::Templates);
    auto* pop = templates.CreateGameObject("Pop")->AddComponent<toolkit::FX>();
    auto* puff = templates.CreateGameObject("Puff")->AddComponent<toolkit::FX>();
    GameObject* zone = world.CreateGameObject("Zone");
    Eatable* eatable = MakeEatable(world, &zone->transform());
    // A spot away from the zone's origin, so that an effect left at the origin would fail the
    // position check below.
    eatable->transform().localPosition = {1, 0, 2};
    eatable->catchFx.Reset(pop);
    eatable->destroyFx.Reset(puff);

    eatable->Catch();
    eatable->Eat();
    Run(0.2f);
    std::vector<std::string> left;
    // After 0.2 s the eaten item is gone, so what remains under the zone are the effect clones.
    // Had they been parented to the item, they would have gone with it.
    for (Transform* child : zone->transform().children()) {
        left.push_back(child->gameObject().name);
        EXPECT_EQ(child->position(), (Vector3{1, 0, 2}));
    }
    EXPECT_EQ(left, (std::vector<std::string>{"Pop", "Puff"}));
}

TEST_F(EatableTest, TheCatchBurstsInTheFoodsColourAndItsSoundClimbsWithTheCombo) {
    World templates(World::Kind::Templates);
    GameObject* popObject = templates.CreateGameObject("Pop");
    auto* sparks = popObject->AddComponent<ParticleSystem>();
    sparks->main.playOnAwake = false;
    auto* pop = popObject->AddComponent<toolkit::FX>();
    pop->particles.Reset(sparks);
    const auto chirp = fxtest::MakeClip(1, "chirp");
    pop->soundFx.clip = chirp.get();
    Material strawberry;
    strawberry.SetColor(Color(1, 0.2f, 0.3f, 1));
    GameObject* zone = world.CreateGameObject("Zone");
    Eatable* eatable = MakeEatable(world, &zone->transform());
    auto* body = world.CreateGameObject("Body", &eatable->transform())->AddComponent<MeshRenderer>();
    body->sharedMaterial = &strawberry;
    // The colour source is a renderer below the item: the burst takes its colour from that
    // renderer's shared material.
    eatable->catchFxColor.Reset(body);
    eatable->catchFx.Reset(pop);

    // The argument counts from zero, so 2 stands for the third catch in a row.
    eatable->Catch(2);
    // The zone already holds the item, and the clone is added after it, so the effect is the last
    // child.
    auto* burst = zone->transform().children().back()->gameObject().GetComponent<toolkit::FX>();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->particles->main.startColor, Color(1, 0.2f, 0.3f, 1));
    ASSERT_NE(burst->SfxInstance(), nullptr);
    // The third catch of a shot: two steps up the major scale, 2 + 2 semitones.
    EXPECT_FLOAT_EQ(burst->SfxInstance()->audioSource->pitch, std::pow(1.06f, 4.0f));
}

TEST_F(EatableTest, SetIndexKeepsOneIndexComponent) {
    Eatable* eatable = MakeEatable(world);
    eatable->SetIndex(2);
    // The second call must find the component added by the first and overwrite its index, 2
    // becoming 3.
    eatable->SetIndex(3);
    const auto indices = eatable->GetComponents<game::AmbianceSpecialAltArrayIndex>();
    ASSERT_EQ(indices.size(), 1u);
    EXPECT_EQ(indices[0]->index, 3);
}

// A pooled template, as the level's eatables are, handed out, used up and handed out again.
TEST(PooledEatableTest, HandedOutAgainItIsLikeANewClone) {
    World templates(World::Kind::Templates);
    World world;
    GameObject* poolsObject = world.CreateGameObject("Pools");
    // The manager's object stays inactive until poolsContainer is set, so the manager wakes with
    // its container in place.
    poolsObject->SetActive(false);
    auto* pools = poolsObject->AddComponent<toolkit::PoolsManager>();
    pools->poolsContainer.Reset(&poolsObject->transform());
    poolsObject->SetActive(true);

    GameObject* prefabObject = templates.CreateGameObject("Food");
    prefabObject->AddComponent<toolkit::PooledObject>();
    auto* prefabCollider = prefabObject->AddComponent<SphereCollider>();
    auto* prefab = prefabObject->AddComponent<Eatable>();
    prefab->collider.Reset(prefabCollider);
    // A non-zero velocity on the template lets the check after reuse tell a return to the
    // template's value from a reset to zero.
    prefab->initVelocity = {0, 1, 0};
    GameObject* zone = world.CreateGameObject("Zone");

    Eatable* first = toolkit::PoolsManager::InstantiatePrefab(prefab, &zone->transform());
    first->gameObject().SetActive(true);
    int eats = 0;
    first->OnEaten.AddListener([&] { ++eats; });
    // This first use changes what is checked after the second hand-out: type, kinematic flag,
    // scale, body, collider, the three state flags and a listener. A field added to Eatable that
    // changes in play should be dirtied here and checked below.
    first->SetupKinematic();
    first->Setup(EatableType::BAD);
    first->transform().localScale = {2, 2, 2};
    first->SetActive();
    first->Catch();
    first->Eat();
    // Ten frames make about 0.167 s, enough for the 0.1 s delay after Eat to run out.
    for (int i = 0; i < 10; ++i) world.Tick(1 / 60.0f);  // back in the pool after 0.1 s
    ASSERT_FALSE(first->gameObject().activeSelf());

    Eatable* again = toolkit::PoolsManager::InstantiatePrefab(prefab, &zone->transform());
    // Without the same instance coming back, the checks below would be looking at a fresh clone
    // and would pass without testing the reset.
    ASSERT_EQ(again, first);
    again->gameObject().SetActive(true);
    EXPECT_FALSE(again->Eaten || again->Catched || again->destroyed);
    EXPECT_EQ(again->Type, EatableType::GOOD);
    EXPECT_FALSE(again->kinematic);
    EXPECT_EQ(again->initVelocity, (Vector3{0, 1, 0}));
    EXPECT_EQ(again->transform().localScale, Vector3::one());
    EXPECT_FALSE(again->Body);
    // The component list is checked as well as the Body reference: a leftover Rigidbody with a
    // cleared reference would give the item two bodies at its next waking.
    EXPECT_TRUE(again->GetComponents<Rigidbody>().empty());
    EXPECT_FALSE(again->collider->enabled());
    EXPECT_EQ(again->OnEaten.listenerCount(), 0u);
    again->Eat();
    EXPECT_EQ(eats, 1);  // the earlier level's listener is gone
}

}  // namespace
