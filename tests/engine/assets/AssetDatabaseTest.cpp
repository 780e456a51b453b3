/*
 * Loads fixture files through the process-wide AssetDatabase and checks the objects that come out,
 * the exact error lines, and what each reference ends up pointing at. The tests climb from single
 * definitions through prefabs with bases and nesting to scenes copied into a World, and end with a
 * validation pass over the whole folder. Two tests also drive VisitFields directly with a
 * JsonFieldReader or JsonFieldWriter, supplying their own error and reference callbacks. As the
 * database is shared, the fixture resets it around each test, and the error comparisons depend on
 * that.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/reflect/JsonFieldReader.h"
#include "engine/reflect/JsonFieldWriter.h"
#include "tests/engine/assets/TestAssets.h"

using namespace engine;
using enginetest::Flavour;
using enginetest::SampleDef;
using enginetest::Spinner2;

namespace {

class AssetDatabaseTest : public ::testing::Test {
protected:
    // The root is set again for each test because other suites point the same database at other
    // folders. Clearing it keeps errors from an earlier test out of the lists compared below.
    void SetUp() override {
        db.SetRoot(std::string(GOBBLER_FIXTURES_DIR) + "/assets");
        db.Clear();
    }
    void TearDown() override { db.Clear(); }

    AssetDatabase& db = AssetDatabase::Get();
    // Constructed with the fixture, so it is already capturing when SetUp and the test body run.
    LogCapture log;
};

TEST_F(AssetDatabaseTest, DefinitionAssetReadsEveryKindOfField) {
    auto* def = db.Load<SampleDef>("defs/Full");
    ASSERT_NE(def, nullptr);
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // reached on an empty list.
    EXPECT_TRUE(db.errors().empty()) << db.errors().front();
    EXPECT_EQ(def->name, "FullDef");
    EXPECT_EQ(def->assetPath, "defs/Full");
    EXPECT_TRUE(def->flag);
    EXPECT_EQ(def->count, -3);
    // Above the 32-bit limit of 2 147 483 647, so it survives only if the whole path from JSON to
    // field is 64 bits wide.
    EXPECT_EQ(def->big, 5000000000LL);
    EXPECT_FLOAT_EQ(def->speed, 2.5f);
    EXPECT_DOUBLE_EQ(def->precise, 0.125);
    EXPECT_EQ(def->title, "Hello");
    EXPECT_EQ(def->offset, (Vector3{1, 2, 3}));
    // Tested by its effect on a vector, since a quaternion and its negation are the same rotation
    // and comparing components could fail for a correct one.
    EXPECT_NEAR((def->turn * Vector3::forward()).x, 1, 1e-6);
    // 128 / 255 is about 0.50196; a conversion that divided by 256 would give 0.5 and fail here.
    EXPECT_FLOAT_EQ(def->tint.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(def->curve.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(def->gradient.Evaluate(1).r, 1);
    EXPECT_EQ(def->flavour, Flavour::Sour);
    EXPECT_EQ(def->shape, enginetest::Shape::Star);
    ASSERT_EQ(def->slots.size(), 2u);
    EXPECT_EQ(def->slots[0].count, 2);
    EXPECT_FLOAT_EQ(def->slots[0].weight, 0.5f);
    EXPECT_FLOAT_EQ(def->slots[1].weight, 1);  // missing members keep their defaults
    EXPECT_EQ(def->slots[1].tint, Color::green());
    EXPECT_EQ(def->tags, (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(def->prefab);
    EXPECT_EQ(def->prefab->name, "Ring");
    // Two definitions that refer to each other resolve both ways.
    ASSERT_TRUE(def->other);
    EXPECT_EQ(def->other->other.get(), def);
    // OnLoaded must run once even though defs/Small refers back to this asset while the pair is
    // being loaded.
    EXPECT_EQ(def->loadedCalls, 1);
    // The leading "@" used in references is accepted here too, and the equal pointer shows that no
    // second copy was made.
    EXPECT_EQ(db.Load<SampleDef>("@defs/Full"), def);  // cached
}

// Writes the loaded asset to JSON, reads that into a fresh SampleDef, writes it again and compares
// the two texts. A listed field that either side dropped or altered shows up without naming each
// one here.
TEST_F(AssetDatabaseTest, FieldsRoundTripThroughJson) {
    auto* def = db.Load<SampleDef>("defs/Full");
    ASSERT_NE(def, nullptr);
    JsonFieldWriter writer;
    def->VisitFields(writer);
    // Going through text gives the reader what it would get from a file, rather than the writer's
    // in-memory values.
    const nlohmann::json written = nlohmann::json::parse(writer.result().dump());
    EXPECT_EQ(written["prefab"], "Ring");  // scene objects are written by name
    EXPECT_EQ(written["other"], "@defs/Small");
    EXPECT_EQ(written["shape"], "Star");

    SampleDef copy;
    std::vector<std::string> errors;
    JsonFieldReader reader(written, "", [&](const std::string& p, const std::string& m) { errors.push_back(p + ": " + m); },
                           [&](const std::string& text, std::string&) -> Object* {
                               // "Ring" is a plain object name and not an asset path, so it is
                               // resolved by hand. Other references lose their "@" first:
                               // "@defs/Small" is loaded as "defs/Small".
                               return text == "Ring" ? def->prefab.get() : db.Load(text.substr(1));
                           });
    copy.VisitFields(reader);
    // Has to follow VisitFields: only after every field has asked for its member can the leftovers
    // be called unknown.
    reader.ReportUnknownMembers();
    EXPECT_TRUE(errors.empty()) << errors.front();
    JsonFieldWriter again;
    copy.VisitFields(again);
    EXPECT_EQ(again.result().dump(), writer.result().dump());
}

TEST_F(AssetDatabaseTest, MalformedFieldsKeepDefaultsAndNameFilePathAndExpectation) {
    auto* def = db.Load<SampleDef>("broken/Fields");
    ASSERT_NE(def, nullptr);  // bad fields never lose the whole asset
    EXPECT_EQ(def->count, 0);
    EXPECT_EQ(def->tags, std::vector<std::string>{});
    // The list is compared whole, so order matters. Problems follow the field order declared in
    // SampleDef, the missing asset's own line comes just before the line of the field that wanted
    // it, and unknown members come last.
    EXPECT_EQ(db.errors(), (std::vector<std::string>{
                               "assets/broken/Fields.json: flag: expected true or false",
                               "assets/broken/Fields.json: count: expected an integer",
                               "assets/broken/Fields.json: speed: expected a number",
                               "assets/broken/Fields.json: offset: expected [x, y, z]",
                               "assets/broken/Fields.json: tint: expected a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])",
                               "assets/broken/Fields.json: shape: expected one of Round, Square, Star",
                               "assets/broken/Fields.json: slots[0].count: expected an integer",
                               "assets/broken/Fields.json: slots[1]: expected an object",
                               "assets/broken/Fields.json: tags: expected an array",
                               "assets/defs/Missing: no such asset",
                               "assets/broken/Fields.json: other: cannot load \"@defs/Missing\"",
                               "assets/broken/Fields.json: typo: unknown field",
                           }));
    // Each problem is logged as an error as well as stored, with the same text and in the same
    // order.
    EXPECT_EQ(log.Texts(LogLevel::Error), db.errors());
}

TEST_F(AssetDatabaseTest, MalformedPrefabsReportEachProblemAndStillLoad) {
    GameObject* root = db.LoadPrefab("broken/Components");
    ASSERT_NE(root, nullptr);
    // Only the entry of unknown type, components[1], is dropped; a component with a bad field is
    // kept.
    EXPECT_EQ(root->GetComponents<Spinner2>().size(), 2u);
    // The order shows two passes. Problems with objects and component types, down to
    // children[0].layer, precede those in component fields, because fields are read once the whole
    // tree exists and a "#name" reference can find any object in it.
    EXPECT_EQ(db.errors(), (std::vector<std::string>{
                               "assets/broken/Components.json: colour: unknown field",
                               "assets/broken/Components.json: components[1].type: unknown component type \"NoSuchThing\"",
                               "assets/broken/Components.json: children[0].layer: expected a layer name or number 0..31",
                               "assets/broken/Components.json: components[2].speed: expected a number",
                               "assets/broken/Components.json: components[2].target: no object \"Nope\" in this file",
                               "assets/broken/Components.json: children[0].components[0].pivot: expected a reference (\"@path\", \"@path#Child\" or \"#Child\")",
                           }));
}

TEST_F(AssetDatabaseTest, UnreadableFilesFailCleanly) {
    EXPECT_EQ(db.Load("broken/Truncated"), nullptr);
    EXPECT_EQ(db.Load("broken/Cycle"), nullptr);
    EXPECT_EQ(db.Load("nowhere/Nothing"), nullptr);
    ASSERT_EQ(db.errors().size(), 3u);
    // rfind with position 0 is a starts-with test. The rest of the line is the JSON library's own
    // wording, which may change between its versions.
    EXPECT_EQ(db.errors()[0].rfind("assets/broken/Truncated.json: invalid JSON: ", 0), 0u);
    EXPECT_EQ(db.errors()[1], "assets/broken/Cycle.json: prefab \"@broken/Cycle\" is its own base");
    EXPECT_EQ(db.errors()[2], "assets/nowhere/Nothing: no such asset");
}

TEST_F(AssetDatabaseTest, PrefabVariantsMergeComponentsAndChildrenByName) {
    GameObject* ring = db.LoadPrefab("prefabs/Ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(db.errors().empty()) << db.errors().front();
    EXPECT_EQ(ring->name, "Ring");
    EXPECT_EQ(ring->layer, 2);
    EXPECT_EQ(ring->transform().localPosition, (Vector3{0, 1, 5}));
    EXPECT_EQ(ring->transform().localScale, (Vector3{2, 2, 2}));  // kept from the base

    auto spinners = ring->GetComponents<Spinner2>();
    ASSERT_EQ(spinners.size(), 2u);
    EXPECT_FLOAT_EQ(spinners[0]->speed, 30);  // overridden
    // References in the variant resolve against the merged tree. The field's type decides what is
    // stored: target takes the GameObject, while pivot below takes the Transform.
    EXPECT_EQ(spinners[0]->target.get(), &ring->transform().Find("Arm/Tip")->gameObject());
    EXPECT_EQ(spinners[0]->pivot.get(), ring->transform().Find("Arm"));
    EXPECT_FLOAT_EQ(spinners[1]->speed, 20);  // kept, with a field added
    EXPECT_EQ(spinners[1]->def.get(), db.Load<SampleDef>("defs/Small"));

    // Arm, Base and Added. A child whose name exists in the base is merged into it, so Arm is not
    // counted twice.
    ASSERT_EQ(ring->transform().childCount(), 3);
    EXPECT_TRUE(ring->transform().Find("Arm/Tip")->gameObject().activeSelf());
    EXPECT_NE(ring->transform().Find("Arm/Extra"), nullptr);
    EXPECT_NE(ring->transform().Find("Base"), nullptr);
    Transform* added = ring->transform().Find("Added");
    ASSERT_NE(added, nullptr);
    EXPECT_FLOAT_EQ(added->gameObject().GetComponent<Spinner2>()->speed, 99);

    // The base itself is unchanged.
    GameObject* base = db.LoadPrefab("prefabs/RingBase");
    // The variant was loaded first and set this speed to 30. Finding 10 here, and Tip still
    // inactive below, shows that merging works on a copy of the base.
    EXPECT_FLOAT_EQ(base->GetComponent<Spinner2>()->speed, 10);
    EXPECT_FALSE(base->transform().Find("Arm/Tip")->gameObject().activeSelf());
}

TEST_F(AssetDatabaseTest, ANestedPrefabKeepsItsOwnReferences) {
    GameObject* tree = db.LoadPrefab("prefabs/Tree2");
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(db.errors().empty()) << db.errors().front();
    Transform* branch = tree->transform().Find("Branch");
    ASSERT_NE(branch, nullptr);
    // "#Egg" inside the nested prefab is its own egg, not the outer file's.
    EXPECT_EQ(branch->gameObject().GetComponent<Spinner2>()->pivot.get(), branch->Find("Egg"));
}

TEST_F(AssetDatabaseTest, AnOrdinalPicksOneOfSeveralComponentsOfTheFieldsType) {
    GameObject* picker = db.LoadPrefab("prefabs/Picker");
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(db.errors().empty()) << db.errors().front();
    auto* refs = picker->GetComponent<enginetest::SpinnerPicker>();
    ASSERT_TRUE(refs->first && refs->second);
    EXPECT_FLOAT_EQ(refs->first->speed, 1);
    EXPECT_FLOAT_EQ(refs->second->speed, 2);

    // Past the last one: reported, and the field keeps its value.
    std::vector<std::string> errors;
    const auto json = nlohmann::json::parse(R"({"first": "#Arm:2"})");
    // The second argument is the prefix of reported paths, hence "Picker.first" below; the
    // round-trip test passes an empty one.
    JsonFieldReader reader(json, "Picker",
                           [&](const std::string& p, const std::string& m) { errors.push_back(p + ": " + m); },
                           [&](const std::string& text, std::string&) -> Object* {
                               // Answers only to "#Arm", without the ordinal: the reader splits
                               // off ":2" and picks the component itself.
                               return text == "#Arm" ? &picker->transform().Find("Arm")->gameObject() : nullptr;
                           });
    refs->VisitFields(reader);
    EXPECT_EQ(errors, std::vector<std::string>{"Picker.first: \"#Arm:2\" holds nothing of the expected type"});
    // The field still points at the spinner the prefab gave it; a failed read must not reset it to
    // null.
    EXPECT_FLOAT_EQ(refs->first->speed, 1);
}

TEST_F(AssetDatabaseTest, SceneObjectsReferToEachOtherAfterLoading) {
    World world;
    auto roots = db.LoadScene("scenes/Two", world);
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_TRUE(db.errors().empty()) << db.errors().front();
    auto* controller = roots[0]->GetComponent<Spinner2>();
    ASSERT_TRUE(controller->def);
    ASSERT_NE(controller, nullptr);
    // The target sits under a different root that comes later in the scene, so references can be
    // resolved only after all the roots have been built.
    EXPECT_EQ(controller->target.get(), &roots[1]->transform().Find("Lens")->gameObject());
    EXPECT_EQ(controller->target->world(), &world);  // the copy, not the template
    EXPECT_EQ(roots[2]->name, "Spawned");  // the scene names its copy of the prefab
    EXPECT_FLOAT_EQ(roots[2]->GetComponent<Spinner2>()->speed, 99);
    // The controller and the spawned copy. The prefab template is not part of this world, so it
    // must not be found.
    EXPECT_EQ(world.FindObjectsOfType<Spinner2>().size(), 2u);
}

TEST_F(AssetDatabaseTest, InstantiatedPrefabsPointIntoTheCopy) {
    World world;
    GameObject* ring = db.LoadPrefab("prefabs/Ring");
    GameObject* copy = world.Instantiate(*ring);
    auto* spinner = copy->GetComponent<Spinner2>();
    // Instantiate has to redirect references inside the prefab to the matching objects of the
    // copy. Otherwise all copies would share the template's Arm, and moving one would affect
    // nothing in its own tree.
    EXPECT_EQ(spinner->pivot.get(), copy->transform().Find("Arm"));
    EXPECT_EQ(spinner->pivot->world(), &world);
}

TEST_F(AssetDatabaseTest, ValidateAllReportsEveryBrokenFile) {
    const auto errors = db.ValidateAll();
    // A lower bound, so that adding broken fixtures does not fail the test. The Fields and
    // Components lists above already make 12 + 6 = 18 lines.
    EXPECT_GE(errors.size(), 17u);
    // Matches on the start of the line, where the file's display name stands, so a file merely
    // quoted inside another's message does not count.
    auto mentions = [&](const std::string& file) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.rfind(file, 0) == 0; });
    };
    EXPECT_TRUE(mentions("assets/broken/Fields.json"));
    EXPECT_TRUE(mentions("assets/broken/Components.json"));
    EXPECT_TRUE(mentions("assets/broken/Truncated.json"));
    // Intact folders must stay silent; this guards against false alarms as the checks above guard
    // against missed ones.
    EXPECT_FALSE(mentions("assets/prefabs/"));
    EXPECT_FALSE(mentions("assets/scenes/"));
}

}  // namespace
