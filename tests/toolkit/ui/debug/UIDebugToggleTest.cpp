/*
 * Drives a password-locked debug panel through pointer clicks, a hand-set clock and direct calls,
 * and checks its lock flag, its visibility, the opener's alpha and which panels are active. The
 * fixture builds the hierarchy under an inactive root, so a test can still change the component's
 * fields before Wake activates it. Application state and the unscaled time are global: the fixture
 * resets the first around each test, and TapAt sets the second. The last test checks the digest
 * function that produces the stored password.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "toolkit/ui/debug/Sha256.h"
#include "toolkit/ui/debug/UIDebugToggle.h"

namespace {

using toolkit::UIDebugToggle;

class UIDebugToggleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetForTests();
        root = world.CreateGameObject("Debug");
        // Switched off before the component is added, so the references and the password below are
        // in place by the time Wake activates the object.
        root->SetActive(false);
        lock = root->AddComponent<UIDebugToggle>();
        auto* opener = world.CreateGameObject("Opener", &root->transform());
        lock->debugToggle.Reset(opener->AddComponent<engine::CanvasGroup>());
        button = opener->AddComponent<engine::Button>();
        lock->nonLockedPanel.Reset(world.CreateGameObject("Panel", &root->transform()));
        lock->lockedPanel.Reset(world.CreateGameObject("Actions", &root->transform()));
        lock->passwordPanel.Reset(world.CreateGameObject("Password", &root->transform()));
        auto* entry = world.CreateGameObject("Entry", &lock->passwordPanel->transform());
        lock->passInput.Reset(entry->AddComponent<engine::InputField>());
        lock->passSumbitButton.Reset(world.CreateGameObject("Submit", &root->transform())->AddComponent<engine::Button>());
        lock->password = toolkit::Sha256::HexDigest("open sesame");
    }
    void TearDown() override { engine::Application::ResetForTests(); }
    void Wake() { root->SetActive(true); }
    void TapAt(float time) {
        // The clock is set before the click because the toggle judges taps by the time between
        // them.
        engine::Time::unscaledTime = time;
        button->OnPointerClick(engine::PointerEventData{});
    }
    // Which of the three panels show: open, actions, password.
    std::vector<bool> Panels() const {
        return {lock->nonLockedPanel->activeSelf(), lock->lockedPanel->activeSelf(), lock->passwordPanel->activeSelf()};
    }

    engine::World world;
    engine::GameObject* root = nullptr;
    UIDebugToggle* lock = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(UIDebugToggleTest, ItStartsClosedLockedAndInvisibleOutsideDevelopment) {
    Wake();
    EXPECT_TRUE(lock->passwordLocked);
    EXPECT_FALSE(lock->isVisible);
    EXPECT_EQ(Panels(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(lock->debugToggle->alpha, 0.0f);
}

TEST_F(UIDebugToggleTest, QuickTapsOpenThePasswordPanelAndALateTapStartsTheCountAgain) {
    Wake();
    // Four taps in a row open the panel. 10.0, 10.2 and 10.4 reach three; 10.7 comes 0.3 s later
    // and counts as one, so 10.9, 11.1 and 11.3 make two, three and four.
    const struct {
        float time;
        bool open;
    } taps[] = {
        {10.0f, false}, {10.2f, false}, {10.4f, false},
        {10.7f, false},  // more than 0.25 s after the last: counts as the first again
        {10.9f, false}, {11.1f, false}, {11.3f, true},
    };
    for (const auto& tap : taps) {
        TapAt(tap.time);
        EXPECT_EQ(lock->isVisible, tap.open) << tap.time;
    }
    // Tapping opens the panel but not the lock, so the password panel shows in place of the
    // actions.
    EXPECT_EQ(Panels(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(lock->debugToggle->alpha, 1.0f);
    TapAt(20.0f);  // open: one tap closes it
    EXPECT_FALSE(lock->isVisible);
}

TEST_F(UIDebugToggleTest, OnlyTheRightPasswordOpensTheLockForGood) {
    Wake();
    lock->SetEnabled(true);
    // Empty text, a prefix, another case and a trailing space: the input is neither trimmed nor
    // case-folded before it is compared.
    for (const char* wrong : {"", "open", "Open sesame", "open sesame "}) {
        lock->passInput->text = wrong;
        lock->passSumbitButton->OnPointerClick(engine::PointerEventData{});
        EXPECT_TRUE(lock->passwordLocked) << wrong;
        EXPECT_EQ(Panels(), (std::vector<bool>{true, false, true})) << wrong;
    }
    lock->passInput->text = "open sesame";
    lock->passSumbitButton->OnPointerClick(engine::PointerEventData{});
    EXPECT_FALSE(lock->passwordLocked);
    EXPECT_EQ(Panels(), (std::vector<bool>{true, true, false}));

    // Unlocked, one tap opens and closes it and the opener stays in sight.
    TapAt(30.0f);
    // The panel was open, so the tap at 30 s closes it. The single tap at 40 s then opens it,
    // where four quick ones were needed while locked.
    EXPECT_FALSE(lock->isVisible);
    EXPECT_EQ(lock->debugToggle->alpha, 1.0f);
    TapAt(40.0f);
    EXPECT_TRUE(lock->isVisible);
}

TEST_F(UIDebugToggleTest, WithoutAConfiguredPasswordNothingUnlocks) {
    lock->password.clear();
    Wake();
    lock->passInput->text = "";
    lock->SubmitPassword();
    EXPECT_TRUE(lock->passwordLocked);
}

TEST_F(UIDebugToggleTest, DevelopmentBuildsAreOpenUnlessLockedInTheEditor) {
    engine::Application::SetDevelopmentBuild(true);
    Wake();
    EXPECT_FALSE(lock->passwordLocked);
    EXPECT_EQ(lock->debugToggle->alpha, 1.0f);  // closed but visible
    lock->forceUnlockHideToggle = true;
    // Closing again applies the flag just set: the opener, visible until now even when closed,
    // drops to alpha 0.
    lock->SetEnabled(false);
    EXPECT_EQ(lock->debugToggle->alpha, 0.0f);

    engine::World other;
    auto* inEditor = other.CreateGameObject("Debug2");
    inEditor->SetActive(false);
    auto* strict = inEditor->AddComponent<UIDebugToggle>();
    // The development flag is still on from above, so this setting alone keeps the second toggle
    // locked.
    strict->lockInEditor = true;
    inEditor->SetActive(true);
    EXPECT_TRUE(strict->passwordLocked);
}

TEST_F(UIDebugToggleTest, ALongPressOpensThePanel) {
    auto* hold = world.CreateGameObject("Hold", &root->transform())->AddComponent<toolkit::UIHoldButton>();
    lock->holdUnlockButton.Reset(hold);
    Wake();
    // Raises the event directly, so no press has to be timed.
    hold->onHold.Invoke();
    EXPECT_TRUE(lock->isVisible);
}

// The third input has 56 bytes: with the 0x80 byte and the 8-byte length that makes 65, one more
// than a 64-byte block holds, so the padding spills into a second block.
TEST(Sha256Test, MatchesTheStandardDigests) {
    EXPECT_EQ(toolkit::Sha256::HexDigest(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(toolkit::Sha256::HexDigest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Two blocks of padding.
    EXPECT_EQ(toolkit::Sha256::HexDigest("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

}  // namespace
