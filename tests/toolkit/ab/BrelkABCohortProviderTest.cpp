/*
 * Checks that the provider keeps to the backend's data: the cohort list is read from the desktop
 * backend's fields, and a cohort set through the provider shows up there and reads back the same.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "toolkit/ab/BrelkABCohortProvider.h"
#include "toolkit/brelk/Brelk.h"
#include "toolkit/brelk/DesktopBrelk.h"

namespace {

TEST(BrelkABCohortProviderTest, ForwardsTheCohortOperationsToThePublisherServices) {
    // The cast relies on a null backend selecting the desktop one; its fields are then set
    // directly, before the provider is asked.
    auto& desktop = static_cast<toolkit::DesktopBrelk&>(toolkit::Brelk::SetBackend(nullptr));
    desktop.abTests = {"TreeEnding", "NewEnviro"};
    engine::World world;
    auto* provider = world.CreateGameObject("AB")->AddComponent<toolkit::BrelkABCohortProvider>();

    EXPECT_EQ(provider->GetAvailableCohorts(), (std::vector<std::string>{"TreeEnding", "NewEnviro"}));
    provider->SetPlayerCohort("NewEnviro");
    EXPECT_EQ(desktop.playerCohort, "NewEnviro");
    EXPECT_EQ(provider->GetPlayerCohort(), "NewEnviro");
    toolkit::Brelk::SetBackend(nullptr);
}

}  // namespace
