/*
 * Loads a scene from JSON files and checks that the pool manager and a spawner named in it work
 * together without further setup code. The fixture writes a prefab and a scene into a temporary
 * folder and points the shared asset database at it. Loading the scene then fills the pool, and
 * the spawner takes one clone from it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "toolkit/pooling/PoolsManager.h"
#include "toolkit/pooling/PrefabSpawner.h"

using namespace engine;
using toolkit::PoolsManager;
using toolkit::PrefabSpawner;

namespace {

// The pool manager and the spawners are set up from scene data.
class PoolingSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The database is a single shared instance, so its old root is remembered here and put
        // back in TearDown for the tests that follow.
        previousRoot = db.root();
        // The process id in the name keeps test runs at the same time from writing into each
        // other's folder.
        root = std::filesystem::temp_directory_path() / ("gobbler-pooling-" + std::to_string(::getpid()));
        Write("prefabs/Leaf.json", R"({"name": "Leaf", "components": [{"type": "PooledObject"}]})");
        Write("scenes/Pools.json", R"({"type": "Scene", "objects": [
            {"name": "Pools", "components": [{"type": "PoolsManager", "poolsContainer": "#Pools/Free",
                "preloadPrefabs": [{"prefab": "@prefabs/Leaf", "preloadCount": 2}]}],
             "children": [{"name": "Free"}]},
            {"name": "Spot", "components": [{"type": "PrefabSpawner", "prefab": "@prefabs/Leaf"}]}
        ]})");
        db.SetRoot(root.string());
    }
    void TearDown() override {
        db.SetRoot(previousRoot);
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }

    AssetDatabase& db = AssetDatabase::Get();
    std::string previousRoot;
    std::filesystem::path root;
};

TEST_F(PoolingSceneTest, TheSceneFilePreloadsAndSpawns) {
    World world;
    db.LoadScene("scenes/Pools", world);
    // The message is built only when the check fails, so front() is not called on an empty list.
    ASSERT_TRUE(db.errors().empty()) << db.errors().front();

    PoolsManager* manager = PoolsManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->pools.size(), 1u);
    const PoolsManager::Pool& pool = manager->pools.begin()->second;
    // Two clones are preloaded and the spawner takes Leaf_0. The total stays 2, since it includes
    // clones in use, and Leaf_1 is the one left free.
    EXPECT_EQ(pool.totalObjectsCount, 2);
    ASSERT_EQ(pool.freeObjects.size(), 1u);
    EXPECT_EQ(pool.freeObjects.front()->gameObject().name, "Leaf_1");
    EXPECT_EQ(pool.freeObjects.front()->transform().parent(), manager->poolsContainer.get());

    auto* spawner = world.Find("Spot")->GetComponent<PrefabSpawner>();
    ASSERT_TRUE(spawner->instance);
    EXPECT_EQ(spawner->instance->gameObject().name, "Leaf_0");
}

}  // namespace
