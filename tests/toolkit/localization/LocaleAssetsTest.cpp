/*
 * Checks locale files as the AssetDatabase loads them, both the shipped set and deliberately
 * broken ones. The database is a single shared instance, so tests choose its root through UseRoot
 * and TearDown puts the earlier root back. A test that needs its own files calls WriteScratch,
 * which writes JSON into a temporary directory and makes that the root. Assets are then loaded by
 * their path without the ".json" ending.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "toolkit/localization/LocaleDef.h"
#include "toolkit/localization/LocalesList.h"

namespace {

using engine::AssetDatabase;
using engine::SystemLanguage;
using toolkit::LocaleDef;

// Loads from a root of the test's choosing and puts the database back as it was.
class LocaleAssetsTest : public ::testing::Test {
protected:
    void SetUp() override { previousRoot = AssetDatabase::Get().root(); }
    void TearDown() override {
        AssetDatabase::Get().Clear();
        AssetDatabase::Get().SetRoot(previousRoot);
        // The path is empty unless WriteScratch ran, so a test on the shipped assets deletes
        // nothing.
        if (!scratch.empty()) std::filesystem::remove_all(scratch);
    }
    void UseRoot(const std::string& root) {
        AssetDatabase::Get().Clear();
        AssetDatabase::Get().SetRoot(root);
    }
    void WriteScratch(const std::string& name, const std::string& json) {
        // Only the first file creates the directory and switches the root; later files join it
        // without clearing what is already loaded.
        if (scratch.empty()) {
            // The process id keeps test processes that run at the same time out of each other's
            // directory.
            scratch = std::filesystem::temp_directory_path() / ("gobbler-locales-" + std::to_string(::getpid()));
            std::filesystem::create_directories(scratch);
            UseRoot(scratch.string());
        }
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a Load reads it.
        std::ofstream(scratch / (name + ".json")) << json;
    }

    std::string previousRoot;
    std::filesystem::path scratch;
};

TEST_F(LocaleAssetsTest, TheShippedLocalesStartWithEnglishAndTranslateEveryKey) {
    UseRoot(GOBBLER_ASSETS_DIR);
    auto* list = AssetDatabase::Get().Load<toolkit::LocalesList>("locales/LocalesList");
    ASSERT_NE(list, nullptr);
    // The message is evaluated only when the check fails, so front() is called only when there is
    // an error to show.
    EXPECT_TRUE(AssetDatabase::Get().errors().empty()) << AssetDatabase::Get().errors().front();

    const std::vector<SystemLanguage> expected = {SystemLanguage::English, SystemLanguage::French,
                                                  SystemLanguage::German,  SystemLanguage::Spanish,
                                                  SystemLanguage::Italian, SystemLanguage::Portuguese};
    // More locales may follow, but the first six and their order are fixed. The assertion also
    // keeps the indexing below in range.
    ASSERT_GE(list->locales.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(list->locales[i]) << i;
        EXPECT_EQ(list->locales[i]->language, expected[i]) << i;
        EXPECT_FALSE(list->locales[i]->languageCode.empty()) << i;
    }
    const LocaleDef& english = *list->locales.front();
    // Without any English keys the comparison below would pass while checking nothing.
    ASSERT_GT(english.keys.Count(), 0u);
    for (const auto& locale : list->locales) {
        // Equal counts together with every English key being found mean that a locale has no extra
        // keys either.
        EXPECT_EQ(locale->keys.Count(), english.keys.Count()) << locale->name;
        for (const auto& [key, text] : english.keys) {
            const std::string* translated = locale->keys.Find(key);
            EXPECT_TRUE(translated && !translated->empty()) << locale->name << " lacks " << key;
        }
    }
}

TEST_F(LocaleAssetsTest, BrokenKeyListsAreReportedWithoutStoppingTheLoad) {
    WriteScratch("Uneven", R"({"type": "LocaleDef", "language": "French", "languageCode": "FR",
                              "keys": {"keys": ["A", "B"], "values": ["a"]}})");
    WriteScratch("Twice", R"({"type": "LocaleDef", "language": "German",
                             "keys": {"keys": ["A", "A", "B"], "values": ["1", "2", "3"]}})");
    // Starts before the loads, since that is when the errors are logged.
    engine::LogCapture capture;

    const LocaleDef* uneven = AssetDatabase::Get().Load<LocaleDef>("Uneven");
    ASSERT_NE(uneven, nullptr);
    EXPECT_EQ(uneven->language, SystemLanguage::French);
    // Two keys against one value is refused as a whole, so not even "A" is kept, while the
    // language field is still read.
    EXPECT_EQ(uneven->keys.Count(), 0u);

    const LocaleDef* twice = AssetDatabase::Get().Load<LocaleDef>("Twice");
    ASSERT_NE(twice, nullptr);
    ASSERT_NE(twice->keys.Find("A"), nullptr);
    EXPECT_EQ(*twice->keys.Find("A"), "1");  // what was read before the fault stays

    const std::vector<std::string> errors = capture.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    // Only the start of this message is fixed and more text may follow; the next one is compared
    // in full.
    EXPECT_EQ(errors[0].rfind("Uneven: keys: there are 2 keys and 1 values", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1], "Twice: keys: An item with the same key has already been added.");
}

}  // namespace
