// The engine core's hot paths: copying a prefab and running one frame of a busy world.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"

namespace {

using namespace engine;

class BenchMover : public Behaviour {
    GOBBLER_OBJECT(BenchMover, Behaviour, speed, axis)
public:
    float speed = 1;
    Vector3 axis{0, 1, 0};
    void Update() override { transform().localPosition += axis * (speed * Time::deltaTime); }
};

class BenchLink : public Behaviour {
    GOBBLER_OBJECT(BenchLink, Behaviour, target, partner)
public:
    Ref<Transform> target;
    Ref<BenchMover> partner;
};

class BenchCounter : public Behaviour {
    GOBBLER_OBJECT(BenchCounter, Behaviour, count)
public:
    int32_t count = 0;
    void Update() override { ++count; }
};

// A template of `objects` objects (a root and a two-level tree) with three components each.
GameObject* MakeTemplate(World& world, int objects) {
    // The root goes in at index 0, so node i finds its parent by index arithmetic and a template
    // of one object is just the root.
    GameObject* root = world.CreateGameObject("Root");
    root->SetActive(false);
    std::vector<GameObject*> made{root};
    for (int i = 1; i < objects; ++i) {
        // Each parent takes seven children: nodes 1 to 7 hang from the root, and nodes 8 to 49
        // from nodes 1 to 6, as (8 - 1) / 7 = 1 and (49 - 1) / 7 = 6. The parent's index stays
        // below i, so it has been made already. Past 57 objects a third level begins.
        GameObject* parent = made[static_cast<size_t>((i - 1) / 7)];
        made.push_back(world.CreateGameObject("Node" + std::to_string(i), &parent->transform()));
    }
    // A second pass, because each link points at an object that comes later in `made`.
    for (size_t i = 0; i < made.size(); ++i) {
        made[i]->AddComponent<BenchMover>();
        auto* link = made[i]->AddComponent<BenchLink>();
        // The last object wraps round to the root, (49 + 1) % 50 = 0, so every target lies inside
        // the template.
        link->target = &made[(i + 1) % made.size()]->transform();
        link->partner = made[i]->GetComponent<BenchMover>();
        made[i]->AddComponent<BenchCounter>();
    }
    return root;
}

void BM_InstantiatePrefab50(benchmark::State& state) {
    Log::SetQuiet(true);
    World world;
    GameObject* original = MakeTemplate(world, 50);
    for (auto _ : state) {
        GameObject* copy = world.Instantiate(*original);
        benchmark::DoNotOptimize(copy);
        // Destroying the copy stays out of the timing, and doing it each round keeps copies from
        // piling up in the world.
        state.PauseTiming();
        world.DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiatePrefab50)->Unit(benchmark::kMicrosecond);

void BM_FrameWith1000Behaviours(benchmark::State& state) {
    Log::SetQuiet(true);
    World world;
    for (int i = 0; i < 500; ++i) {
        GameObject* go = world.CreateGameObject("Mover");
        go->AddComponent<BenchMover>();
        go->AddComponent<BenchCounter>();
    }
    // One frame runs untimed first, so work done only on the first tick is not measured.
    world.Tick(1.0f / 60.0f);
    for (auto _ : state) world.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWith1000Behaviours)->Unit(benchmark::kMicrosecond);

}  // namespace
