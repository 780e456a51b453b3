/*
 * Pins down what an Event does when its listeners change during an Invoke or lose the object they
 * are bound to, and how log captures nest. Listeners run in the order they were added, and changes
 * made by a running listener are respected within the same pass.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;

TEST(EventTest, ListenersRunInOrderAndLateAdditionsWaitForTheNextInvoke) {
    Event<int> event;
    std::vector<std::string> calls;
    event.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // Every Invoke adds one more of these. The one added during Invoke(2) waits in turn, so
        // "late 2" appears once.
        event.AddListener([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    event.AddListener([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "second 2", "late 2"}));
}

TEST(EventTest, ClearingDuringInvokeStopsTheRestAndRemoveListenerWorks) {
    Event<> event;
    int a = 0, b = 0;
    event.AddListener([&] {
        ++a;
        // Clears the list while it is being walked: b is skipped in this very pass, and the second
        // Invoke finds nobody left.
        event.RemoveAllListeners();
    });
    event.AddListener([&] { ++b; });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);

    auto id = event.AddListener([&] { ++b; });
    event.RemoveListener(id);
    event.Invoke();
    EXPECT_EQ(b, 0);
}

TEST(EventTest, ListenersBoundToADestroyedObjectAreSkipped) {
    World world;
    GameObject* owner = world.CreateGameObject("Owner");
    Event<> event;
    int calls = 0;
    event.AddListener(owner, [&] { ++calls; });
    event.Invoke();
    world.DestroyImmediate(owner);
    event.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(LogTest, CapturesRecordLevelsTextsAndNest) {
    LogCapture outer;
    Log::Info("one");
    {
        LogCapture inner;
        Log::Warning("two");
        EXPECT_EQ(inner.Texts(), (std::vector<std::string>{"two"}));
    }
    Log::Error("three");
    // The outer capture also receives what was logged while the inner one was active.
    EXPECT_EQ(outer.Texts(), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(outer.Texts(LogLevel::Warning), (std::vector<std::string>{"two"}));
    EXPECT_TRUE(outer.Contains("three"));
    // Contains matches a whole text, not a part of one.
    EXPECT_FALSE(outer.Contains("thre"));
}
