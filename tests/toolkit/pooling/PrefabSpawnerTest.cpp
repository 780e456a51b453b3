/*
 * Checks spawners that fill themselves with a clone of their prefab, taken from the pools when the
 * prefab is a pooled one. A spawner spawns when it wakes, when Spawn or RecursiveSpawn is called,
 * and when a pooled object that contains it is handed out again. Before spawning anew it empties
 * itself, so it ends up with one clone as its child. CountingSpawner records the spawns by object
 * name, while the pool counts and the fixture's trace show whether clones were reused or made.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/toolkit/pooling/PoolingTestSupport.h"
#include "toolkit/pooling/PrefabSpawner.h"

using namespace engine;
using toolkit::PooledObject;
using toolkit::PoolsManager;
using toolkit::PrefabSpawner;
using toolkittest::PoolingTest;
using toolkittest::ResetProbe;

namespace {

using Texts = std::vector<std::string>;

// Counts the spawns each spawner made, by the spawner's object name.
class CountingSpawner : public PrefabSpawner {
    GOBBLER_OBJECT(CountingSpawner, PrefabSpawner)
public:
    // Static, so the counts outlive a single spawner and a single test; the fixture's constructor
    // clears them. Clones of one spawner share its name, so their spawns add up under one key.
    static inline std::map<std::string, int> spawns;

protected:
    void OnSpawned() override { ++spawns[gameObject().name]; }
};

class PrefabSpawnerTest : public PoolingTest {
protected:
    PrefabSpawnerTest() { CountingSpawner::spawns.clear(); }

    // A spawner made the way a scene file makes it: fields first, then it wakes.
    template <class S = CountingSpawner>
    S* MakeSpawner(World& in, const std::string& name, Transform* prefab, Transform* parent) {
        GameObject* go = in.CreateGameObject(name, parent);
        // Kept off while prefab is set, because waking is what spawns: a spawner that woke on
        // AddComponent would still have a null prefab and spawn nothing.
        go->SetActive(false);
        S* spawner = go->AddComponent<S>();
        spawner->prefab = prefab;
        go->SetActive(true);
        return spawner;
    }

    static std::vector<std::string> ChildNames(const Transform& t) {
        std::vector<std::string> names;
        for (const Transform* child : t.children()) names.push_back(child->gameObject().name);
        return names;
    }
};

TEST_F(PrefabSpawnerTest, SpawnsItsCloneAtCreationInPlaceAndSwitchedOn) {
    MakeManager();
    PooledObject* leaf = MakeTemplate("Leaf");
    // An odd pose and scale on the template show that the spawner overrides both: the clone must
    // sit at zero with scale one.
    leaf->transform().localPosition = {4, 4, 4};
    leaf->transform().localScale = {2, 2, 2};
    CountingSpawner* spawner = MakeSpawner(world, "Spot", &leaf->transform(), &level->transform());

    ASSERT_TRUE(spawner->instance);
    const GameObject& clone = spawner->instance->gameObject();
    EXPECT_EQ(clone.name, "Leaf_0");
    EXPECT_EQ(clone.transform().parent(), &spawner->transform());
    EXPECT_EQ(clone.transform().localPosition, Vector3::zero());
    EXPECT_EQ(clone.transform().localScale, Vector3::one());
    EXPECT_TRUE(clone.activeInHierarchy());
    EXPECT_EQ(CountingSpawner::spawns["Spot"], 1);
}

TEST_F(PrefabSpawnerTest, WithoutATemplateNothingIsSpawned) {
    MakeManager();
    CountingSpawner* spawner = MakeSpawner(world, "Spot", nullptr, nullptr);
    EXPECT_FALSE(spawner->instance);
    EXPECT_TRUE(spawner->transform().children().empty());
    // Asks with count because the index operator would insert a zero entry for the name.
    EXPECT_EQ(CountingSpawner::spawns.count("Spot"), 0u);
}

TEST_F(PrefabSpawnerTest, SpawningAgainGivesBackWhatItHeld) {
    PoolsManager* manager = MakeManager();
    PooledObject* leaf = MakeTemplate("Leaf");
    CountingSpawner* spawner = MakeSpawner(world, "Spot", &leaf->transform(), nullptr);
    PooledObject* first = spawner->instance->GetComponent<PooledObject>();
    // A child the spawner did not make. Spawn clears it away too, but as an unpooled object it
    // disappears only with the tick.
    const Ref<GameObject> extra(world.CreateGameObject("Extra", &spawner->transform()));

    spawner->Spawn();
    // The held clone went back and came out again as the freshest free one.
    EXPECT_EQ(spawner->instance->GetComponent<PooledObject>(), first);
    EXPECT_EQ(manager->GetPoolFromPrefab(*leaf).totalObjectsCount, 1);
    world.Tick(0.01f);
    EXPECT_FALSE(extra);
    EXPECT_EQ(ChildNames(spawner->transform()), Texts{"Leaf_0"});
}

TEST_F(PrefabSpawnerTest, APooledHolderCleansItsSpawnerOnReleaseAndRespawnsOnReuse) {
    PoolsManager* manager = MakeManager();
    PooledObject* leaf = MakeTemplate("Leaf");
    GameObject* holderTemplate = templates.CreateGameObject("Holder");
    holderTemplate->AddComponent<PooledObject>();
    MakeSpawner<PrefabSpawner>(templates, "Socket", &leaf->transform(), &holderTemplate->transform());

    PooledObject* holder = PoolsManager::InstantiatePrefab(holderTemplate->GetComponent<PooledObject>(),
                                                           &level->transform(), Vector3{}, Quaternion(), true);
    Transform* socket = holder->transform().Find("Socket");
    ASSERT_NE(socket, nullptr);
    ASSERT_EQ(ChildNames(*socket), Texts{"Leaf_0"});

    trace.clear();
    PoolsManager::ReleasePooledObject(holder);
    // The leaf hears its release once, from its own pool, not a second time through the holder.
    EXPECT_EQ(trace, (Texts{"Leaf_0.release", "Stem.release"}));
    // The leaf left the socket for its own pool instead of staying inside the free holder, so
    // other users of that pool can get it.
    EXPECT_TRUE(socket->children().empty());
    EXPECT_EQ(manager->GetPoolFromPrefab(*leaf).freeObjects.size(), 1u);

    trace.clear();
    // Take hands the holder out switched off, so the respawn can't come from waking; the reuse
    // itself must trigger it, and it brings back Leaf_0.
    EXPECT_EQ(Take(holderTemplate->GetComponent<PooledObject>()), holder);
    EXPECT_EQ(trace, (Texts{"Leaf_0.reset", "Stem.reset"}));
    EXPECT_EQ(ChildNames(*socket), Texts{"Leaf_0"});
}

// A fresh clone can spawn both because it is handed out and because it wakes. Either order must
// give one spawn, so one leaf made: a second spawn would show as a count of 2.
TEST_F(PrefabSpawnerTest, ASpawnerInAFreshPooledCloneSpawnsOnceOnItsFirstHandOut) {
    PoolsManager* manager = MakeManager();
    for (const bool startActive : {false, true}) {
        SCOPED_TRACE(startActive ? "handed out switched on" : "handed out off, switched on by the caller");
        CountingSpawner::spawns.clear();
        // New templates in each pass bring a new leaf pool, so the expected total is 1 both times.
        PooledObject* leaf = MakeTemplate("Leaf");
        GameObject* holder = templates.CreateGameObject("Holder");
        holder->AddComponent<PooledObject>();
        MakeSpawner(templates, "Socket", &leaf->transform(), &holder->transform());

        PooledObject* clone = PoolsManager::InstantiatePrefab(holder->GetComponent<PooledObject>(), &level->transform(),
                                                              Vector3{}, Quaternion(), startActive);
        clone->gameObject().SetActive(true);
        EXPECT_EQ(CountingSpawner::spawns["Socket"], 1);
        EXPECT_EQ(manager->GetPoolFromPrefab(*leaf).totalObjectsCount, 1);
        EXPECT_EQ(ChildNames(*clone->transform().Find("Socket")), Texts{"Leaf_0"});
    }
}

TEST_F(PrefabSpawnerTest, RecursiveSpawnRespawnsTheWholeTreeTopDown) {
    MakeManager();
    PooledObject* leaf = MakeTemplate("Leaf");
    GameObject* branch = templates.CreateGameObject("Branch");
    branch->AddComponent<PooledObject>();
    MakeSpawner(templates, "Twig", &leaf->transform(), &branch->transform());
    CountingSpawner* trunk = MakeSpawner(world, "Trunk", &branch->transform(), &level->transform());
    ASSERT_EQ(ChildNames(*trunk->instance->Find("Twig")), Texts{"Leaf_0"});

    CountingSpawner::spawns.clear();
    trunk->RecursiveSpawn();
    EXPECT_EQ(CountingSpawner::spawns["Trunk"], 1);
    // Only a lower bound, since handing Branch_0 out again can already make Twig spawn before the
    // recursion reaches it.
    EXPECT_GE(CountingSpawner::spawns["Twig"], 1);
    ASSERT_EQ(ChildNames(trunk->transform()), Texts{"Branch_0"});
    EXPECT_EQ(ChildNames(*trunk->instance->Find("Twig")), Texts{"Leaf_0"});
    // Nothing was spawned into the pools' free objects.
    for (const Transform* free : container->transform().children()) {
        // For a free branch, child is its Twig, which must hold no leaf.
        for (const Transform* child : free->children()) EXPECT_TRUE(child->children().empty()) << child->gameObject().name;
    }
}

}  // namespace
