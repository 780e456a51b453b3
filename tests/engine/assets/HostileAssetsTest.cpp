// Asset files that once aborted, exhausted memory or overflowed the stack, and references that
// lead out of the assets folder: each gives its error lines, and loading goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "tests/engine/assets/TestAssets.h"
#include "tests/engine/platform/PlatformTestSupport.h"

using namespace engine;
using enginetest::SampleDef;

namespace {

class HostileAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root);
        db.SetRoot(root.string());
    }
    void TearDown() override { db.SetRoot(GOBBLER_ASSETS_DIR); }

    static void WriteFile(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void Write(const std::string& path, const std::string& text) { WriteFile(root / path, text); }
    // The start of each error line: the folder's name, as the database shows it.
    std::string In(const std::string& path) const { return root.filename().string() + "/" + path; }

    platform_test::TempDir temp;
    const std::filesystem::path root = temp.path() / "assets";
    AssetDatabase& db = AssetDatabase::Get();
    LogCapture log;
};

struct FileCase {
    const char* name;
    std::string path;  // under the assets folder, no extension
    std::string text;
    bool loads;
    std::vector<std::string> errors;  // after the file's own display name and ": "
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class BadJsonValues : public HostileAssetsTest, public ::testing::WithParamInterface<FileCase> {};

// nlohmann's exceptions other than parse errors escaped the loader and aborted the process.
TEST_P(BadJsonValues, AreReportedWithTheirPlaceInsteadOfAborting) {
    const FileCase& c = GetParam();
    Write("prefabs/Base.json", R"({"components": [{"type": "Spinner2", "speed": 1}], "children": [{"name": "Arm"}]})");
    Write(c.path + ".json", c.text);
    EXPECT_EQ(db.Load(c.path) != nullptr, c.loads);
    std::vector<std::string> expected;
    for (const std::string& error : c.errors) expected.push_back(In(c.path + ".json") + ": " + error);
    EXPECT_EQ(db.errors(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadJsonValues,
    ::testing::Values(
        FileCase{"NumberBeyondDouble", "defs/Huge", R"({"type": "SampleDef", "speed": 1e400})", false,
                 {"speed: expected a number within range, got 1e400"}},
        FileCase{"NegativeNumberBeyondDouble", "defs/Deep", R"({"type": "SampleDef", "slots": [{}, {"weight": -1e999}]})",
                 false, {"slots[1].weight: expected a number within range, got -1e999"}},
        FileCase{"IntegerBeyondDouble", "prefabs/Wide",
                 R"({"transform": {"scale": [1, 1, 1)" + std::string(400, '0') + "]}}", false,
                 {"transform.scale[2]: expected a number within range, got 1" + std::string(400, '0')}},
        FileCase{"NumberAsObjectName", "prefabs/Named", R"({"name": 5})", true, {"name: expected a string"}},
        FileCase{"NumberAsChildName", "prefabs/Child", R"({"children": [{"name": [1]}]})", true,
                 {"children[0].name: expected a string"}},
        FileCase{"NumberAsAssetName", "defs/Named", R"({"type": "SampleDef", "name": 5})", true, {"name: expected a string"}},
        FileCase{"NumberAsType", "defs/Typed", R"({"type": 5})", false, {"type: expected a string"}},
        FileCase{"NumberAsSceneName", "scenes/Named", R"({"type": "Scene", "name": 5, "objects": [{"name": "A"}]})",
                 false, {"name: expected a string"}},
        FileCase{"NumbersAsTypeAndNameInAVariant", "prefabs/Variant",
                 R"({"base": "@prefabs/Base", "components": [{"type": 5}], "children": [{"name": 7}]})", true,
                 {"components[1]: expected a component {\"type\": ...}", "children[1].name: expected a string"}}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

// Each level of children copied its whole subtree: 10 000 levels took 18 GB.
TEST_F(HostileAssetsTest, DeepNestingIsRefusedAtOnce) {
    std::string deep;
    for (int i = 0; i < 10000; ++i) deep += R"({"children": [)";
    for (int i = 0; i < 10000; ++i) deep += "]}";
    Write("prefabs/Deep.json", deep);
    EXPECT_EQ(db.Load("prefabs/Deep"), nullptr);
    ASSERT_EQ(db.errors().size(), 1u);
    std::string path;  // where the 129th level would begin
    for (int i = 0; i < 64; ++i) path += (i ? ".children[0]" : "children[0]");
    EXPECT_EQ(db.errors()[0], In("prefabs/Deep.json") + ": " + path + ": expected at most 128 levels of nesting");
}

// Nested prefabs of ten levels each add up past the depth one file can hold.
TEST_F(HostileAssetsTest, ObjectsNestedTooDeepThroughPrefabsStopAtTheLimit) {
    for (int p = 0; p < 10; ++p) {
        std::string tree = p < 9 ? R"({"base": "@prefabs/P)" + std::to_string(p + 1) + R"("})" : R"({"name": "Leaf"})";
        for (int level = 0; level < 10; ++level) tree = R"({"name": "L", "children": [)" + tree + "]}";
        Write("prefabs/P" + std::to_string(p) + ".json", tree);
    }
    GameObject* root = db.LoadPrefab("prefabs/P0");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(db.errors().size(), 1u);
    EXPECT_EQ(db.errors()[0].rfind(In("prefabs/P0.json") + ": children[0]", 0), 0u) << db.errors()[0];
    EXPECT_TRUE(db.errors()[0].ends_with(".children: expected at most 64 levels of objects")) << db.errors()[0];
    int depth = 1;
    for (Transform* t = &root->transform(); t->childCount() > 0; t = t->GetChild(0)) ++depth;
    EXPECT_EQ(depth, 64);
}

// Each base in a chain took a level of recursion: 20 000 of them overflowed the stack.
TEST_F(HostileAssetsTest, ALongChainOfBasesIsRefusedWithoutDeepRecursion) {
    for (int i = 0; i < 40; ++i) Write("prefabs/B" + std::to_string(i) + ".json", R"({"base": "@prefabs/B)" + std::to_string(i + 1) + R"("})");
    Write("prefabs/B40.json", R"({"name": "End"})");
    EXPECT_EQ(db.Load("prefabs/B0"), nullptr);
    ASSERT_FALSE(db.errors().empty());
    EXPECT_EQ(db.errors()[0], In("prefabs/B0.json") + ": bases nested more than 16 deep, at \"@prefabs/B17\"");
    // A short chain is fine.
    db.ClearErrors();
    EXPECT_NE(db.Load("prefabs/B30"), nullptr);
    EXPECT_TRUE(db.errors().empty()) << db.errors().front();
}

// Ten children of a prefab of ten children of ... asks for ten million objects from a few bytes.
TEST_F(HostileAssetsTest, BasesUsedManyTimesOverCannotMultiplyWithoutEnd) {
    for (int p = 0; p < 7; ++p) {
        std::string children;
        for (int c = 0; c < 10; ++c) {
            children += (c ? ", " : "") + std::string(R"({"name": "C)") + std::to_string(c) + "\"" +
                        (p < 6 ? R"(, "base": "@prefabs/W)" + std::to_string(p + 1) + "\"" : "") + "}";
        }
        Write("prefabs/W" + std::to_string(p) + ".json", R"({"children": [)" + children + "]}");
    }
    EXPECT_NE(db.Load("prefabs/W4"), nullptr);  // 1 111 objects
    EXPECT_TRUE(db.errors().empty()) << db.errors().front();
    EXPECT_EQ(db.Load("prefabs/W0"), nullptr);
    EXPECT_EQ(db.errors(), std::vector<std::string>{In("prefabs/W0.json") +
                                                    ": more than 10000 objects once its bases are merged in"});
}

// "@../../somewhere" read files outside the assets folder, and the validator found nothing wrong.
TEST_F(HostileAssetsTest, ReferencesOutsideTheFolderAreRefused) {
    WriteFile(temp.path() / "outside/Def.json", R"({"type": "SampleDef"})");
    WriteFile(temp.path() / "outside/Prefab.json", R"({"name": "Outside"})");
    Write("defs/Small.json", R"({"type": "SampleDef"})");
    Write("defs/Escape.json", R"({"type": "SampleDef", "other": "@../outside/Def", "prefab": "@defs/../../outside/Prefab"})");
    Write("prefabs/Escape.json", R"({"base": "@../outside/Prefab"})");
    Write("defs/Inside.json", R"({"type": "SampleDef", "other": "@defs/./sub/../Small"})");
    const std::vector<std::string> errors = db.ValidateAll();
    auto reported = [&](const std::string& line) { return std::find(errors.begin(), errors.end(), line) != errors.end(); };
    EXPECT_TRUE(reported(In("../outside/Def: not a path inside the assets folder")));
    EXPECT_TRUE(reported(In("defs/Escape.json: other: cannot load \"@../outside/Def\"")));
    EXPECT_TRUE(reported(In("defs/../../outside/Prefab: not a path inside the assets folder")));
    EXPECT_TRUE(reported(In("defs/Escape.json: prefab: cannot load \"@defs/../../outside/Prefab\"")));
    EXPECT_TRUE(reported(In("prefabs/Escape.json: base \"@../outside/Prefab\" is not a path inside the assets folder")));
    // A path that wanders but stays inside is the same asset.
    EXPECT_EQ(db.Load<SampleDef>("defs/Inside")->other.get(), db.Load<SampleDef>("defs/Small"));
    for (const std::string& error : errors) EXPECT_EQ(error.find("Inside"), std::string::npos) << error;
    EXPECT_EQ(db.Load("/etc/passwd"), nullptr);
    EXPECT_EQ(db.errors().back(), In("/etc/passwd: not a path inside the assets folder"));
}

// The default font and the shader of a bare renderer are named only in code: a folder without them
// was "all valid", and the game then ran without text.
TEST_F(HostileAssetsTest, TheValidatorChecksWhatTheCodeLoads) {
    Write("fonts/DejaVuSans.json", R"({"type": "SampleDef"})");
    const std::vector<std::string> errors = db.ValidateAll();
    EXPECT_NE(std::find(errors.begin(), errors.end(), In("fonts/DejaVuSans: expected a Font (the code loads it)")), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), In("shaders/Lit: no such asset")), errors.end());
}

}  // namespace
