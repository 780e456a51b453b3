/*
 * Runs a World by hand, one Tick at a time, and compares the callbacks that behaviours write into
 * a shared trace with the exact order expected. A frame goes through Start, the fixed steps,
 * Update, routines waiting for the next frame and LateUpdate; end-of-frame routines and deferred
 * destruction come after that. The trace pointer and the next label are static, so the fixture
 * sets the pointer before a test makes its behaviours. The clock settings are static as well and
 * are set before the ticks they should affect.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "tests/engine/core/TraceBehaviour.h"

using namespace engine;
using enginetest::Linker;
using enginetest::TraceBehaviour;

namespace {

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { TraceBehaviour::trace = &trace; }
    // Cleared before the members are destroyed: `trace` is destroyed before `world`, so a callback
    // recorded while the world goes down would otherwise write into a dead vector.
    void TearDown() override { TraceBehaviour::trace = nullptr; }

    template <class T = TraceBehaviour>
    T* Traced(GameObject* go, const std::string& label) {
        // Must come before AddComponent, which constructs the behaviour and, on an active object,
        // runs Awake and OnEnable before it returns.
        TraceBehaviour::nextLabel = label;
        return go->AddComponent<T>();
    }

    World world;
    std::vector<std::string> trace;
};

// A behaviour that drives routines and records where in the frame they resume.
class RoutineProbe : public TraceBehaviour {
    GOBBLER_OBJECT(RoutineProbe, TraceBehaviour)
public:
    // Each record directly follows the wait it is named after, so its place in the trace shows
    // where in the frame that wait resumes.
    Routine Waits() {
        Record("r:begin");
        co_await NextFrame();
        Record("r:nextFrame");
        co_await NextFixedStep();
        Record("r:fixed");
        co_await EndOfFrame();
        Record("r:endOfFrame");
        co_await Seconds(0.05f);
        Record("r:seconds");
        co_await RealSeconds(0.05f);
        Record("r:realSeconds");
    }
    Routine Child() {
        Record("child:begin");
        co_await NextFrame();
        Record("child:end");
    }
    Routine Parent() {
        Record("parent:begin");
        // Runs the child at once up to its own first wait; the parent goes on when the child has
        // ended.
        co_await Child();
        Record("parent:after");
    }
    // Counts once when started and once per frame after that, so after n ticks the count is n + 1.
    // `ticks` has to outlive the routine's last resume.
    Routine Forever(int* ticks) {
        for (;;) {
            ++*ticks;
            co_await NextFrame();
        }
    }
};

TEST_F(WorldTest, AFrameRunsItsPhasesInOrder) {
    GameObject* go = world.CreateGameObject("A");
    Traced(go, "a");
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    trace.clear();

    Time::fixedDeltaTime = 0.02f;
    world.Tick(0.02f);  // exactly one fixed step
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    trace.clear();

    world.Tick(0.01f);  // half a step: no FixedUpdate
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
    trace.clear();

    // The 0.01 s left from the previous tick is kept and counted; 0.05 s alone would give two
    // steps.
    world.Tick(0.05f);  // 0.06 accumulated: three steps
    EXPECT_EQ(trace, (std::vector<std::string>{"a.FixedUpdate", "a.FixedUpdate", "a.FixedUpdate", "a.Update",
                                               "a.LateUpdate"}));
}

TEST_F(WorldTest, TimeScaleSlowsGameClockAndPhysicsButNotRealTime) {
    GameObject* go = world.CreateGameObject("A");
    Traced(go, "a");
    // Gets Start out of the way at full speed. Its 0.1 s is part of both clock readings expected
    // at the end.
    world.Tick(0.1f);
    trace.clear();
    Time::timeScale = 0.25f;
    int fixedSteps = 0;
    for (int i = 0; i < 8; ++i) {
        trace.clear();
        world.Tick(0.02f);
        // The trace is cleared in each round, so the steps are summed across the eight ticks.
        fixedSteps += static_cast<int>(std::count(trace.begin(), trace.end(), "a.FixedUpdate"));
        EXPECT_FLOAT_EQ(Time::deltaTime, 0.005f);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.02f);
    }
    EXPECT_EQ(fixedSteps, 2);  // 8 × 0.005 s of game time = two 0.02 s steps
    EXPECT_NEAR(Time::unscaledTime, 0.1f + 0.16f, 1e-5);
    EXPECT_NEAR(Time::time, 0.1f + 0.04f, 1e-5);
}

TEST_F(WorldTest, DeltaIsCapped) {
    world.Tick(5.0f);
    // The cap applies to the frame's delta only; the startup clock still takes in the full 5 s.
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, Time::maximumDeltaTime);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup, 5.0f);
}

TEST_F(WorldTest, RoutinesResumeAtTheirPointsInTheFrame) {
    GameObject* go = world.CreateGameObject("A");
    auto* probe = go->AddComponent<RoutineProbe>();
    // Set after AddComponent, so Awake was recorded under whatever label was left over; the clear
    // below drops that entry.
    probe->label = "p";
    world.Tick(0.001f);  // starts the behaviour
    trace.clear();

    probe->StartRoutine(probe->Waits());
    EXPECT_EQ(trace, (std::vector<std::string>{"p.r:begin"}));  // runs at once to its first wait
    trace.clear();

    // The fixed-step remainder is now 0.001 + 0.01 = 0.011, below the 0.02 s step. The next tick
    // brings it to 0.021 and the step runs.
    world.Tick(0.01f);  // no fixed step this frame
    EXPECT_EQ(trace, (std::vector<std::string>{"p.Update", "p.r:nextFrame", "p.LateUpdate"}));
    trace.clear();

    world.Tick(0.01f);  // a fixed step; the end-of-frame wait follows in the same frame
    EXPECT_EQ(trace, (std::vector<std::string>{"p.FixedUpdate", "p.r:fixed", "p.Update", "p.LateUpdate",
                                               "p.r:endOfFrame"}));
    trace.clear();

    Time::timeScale = 0.5f;  // 0.05 s of game time takes 0.1 s of real time
    // Four ticks give 0.04 s of game time, just short of the wait; the fifth completes 0.05 s.
    for (int i = 0; i < 4; ++i) world.Tick(0.02f);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "p.r:seconds"), 0);
    world.Tick(0.02f);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "p.r:seconds"), 1);
    trace.clear();

    Time::timeScale = 0;  // real-time waits ignore the time scale
    // Game time stands still here. Two ticks are 0.04 s of real time, the third makes 0.06 s and
    // passes the 0.05 s wait.
    for (int i = 0; i < 2; ++i) world.Tick(0.02f);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "p.r:realSeconds"), 0);
    world.Tick(0.02f);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "p.r:realSeconds"), 1);
    // A routine that runs off its end is no longer counted as running.
    EXPECT_EQ(world.routines().runningCount(), 0u);
}

TEST_F(WorldTest, AwaitingARoutineResumesWhenItEnds) {
    GameObject* go = world.CreateGameObject("A");
    auto* probe = Traced<RoutineProbe>(go, "p");
    // Started before the first tick: a routine can run ahead of its behaviour's Start.
    probe->StartRoutine(probe->Parent());
    EXPECT_EQ(trace, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.parent:begin", "p.child:begin"}));
    trace.clear();
    world.Tick(0.001f);
    // The child's end and the parent's continuation share one resume, so nesting costs no extra
    // frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"p.Start", "p.Update", "p.child:end", "p.parent:after", "p.LateUpdate"}));
}

TEST_F(WorldTest, DeactivationAndDestructionEndRoutinesButDisablingDoesNot) {
    GameObject* go = world.CreateGameObject("A");
    auto* probe = go->AddComponent<RoutineProbe>();
    int ticks = 0;
    probe->StartRoutine(probe->Forever(&ticks));
    EXPECT_EQ(ticks, 1);
    world.Tick(0.01f);
    EXPECT_EQ(ticks, 2);

    // Stops Update but not the routine, which still counts to 3 on the next tick.
    probe->SetEnabled(false);
    world.Tick(0.01f);
    EXPECT_EQ(ticks, 3);

    // No tick comes between the two calls, yet the routine is gone: deactivation ends it for good,
    // and reactivation doesn't bring it back.
    go->SetActive(false);
    go->SetActive(true);
    world.Tick(0.01f);
    EXPECT_EQ(ticks, 3);

    // Starting adds one to the count at once. Destroy is deferred, so the tick after it adds
    // another, and the total is read only then.
    probe->StartRoutine(probe->Forever(&ticks));
    world.Destroy(go);
    world.Tick(0.01f);  // runs once more this frame, then the object goes
    const int afterDestroy = ticks;
    world.Tick(0.01f);
    EXPECT_EQ(ticks, afterDestroy);
    EXPECT_EQ(world.routines().runningCount(), 0u);
}

TEST_F(WorldTest, StartingARoutineOnAnInactiveObjectIsRefused) {
    GameObject* go = world.CreateGameObject("A");
    auto* probe = go->AddComponent<RoutineProbe>();
    go->SetActive(false);
    LogCapture log;
    int ticks = 0;
    // Calling Forever only creates the routine; its body runs once StartRoutine accepts it. A
    // refusal returns an empty handle and leaves ticks at 0.
    EXPECT_FALSE(probe->StartRoutine(probe->Forever(&ticks)));
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(log.Contains("Routine couldn't be started because the game object 'A' is inactive"));
}

TEST_F(WorldTest, StopRoutineAndStopAll) {
    GameObject* go = world.CreateGameObject("A");
    auto* probe = go->AddComponent<RoutineProbe>();
    int a = 0, b = 0;
    RoutineHandle first = probe->StartRoutine(probe->Forever(&a));
    probe->StartRoutine(probe->Forever(&b));
    // Ends only the routine behind this handle: `a` stays at its first count while `b`, on the
    // same behaviour, goes on to 2.
    probe->StopRoutine(first);
    EXPECT_FALSE(probe->IsRoutineRunning(first));
    world.Tick(0.01f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    probe->StopAllRoutines();
    world.Tick(0.01f);
    EXPECT_EQ(b, 2);
}

TEST_F(WorldTest, StartRunsBeforeTheFirstUpdateAndOnlyWhenEnabled) {
    // Two ticks of 0.01 s never fill a 1 s step, which keeps FixedUpdate out of the expected
    // trace.
    Time::fixedDeltaTime = 1;
    GameObject* go = world.CreateGameObject("A");
    TraceBehaviour* a = Traced(go, "a");
    // Disabled before its first tick, the behaviour doesn't lose its Start; it gets it in the
    // first tick after being enabled.
    a->SetEnabled(false);
    world.Tick(0.01f);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "a.Start"), 0);
    a->SetEnabled(true);
    trace.clear();
    world.Tick(0.01f);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(WorldTest, ObjectsMadeDuringUpdateStartNextFrame) {
    struct Spawner : TraceBehaviour {
        bool spawned = false;
        void Update() override {
            // Records before spawning, which puts "a.Update" ahead of "b.Awake" in the trace.
            TraceBehaviour::Update();
            // Spawns once only, or the second frame's trace would hold another new object.
            if (spawned) return;
            spawned = true;
            TraceBehaviour::nextLabel = "b";
            world()->CreateGameObject("B")->AddComponent<TraceBehaviour>();
        }
    };
    Time::fixedDeltaTime = 1;  // keep physics steps out of the trace
    GameObject* go = world.CreateGameObject("A");
    Traced<Spawner>(go, "a");
    trace.clear();
    world.Tick(0.01f);
    // b wakes inside a's Update but gets neither Update nor LateUpdate in this frame; both follow
    // its Start in the next one.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    trace.clear();
    world.Tick(0.01f);
    EXPECT_EQ(trace, (std::vector<std::string>{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(WorldTest, ActivationFollowsTheHierarchy) {
    GameObject* parent = world.CreateGameObject("P");
    GameObject* child = world.CreateGameObject("C", &parent->transform());
    child->SetActive(false);
    Traced(child, "c");
    EXPECT_TRUE(trace.empty());  // no Awake on an inactive object

    parent->SetActive(false);
    // The child's own flag is now on, but an inactive parent still keeps it from waking.
    child->SetActive(true);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(trace.empty());

    parent->SetActive(true);
    // One activation at the top wakes the child, though the child itself isn't touched again.
    EXPECT_EQ(trace, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    trace.clear();
    parent->SetActive(false);
    EXPECT_EQ(trace, (std::vector<std::string>{"c.OnDisable"}));

    EXPECT_EQ(parent->GetComponentInChildren<TraceBehaviour>(), nullptr);
    // Passing true includes inactive objects, which the lookup otherwise skips.
    EXPECT_NE(parent->GetComponentInChildren<TraceBehaviour>(true), nullptr);
}

TEST_F(WorldTest, AParentsAwakeSeesItsChildrenActive) {
    struct LooksDown : Behaviour {
        // Stands for "Awake has not run"; 0 would be a possible count.
        size_t found = 99;
        void Awake() override { found = GetComponentsInChildren<TraceBehaviour>().size(); }
    };
    GameObject* original = world.CreateGameObject("Root");
    original->SetActive(false);
    Traced(world.CreateGameObject("Child", &original->transform()), "child");
    GameObject* parent = world.CreateGameObject("Parent");
    parent->SetActive(false);
    // Puts the looker's object below an inactive parent, so that switching it on in the next line
    // doesn't wake it yet.
    original->transform().SetParent(&parent->transform());
    original->SetActive(true);
    auto* looker = original->AddComponent<LooksDown>();
    EXPECT_EQ(looker->found, 99u);  // not awake while the parent is inactive
    parent->SetActive(true);
    // The lookup inside Awake skips inactive objects, so a count of 1 means the child already
    // counted as active when its parent's Awake ran.
    EXPECT_EQ(looker->found, 1u);
}

TEST_F(WorldTest, DeferredDestroyNullsHandlesAtTheEndOfTheFrame) {
    Time::fixedDeltaTime = 1;
    GameObject* go = world.CreateGameObject("A");
    GameObject* child = world.CreateGameObject("B", &go->transform());
    TraceBehaviour* a = Traced(go, "a");
    Traced(child, "b");
    Ref<GameObject> goRef(go);
    Ref<TraceBehaviour> aRef(a);
    Ref<GameObject> childRef(child);
    world.Tick(0.01f);
    trace.clear();

    // Only the root is named; the child goes with it.
    world.Destroy(go);
    EXPECT_TRUE(goRef);  // still there for the rest of the frame
    world.Tick(0.01f);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(aRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(aRef.get(), nullptr);
    // A handle to a destroyed object reads as null but still reports that it was assigned, which
    // sets it apart from one that was never filled.
    EXPECT_TRUE(aRef.IsAssigned());
    // Both objects get the whole frame first. Then the parent is disabled and destroyed completely
    // before its child is.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable",
                                               "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(WorldTest, DestroyWithDelayWaitsForGameTime) {
    GameObject* go = world.CreateGameObject("A");
    Ref<GameObject> ref(go);
    world.Destroy(go, 0.1f);
    // Set after Destroy, yet it stretches the delay, because the delay is measured in game time as
    // it passes.
    Time::timeScale = 0.5f;
    for (int i = 0; i < 9; ++i) world.Tick(0.02f);  // 0.09 s game time
    EXPECT_TRUE(ref);
    // Two ticks reach 0.11 s. Stopping at exactly 0.1 s would leave the result to float rounding.
    for (int i = 0; i < 2; ++i) world.Tick(0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(WorldTest, DestroyingAComponentKeepsTheObject) {
    GameObject* go = world.CreateGameObject("A");
    TraceBehaviour* a = Traced(go, "a");
    Ref<TraceBehaviour> ref(a);
    world.DestroyImmediate(a);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<TraceBehaviour>(), nullptr);
    LogCapture log;
    // Refused with an error, since an object can't be without its Transform.
    world.DestroyImmediate(&go->transform());
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"Can't destroy the Transform of 'A'; destroy the object instead"}));
}

TEST_F(WorldTest, InstantiateCopiesTheTreeAndRemapsInternalReferences) {
    GameObject* outside = world.CreateGameObject("Outside");
    GameObject* original = world.CreateGameObject("Root");
    original->SetActive(false);  // a template: no callbacks until copied
    GameObject* child = world.CreateGameObject("Child", &original->transform());
    child->layer = 3;
    child->transform().localPosition = {1, 2, 3};
    auto* childTrace = child->AddComponent<TraceBehaviour>();
    childTrace->label = "child";
    auto* linker = original->AddComponent<Linker>();
    linker->speed = 4;
    linker->self = original;
    linker->child = &child->transform();
    linker->childTrace = childTrace;
    linker->outside = outside;
    // One reference inside the tree and one outside it, to check that a list is remapped element
    // by element.
    linker->many = {&child->transform(), &outside->transform()};
    // Switched on and off so that the original has already been awake. The copy must still get an
    // Awake of its own below, so that state may not be copied with the fields.
    original->SetActive(true);
    original->SetActive(false);
    trace.clear();

    // The copy takes over the original's inactive state, so nothing wakes until SetActive.
    GameObject* copy = world.Instantiate(*original);
    EXPECT_TRUE(trace.empty());  // inactive copy
    copy->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));

    auto* copiedLinker = copy->GetComponent<Linker>();
    ASSERT_NE(copiedLinker, nullptr);
    Transform* copiedChild = copy->transform().Find("Child");
    ASSERT_NE(copiedChild, nullptr);
    EXPECT_NE(copiedChild, &child->transform());
    EXPECT_EQ(copiedChild->gameObject().layer, 3);
    EXPECT_EQ(copiedChild->localPosition, (Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(copiedLinker->speed, 4);
    // References to the original, its child or their components now point at the counterparts in
    // the copy; those to `outside` stay as they were.
    EXPECT_EQ(copiedLinker->self.get(), copy);
    EXPECT_EQ(copiedLinker->child.get(), copiedChild);
    EXPECT_EQ(copiedLinker->childTrace.get(), copiedChild->gameObject().GetComponent<TraceBehaviour>());
    EXPECT_EQ(copiedLinker->outside.get(), outside);
    ASSERT_EQ(copiedLinker->many.size(), 2u);
    EXPECT_EQ(copiedLinker->many[0].get(), copiedChild);
    EXPECT_EQ(copiedLinker->many[1].get(), &outside->transform());
    EXPECT_NE(copy->GetInstanceID(), original->GetInstanceID());
    // The original is untouched.
    EXPECT_EQ(linker->self.get(), original);
}

TEST_F(WorldTest, InstantiatedActiveObjectsAwakeDuringTheCall) {
    GameObject* original = world.CreateGameObject("Root");
    Traced(original, "root");
    Traced(world.CreateGameObject("Child", &original->transform()), "child");
    trace.clear();
    GameObject* parent = world.CreateGameObject("Parent");
    GameObject* copy = world.Instantiate(*original, Vector3{5, 0, 0}, Quaternion::identity(), &parent->transform());
    // nextLabel still holds "child" here, so "root.Awake" appears only if the copied fields are in
    // place before Awake runs. Parents wake before their children, and no tick is needed.
    EXPECT_EQ(trace, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    EXPECT_EQ(copy->transform().position(), (Vector3{5, 0, 0}));
}

TEST_F(WorldTest, FindByTypeSkipsInactiveUnlessAsked) {
    GameObject* a = world.CreateGameObject("A");
    GameObject* b = world.CreateGameObject("B");
    Traced(a, "a");
    Traced(b, "b");
    a->SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<TraceBehaviour>()->label, "b");
    EXPECT_EQ(world.FindObjectsOfType<TraceBehaviour>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<TraceBehaviour>(true).size(), 2u);
    EXPECT_EQ(world.Find("B"), b);
    // Lookup by name skips inactive objects too.
    EXPECT_EQ(world.Find("A"), nullptr);
}

TEST_F(WorldTest, LookupsWorkForInterfaces) {
    // Not a Behaviour and unknown to the engine, so a lookup can find it only through the
    // component's actual type.
    struct Listener {
        virtual ~Listener() = default;
        virtual int Value() const = 0;
    };
    struct Impl : Behaviour, Listener {
        int Value() const override { return 7; }
    };
    GameObject* root = world.CreateGameObject("Root");
    GameObject* child = world.CreateGameObject("Child", &root->transform());
    Impl* impl = child->AddComponent<Impl>();
    EXPECT_EQ(root->GetComponentInChildren<Listener>()->Value(), 7);
    // The search starts at the object itself, which is where Impl sits.
    EXPECT_EQ(child->GetComponentInParent<Impl>(), impl);
    Ref<Listener> ref(impl);
    EXPECT_TRUE(ref);
    // Destroys the object and not the component directly; the handle typed by the interface has to
    // notice all the same.
    world.DestroyImmediate(child);
    EXPECT_FALSE(ref);
}

TEST_F(WorldTest, HandleOfAReusedSlotStaysNone) {
    Ref<GameObject> old(world.CreateGameObject("Old"));
    world.DestroyImmediate(old.IsAssigned() ? world.Find("Old") : nullptr);
    GameObject* fresh = world.CreateGameObject("New");  // likely reuses the slot
    EXPECT_FALSE(old);
    // If the slot is reused, a handle that held only a slot number would now lead to the new
    // object. The test passes whether or not reuse happens.
    EXPECT_NE(old.get(), fresh);
}

}  // namespace
