/*
 * Loads the shipped assets through the shared database and expects validation to return no errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"

namespace {

TEST(AssetsValidTest, EveryShippedAssetLoadsWithoutError) {
    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    db.SetRoot(GOBBLER_ASSETS_DIR);
    db.Clear();
    const std::vector<std::string> errors = db.ValidateAll();
    // The message is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.size() << " errors, first: " << errors.front();
    db.Clear();
}

}  // namespace
