/*
 * Checks a wrapper that writes one string to several text components. By default it collects the
 * active texts on its object and below, once, and keeps that list; with autoFind off it uses the
 * listed texts only. A string set while the object is inactive is kept and written when the object
 * is switched on.
 */
#include "toolkit/ui/TextWrapper.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

using toolkit::TextWrapper;

TEST(TextWrapperTest, WritesEveryActiveTextOnItsObjectAndBelow) {
    engine::World world;
    engine::GameObject* label = world.CreateGameObject("Label");
    auto* plain = label->AddComponent<engine::Text>();
    // A different text type on a child object: one search has to cover both types and both levels.
    auto* shadow = world.CreateGameObject("Shadow", &label->transform())->AddComponent<engine::RichText>();
    engine::GameObject* hidden = world.CreateGameObject("Hidden", &label->transform());
    hidden->SetActive(false);
    auto* hiddenText = hidden->AddComponent<engine::Text>();
    auto* wrapper = label->AddComponent<TextWrapper>();

    wrapper->SetText("BEST 42");
    EXPECT_EQ(wrapper->text(), "BEST 42");
    EXPECT_EQ(plain->text, "BEST 42");
    EXPECT_EQ(shadow->text, "BEST 42");
    EXPECT_EQ(hiddenText->text, "") << "inactive texts are not collected";
    EXPECT_TRUE(wrapper->autoFindDone);

    // The search runs once: a text added later is not written.
    auto* late = world.CreateGameObject("Late", &label->transform())->AddComponent<engine::Text>();
    wrapper->SetText("BEST 43");
    EXPECT_EQ(late->text, "");
}

TEST(TextWrapperTest, AWrapperSetWhileInactiveWritesItsTextWhenItShows) {
    // How a pooled popup is dressed: its value is set before its object is switched on.
    engine::World world;
    engine::GameObject* popup = world.CreateGameObject("Popup");
    popup->SetActive(false);
    auto* label = popup->AddComponent<engine::Text>();
    auto* wrapper = popup->AddComponent<TextWrapper>();
    wrapper->SetText("+12");
    EXPECT_FALSE(wrapper->autoFindDone) << "nothing active to find yet";

    // Activation runs the search that found nothing before and writes the stored string, with no
    // further SetText.
    popup->SetActive(true);
    EXPECT_EQ(label->text, "+12");
    wrapper->SetText("+13");
    EXPECT_EQ(label->text, "+13");
}

TEST(TextWrapperTest, WithoutAutoFindItWritesTheListedTextsOnly) {
    engine::World world;
    engine::GameObject* go = world.CreateGameObject("Label");
    // Kept inactive so that autoFind and the list are in place before the wrapper awakes;
    // otherwise it could already have searched.
    go->SetActive(false);
    auto* own = go->AddComponent<engine::Text>();
    // Lies outside the wrapper's object tree, so only the list can lead to it.
    auto* listed = world.CreateGameObject("Elsewhere")->AddComponent<engine::Text>();
    auto* wrapper = go->AddComponent<TextWrapper>();
    wrapper->autoFind = false;
    wrapper->uiTexts.emplace_back(listed);
    go->SetActive(true);

    wrapper->SetText("x");
    EXPECT_EQ(listed->text, "x");
    // The automatic search would have found this text, as it is on the wrapper's own object.
    EXPECT_EQ(own->text, "");
}

}  // namespace
