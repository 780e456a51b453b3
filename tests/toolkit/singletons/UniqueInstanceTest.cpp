/*
 * Checks how a component type keeps track of its one registered instance: the first to awake is
 * registered, a second one only warns, and a destroyed one makes room for the next. Instance() is
 * static and so outlives each test's World; a test can register its own board because the one
 * before it was destroyed with its world.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/singletons/UniqueInstance.h"

using namespace engine;

namespace toolkittest {

// Passes itself as the template argument, which gives this type an instance of its own, and counts
// its set-up calls so the tests can see that AwakeInstance ran.
class SoundBoard : public toolkit::UniqueInstance<SoundBoard> {
    GOBBLER_OBJECT(SoundBoard, toolkit::UniqueInstance<SoundBoard>)
public:
    int awakenings = 0;

protected:
    void AwakeInstance() override { ++awakenings; }
};

}  // namespace toolkittest

namespace {

using toolkittest::SoundBoard;

TEST(UniqueInstanceTest, TheFirstComponentRegistersAndIsSetUpInAwakeInstance) {
    World world;
    SoundBoard* board = world.CreateGameObject("Board")->AddComponent<SoundBoard>();
    EXPECT_EQ(SoundBoard::Instance(), board);
    EXPECT_EQ(board->awakenings, 1);
}

TEST(UniqueInstanceTest, ASecondOneWarnsAndStaysAnOrdinaryComponent) {
    World world;
    SoundBoard* first = world.CreateGameObject("First")->AddComponent<SoundBoard>();
    // Capturing starts after the first board exists, so the single entry expected below belongs to
    // the second.
    LogCapture capture;
    SoundBoard* second = world.CreateGameObject("Second")->AddComponent<SoundBoard>();

    EXPECT_EQ(SoundBoard::Instance(), first);
    EXPECT_EQ(second->awakenings, 1);
    // ASSERT stops the test here on an empty list, before entries()[0] is read.
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_EQ(capture.entries()[0].level, LogLevel::Warning);
    EXPECT_EQ(capture.entries()[0].text, "There is more than one instance of type toolkittest::SoundBoard");
    // The warning points at the newcomer, not at the registered board.
    EXPECT_EQ(capture.entries()[0].contextId, second->GetInstanceID());
}

TEST(UniqueInstanceTest, ADestroyedOneReadsAsNoneAndGivesWayToTheNext) {
    World world;
    GameObject* firstObject = world.CreateGameObject("First");
    firstObject->AddComponent<SoundBoard>();
    world.DestroyImmediate(firstObject);
    EXPECT_EQ(SoundBoard::Instance(), nullptr);

    LogCapture capture;
    SoundBoard* next = world.CreateGameObject("Next")->AddComponent<SoundBoard>();
    EXPECT_EQ(SoundBoard::Instance(), next);
    EXPECT_TRUE(capture.entries().empty());
}

TEST(UniqueInstanceTest, RegistersWhenItsObjectFirstBecomesActive) {
    World world;
    GameObject* go = world.CreateGameObject("Board");
    // On an inactive object the component does not awake when added, so registration waits for
    // SetActive(true).
    go->SetActive(false);
    SoundBoard* board = go->AddComponent<SoundBoard>();
    EXPECT_NE(SoundBoard::Instance(), board);
    go->SetActive(true);
    EXPECT_EQ(SoundBoard::Instance(), board);
}

}  // namespace
