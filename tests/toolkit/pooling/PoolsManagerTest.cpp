/*
 * Hands out clones of templates through the pool manager's static calls, releases them, and checks
 * what the pools, the clones and the log then show. A released clone moves under the container
 * object and waits there for its next hand-out. The static calls use the manager that MakeManager
 * set up, so a test that wants pooling makes one before its first hand-out. Take, from the
 * fixture, hands a clone out switched off and, unless told otherwise, under level. Listeners on
 * the templates write their reset and release calls to a shared trace, which some tests clear
 * midway to look at one step alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/toolkit/pooling/PoolingTestSupport.h"

using namespace engine;
using toolkit::PooledObject;
using toolkit::PoolsManager;
using toolkittest::PoolingTest;
using toolkittest::ResetProbe;

namespace {

using Texts = std::vector<std::string>;

// Gives its own object back when switched off, as a sound copy does when its sound is cut.
class ReleasesItselfWhenOff : public Behaviour {
    GOBBLER_OBJECT(ReleasesItselfWhenOff, Behaviour)
public:
    // Runs while an outer release is switching the object off, so this second request for the same
    // clone arrives before the first has finished.
    void OnDisable() override { PoolsManager::ReleaseObject(&gameObject()); }
};

// The number in a name is the count of clones the pool had made before it. A reused clone keeps
// its old name, and a release does not lower the count.
TEST_F(PoolingTest, ClonesAreNumberedByHowManyThePoolEverMade) {
    PoolsManager* manager = MakeManager();
    PooledObject* leaf = MakeTemplate("Leaf");
    std::vector<PooledObject*> taken;
    for (int i = 0; i < 6; ++i) taken.push_back(Take(leaf));
    EXPECT_EQ(taken[0]->gameObject().name, "Leaf_0");
    EXPECT_EQ(taken[5]->gameObject().name, "Leaf_5");

    // Released in the order 3, 1 and taken back in that order. The third take finds no free clone
    // and makes number 6, so the pool ends with 7 made, 7 in use and none free.
    PoolsManager::ReleaseObject(&taken[3]->gameObject());
    PoolsManager::ReleaseObject(&taken[1]->gameObject());
    EXPECT_EQ(Take(leaf), taken[3]);
    EXPECT_EQ(Take(leaf), taken[1]);
    EXPECT_EQ(Take(leaf)->gameObject().name, "Leaf_6");

    const PoolsManager::Pool& pool = manager->GetPoolFromPrefab(*leaf);
    EXPECT_EQ(pool.id, leaf->gameObject().GetInstanceID());
    EXPECT_EQ(pool.totalObjectsCount, 7);
    EXPECT_EQ(pool.usedObjets.size(), 7u);
    EXPECT_TRUE(pool.freeObjects.empty());
}

TEST_F(PoolingTest, FreeClonesGoOutOldestReleasedFirst) {
    PoolsManager* manager = MakeManager();
    PooledObject* leaf = MakeTemplate("Leaf");
    PooledObject* a = Take(leaf);
    Take(leaf);
    PooledObject* c = Take(leaf);
    // c goes back before a although a was made first, so creation order would give a different
    // answer, and so would serving the latest release first. The queue reads Leaf_2, Leaf_0 and is
    // served from the front.
    PoolsManager::ReleasePooledObject(c);
    PoolsManager::ReleasePooledObject(a);
    EXPECT_EQ(Names(manager->GetPoolFromPrefab(*leaf).freeObjects), (Texts{"Leaf_2", "Leaf_0"}));
    EXPECT_EQ(Take(leaf), c);
    EXPECT_EQ(Take(leaf), a);
}

TEST_F(PoolingTest, EachTemplateHasItsOwnPool) {
    PoolsManager* manager = MakeManager();
    PooledObject* leaf = MakeTemplate("Leaf");
    PooledObject* berry = MakeTemplate("Berry");
    EXPECT_EQ(Take(leaf)->gameObject().name, "Leaf_0");
    EXPECT_EQ(Take(berry)->gameObject().name, "Berry_0");
    EXPECT_EQ(manager->pools.size(), 2u);
    // Pools are looked up by the instance id of the template's game object; an id without a pool
    // gives null.
    EXPECT_EQ(manager->GetPoolId(berry->gameObject().GetInstanceID())->prefab.get(), berry);
    EXPECT_EQ(manager->GetPoolId(12345), nullptr);
}

TEST_F(PoolingTest, HandOutAndReleasePlaceTheClone) {
    MakeManager();
    PooledObject* leaf = MakeTemplate("Leaf");
    // Moves level away from the origin so that local and world positions differ: a pose read as
    // world space would leave the clone at local x = 1 - 10 = -9 instead of 1.
    level->transform().localPosition = {10, 0, 0};
    const Quaternion turn = Quaternion::Euler(0, 90, 0);

    PooledObject* clone = PoolsManager::InstantiatePrefab(leaf, &level->transform(), Vector3{1, 2, 3}, turn);
    EXPECT_EQ(clone->transform().parent(), &level->transform());
    EXPECT_EQ(clone->transform().localPosition, (Vector3{1, 2, 3}));
    EXPECT_EQ(clone->transform().localRotation, turn);
    EXPECT_FALSE(clone->gameObject().activeSelf());
    EXPECT_TRUE(clone->Used());
    EXPECT_EQ(clone->PoolId(), leaf->gameObject().GetInstanceID());

    PoolsManager::ReleasePooledObject(clone);
    EXPECT_EQ(clone->transform().parent(), &container->transform());
    EXPECT_FALSE(clone->gameObject().activeSelf());
    EXPECT_FALSE(clone->Used());

    PooledObject* again = PoolsManager::InstantiatePrefab(leaf, &level->transform(), Vector3{}, Quaternion(), true);
    EXPECT_EQ(again, clone);
    EXPECT_TRUE(again->gameObject().activeInHierarchy());
    EXPECT_EQ(again->transform().localPosition, Vector3{});
}

TEST_F(PoolingTest, TheCloneOfAComponentTemplateIsTheMatchingComponent) {
    MakeManager();
    PooledObject* leaf = MakeTemplate("Leaf");
    ResetProbe* probe = Take(leaf)->GetComponent<ResetProbe>();  // makes Leaf_0
    PoolsManager::ReleasePooledObject(probe->GetComponent<PooledObject>());

    // Leaf_0 is the one free clone, so asking by component must return the very ResetProbe found
    // on it before. It is then in use, and asking by game object makes Leaf_1 from the same pool.
    ResetProbe* viaComponent = PoolsManager::InstantiatePrefab(leaf->GetComponent<ResetProbe>(), &level->transform());
    EXPECT_EQ(viaComponent, probe);
    GameObject* viaObject = PoolsManager::InstantiatePrefab(&leaf->gameObject(), &level->transform());
    EXPECT_EQ(viaObject->name, "Leaf_1");
}

// Two listeners, on the root and on Stem, each hear two hand-outs and two releases, which gives
// eight entries, root before child. The clone is off during the first round and on during the
// second, and both must leave the same calls.
TEST_F(PoolingTest, ListenersHearEveryHandOutAndReleaseWhateverTheActiveFlag) {
    MakeManager();
    PooledObject* leaf = MakeTemplate("Leaf");
    PooledObject* clone = Take(leaf);  // handed out inactive
    PoolsManager::ReleasePooledObject(clone);
    PoolsManager::InstantiatePrefab(leaf, &level->transform(), Vector3{}, Quaternion(), true);
    PoolsManager::ReleasePooledObject(clone);
    // "Bud" is switched off inside the template, so its listener is not part of the clone's life.
    EXPECT_EQ(trace, (Texts{"Leaf_0.reset", "Stem.reset", "Leaf_0.release", "Stem.release", "Leaf_0.reset",
                            "Stem.reset", "Leaf_0.release", "Stem.release"}));
}

TEST_F(PoolingTest, ReleasingTwiceWarnsAndChangesNothing) {
    PoolsManager* manager = MakeManager();
    PooledObject* clone = Take(MakeTemplate("Leaf"));
    PoolsManager::ReleasePooledObject(clone);
    // Drops what the hand-out and the first release wrote, so anything left in the trace would
    // come from the second release.
    trace.clear();
    LogCapture capture;
    PoolsManager::ReleasePooledObject(clone);
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_EQ(capture.entries()[0].text, "Releasing a non used object");
    EXPECT_EQ(capture.entries()[0].contextId, clone->GetInstanceID());
    EXPECT_EQ(manager->pools.begin()->second.freeObjects.size(), 1u);
    EXPECT_TRUE(trace.empty());
}

// Switching the clone off inside the release asks for the release again through OnDisable. That
// inner call must neither warn nor queue the clone a second time: with two entries in the free
// list, the two takes at the end would give the same clone to two callers.
TEST_F(PoolingTest, AReleaseReenteredByTheObjectItselfGivesItBackOnce) {
    PoolsManager* manager = MakeManager();
    PooledObject* sound = MakeTemplate("Sound");
    sound->gameObject().AddComponent<ReleasesItselfWhenOff>();
    PooledObject* clone = Take(sound);
    // Take leaves the clone off, so it is switched on here to give the release something to switch
    // off.
    clone->gameObject().SetActive(true);
    trace.clear();
    LogCapture capture;
    PoolsManager::ReleasePooledObject(clone);  // switching it off asks for its release again

    EXPECT_TRUE(capture.entries().empty());
    EXPECT_EQ(trace, (Texts{"Sound_0.release", "Stem.release"}));
    EXPECT_EQ(Names(manager->GetPoolFromPrefab(*sound).freeObjects), Texts{"Sound_0"});
    PooledObject* first = Take(sound);
    PooledObject* second = Take(sound);
    EXPECT_NE(first, second);
}

TEST_F(PoolingTest, AUsedCloneOfAnUnknownPoolIsLeftAlone) {
    MakeManager();
    GameObject* stray = world.CreateGameObject("Stray", &level->transform());
    auto* pooled = stray->AddComponent<PooledObject>();
    // Marks the object as used under an id that belongs to no pool here, so the release has
    // nowhere to send it. It warns and leaves flag, parent and used state as they were.
    pooled->AddToPool(424242);
    LogCapture capture;
    PoolsManager::ReleaseObject(stray);
    EXPECT_EQ(capture.Texts(LogLevel::Warning), Texts{"Releasing used object but no pool found"});
    EXPECT_TRUE(stray->activeSelf());
    EXPECT_EQ(stray->transform().parent(), &level->transform());
    EXPECT_TRUE(pooled->Used());
}

TEST_F(PoolingTest, ObjectsOutsideThePoolsAreDestroyedAtTheEndOfTheFrame) {
    MakeManager();
    GameObject* plain = world.CreateGameObject("Plain");
    GameObject* unmanaged = world.CreateGameObject("Unmanaged");
    unmanaged->AddComponent<PooledObject>();  // pool id -1
    LogCapture capture;
    PoolsManager::ReleaseObject(plain);
    PoolsManager::ReleaseObject(unmanaged);
    PoolsManager::ReleaseObject(nullptr);
    // These refs can still be taken after the releases because destruction waits for the tick,
    // after which they turn false. The null release above passes without a log entry.
    const Ref<GameObject> plainRef(plain), unmanagedRef(unmanaged);
    EXPECT_TRUE(plainRef);
    world.Tick(0.01f);
    EXPECT_FALSE(plainRef);
    EXPECT_FALSE(unmanagedRef);
    EXPECT_TRUE(capture.entries().empty());
}

// With no manager the clone keeps the plain template name, has no pool id and gets no reset call.
// Its later release therefore treats it like an object outside the pools, and it is gone after the
// next tick.
TEST_F(PoolingTest, WithoutAManagerAPooledTemplateIsSimplyCloned) {
    PooledObject* leaf = MakeTemplate("Leaf");
    LogCapture capture;
    PooledObject* clone = Take(leaf);
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              Texts{"Trying to instantiate a pooled object whereas ther is no PoolsManager in the scene"});
    EXPECT_EQ(clone->gameObject().name, "Leaf");
    EXPECT_EQ(clone->PoolId(), PooledObject::kNoPool);
    EXPECT_FALSE(clone->gameObject().activeSelf());
    EXPECT_TRUE(trace.empty());

    const Ref<PooledObject> ref(clone);
    PoolsManager::ReleasePooledObject(clone);
    world.Tick(0.01f);
    EXPECT_FALSE(ref);
}

TEST_F(PoolingTest, PreloadingFillsThePoolsAtCreation) {
    PooledObject* leaf = MakeTemplate("Leaf");
    PooledObject* berry = MakeTemplate("Berry");
    // The templates must exist first, because the manager fills its pools from this list while it
    // is being made.
    PoolsManager* manager = MakeManager({{leaf, 3}, {berry, 1}});

    const PoolsManager::Pool& leaves = manager->GetPoolFromPrefab(*leaf);
    EXPECT_EQ(Names(leaves.freeObjects), (Texts{"Leaf_0", "Leaf_1", "Leaf_2"}));
    EXPECT_EQ(leaves.totalObjectsCount, 3);
    EXPECT_TRUE(leaves.usedObjets.empty());
    for (const auto& free : leaves.freeObjects) {
        EXPECT_FALSE(free->gameObject().activeSelf());
        EXPECT_EQ(free->transform().parent(), &container->transform());
        EXPECT_EQ(free->GetComponent<ResetProbe>()->awakenings, 0);
    }
    EXPECT_EQ(manager->GetPoolFromPrefab(*berry).freeObjects.size(), 1u);
    EXPECT_EQ(trace.size(), 8u);  // every preloaded clone was released once, root and Stem
    EXPECT_EQ(Take(leaf)->gameObject().name, "Leaf_0");
}

TEST_F(PoolingTest, APreloadEntryWithoutTemplateIsSkipped) {
    PooledObject* leaf = MakeTemplate("Leaf");
    LogCapture capture;
    // The null entry asks for 4 clones and gets a single warning; the leaf entry after it is still
    // served.
    PoolsManager* manager = MakeManager({{nullptr, 4}, {leaf, 1}});
    EXPECT_EQ(capture.Texts(LogLevel::Warning), Texts{"PoolsManager: a preload entry has no prefab"});
    EXPECT_EQ(manager->GetPoolFromPrefab(*leaf).freeObjects.size(), 1u);
}

TEST_F(PoolingTest, SaveCurrentToPreloadingRecordsWhatThisRunNeeded) {
    PooledObject* leaf = MakeTemplate("Leaf");
    PooledObject* berry = MakeTemplate("Berry");
    PoolsManager* manager = MakeManager({{berry, 5}});
    Take(leaf);
    // Leaf_0 is still out, so this makes a second clone and gives it straight back. The saved
    // number is clones made, not clones in use, hence 2 for leaf; berry stays at 5, as a preloaded
    // clone serves its take.
    PoolsManager::ReleasePooledObject(Take(leaf));
    Take(berry);

    manager->SaveCurrentToPreloading();
    ASSERT_EQ(manager->preloadPrefabs.size(), 2u);
    EXPECT_EQ(manager->preloadPrefabs[0].prefab.get(), leaf);
    EXPECT_EQ(manager->preloadPrefabs[0].preloadCount, 2);
    EXPECT_EQ(manager->preloadPrefabs[1].prefab.get(), berry);
    EXPECT_EQ(manager->preloadPrefabs[1].preloadCount, 5);
}

TEST_F(PoolingTest, ReleaseAllPooledChildrenSendsEachNestedCloneToItsOwnPool) {
    PoolsManager* manager = MakeManager();
    PooledObject* zone = MakeTemplate("Zone");
    PooledObject* leaf = MakeTemplate("Leaf");
    PooledObject* outer = Take(zone);
    PooledObject* nested = Take(leaf, &outer->transform());
    PooledObject* hidden = Take(leaf);  // stays inactive
    GameObject* rock = world.CreateGameObject("Rock", &level->transform());

    // nested sits inside outer, yet each must reach its own pool: nested ends directly under the
    // container instead of travelling there inside Zone_0. Take leaves these clones off, so the
    // walk must not skip inactive objects. The unpooled rock stays put.
    PoolsManager::ReleaseAllPooledChildren(level->transform());
    EXPECT_FALSE(outer->Used());
    EXPECT_FALSE(nested->Used());
    EXPECT_FALSE(hidden->Used());
    EXPECT_EQ(nested->transform().parent(), &container->transform());
    EXPECT_EQ(Names(manager->GetPoolFromPrefab(*leaf).freeObjects), (Texts{"Leaf_0", "Leaf_1"}));
    EXPECT_EQ(Names(manager->GetPoolFromPrefab(*zone).freeObjects), Texts{"Zone_0"});
    EXPECT_EQ(rock->transform().parent(), &level->transform());
}

TEST_F(PoolingTest, ClearDestroysEveryCloneQuietlyAndKeepsThePools) {
    PooledObject* leaf = MakeTemplate("Leaf");
    PoolsManager* manager = MakeManager({{leaf, 2}});
    const Ref<PooledObject> used(Take(leaf));
    const Ref<PooledObject> free(manager->GetPoolFromPrefab(*leaf).freeObjects.front());
    LogCapture capture;
    manager->Clear();
    world.Tick(0.01f);
    EXPECT_FALSE(used);
    EXPECT_FALSE(free);
    EXPECT_TRUE(capture.entries().empty());

    // The pool entry survives with its count back at 0, so numbering starts over at Leaf_0.
    const PoolsManager::Pool& pool = manager->GetPoolFromPrefab(*leaf);
    EXPECT_EQ(manager->pools.size(), 1u);
    EXPECT_EQ(pool.totalObjectsCount, 0);
    EXPECT_TRUE(pool.freeObjects.empty());
    EXPECT_TRUE(pool.usedObjets.empty());
    EXPECT_EQ(Take(leaf)->gameObject().name, "Leaf_0");
}

TEST_F(PoolingTest, DestroyingAManagedCloneWarnsAndItIsNeverHandedOutAgain) {
    MakeManager();
    PooledObject* leaf = MakeTemplate("Leaf");
    // Only an object that once woke gets its destroy callback.
    PooledObject* clone = PoolsManager::InstantiatePrefab(leaf, &level->transform(), Vector3{}, Quaternion(), true);
    PoolsManager::ReleasePooledObject(clone);
    LogCapture capture;
    world.DestroyImmediate(&clone->gameObject());
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              Texts{"Pooled object Leaf_0destroyed whereas not ready. You should not destroy a pooled , but use the "
                    "PoolsManager"});
    // The dead clone was waiting in the pool, yet it is passed over, and its number is not given
    // out again: the pool had made one, so the next is Leaf_1.
    EXPECT_EQ(Take(leaf)->gameObject().name, "Leaf_1");
}

// Has no behaviour of its own; it lends the routine an active object to run on, since the clone
// itself is switched off.
class Waiter : public Behaviour {
    GOBBLER_OBJECT(Waiter, Behaviour)
};

TEST_F(PoolingTest, DelayedReleaseWaitsGameTime) {
    MakeManager();
    PooledObject* clone = Take(MakeTemplate("Leaf"));
    Waiter* waiter = world.CreateGameObject("Waiter")->AddComponent<Waiter>();
    Time::timeScale = 0.5f;
    // At half speed, 0.25 s of game time takes 0.5 s of ticks: the first tick brings 0.15, the
    // second 0.30. Counted in real time, the first tick of 0.3 would already release the clone.
    waiter->StartRoutine(PoolsManager::DelayReleaseObject(&clone->gameObject(), 0.25f));
    world.Tick(0.3f);  // 0.15 s of game time
    EXPECT_TRUE(clone->Used());
    world.Tick(0.3f);
    EXPECT_FALSE(clone->Used());
}

// Static calls must keep reaching the first manager, so that clones it handed out can still find
// the pools they came from.
TEST_F(PoolingTest, ASecondManagerLeavesTheFirstInCharge) {
    PoolsManager* first = MakeManager();
    LogCapture capture;
    MakeManager();
    EXPECT_EQ(PoolsManager::Instance(), first);
    EXPECT_EQ(capture.Texts(LogLevel::Warning), Texts{"There is more than one instance of type toolkit::PoolsManager"});
}

TEST_F(PoolingTest, NoTemplateGivesNoClone) {
    MakeManager();
    LogCapture capture;
    EXPECT_EQ(PoolsManager::InstantiatePrefab(static_cast<PooledObject*>(nullptr), &level->transform()), nullptr);
    EXPECT_EQ(capture.Texts(LogLevel::Error), Texts{"InstantiatePrefab: no template to clone"});
}

// Templates kept switched off in the scene itself: cloning borrows their flag and gives it back.
TEST_F(PoolingTest, ASceneTemplateKeepsItsFlagAndClonesWakeOnlyWhenSwitchedOn) {
    MakeManager();
    GameObject* go = world.CreateGameObject("Seed");
    go->SetActive(false);
    auto* seed = go->AddComponent<PooledObject>();
    go->AddComponent<ResetProbe>();

    PooledObject* asleep = Take(seed);
    PooledObject* awake = PoolsManager::InstantiatePrefab(seed, &level->transform(), Vector3{}, Quaternion(), true);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(go->GetComponent<ResetProbe>()->awakenings, 0);
    EXPECT_EQ(asleep->GetComponent<ResetProbe>()->awakenings, 0);
    EXPECT_EQ(awake->GetComponent<ResetProbe>()->awakenings, 1);
    EXPECT_EQ(awake->gameObject().name, "Seed_1");

    // The opposite case, a template that is on: the clone must still come out off without having
    // woken, and the template must have its flag back.
    GameObject* sprout = world.CreateGameObject("Sprout");
    auto* sproutTemplate = sprout->AddComponent<PooledObject>();
    PooledObject* sproutClone = Take(sproutTemplate);
    EXPECT_TRUE(sprout->activeSelf());
    EXPECT_FALSE(sproutClone->gameObject().activeSelf());
    EXPECT_FALSE(sproutClone->awoken());
}

// Rock has no PooledObject, so no pool is involved: the clone keeps the bare name without a
// number, while parent, pose and flag are still applied.
TEST_F(PoolingTest, PlainTemplatesAreClonedAtTheGivenPose) {
    MakeManager();
    GameObject* rock = templates.CreateGameObject("Rock");
    GameObject* clone = PoolsManager::InstantiatePrefab(rock, &level->transform(), Vector3{0, 1, 0}, Quaternion(), true);
    EXPECT_EQ(clone->name, "Rock");
    EXPECT_EQ(clone->transform().parent(), &level->transform());
    EXPECT_EQ(clone->transform().localPosition, (Vector3{0, 1, 0}));
    EXPECT_TRUE(clone->activeSelf());
}

}  // namespace
