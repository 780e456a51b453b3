/*
 * Checks materials from both ends: in memory, where a value is set, copied, versioned or changed
 * through a renderer, and on disk, where shaders, materials, meshes and textures are loaded from
 * files. A material takes its property list and defaults from its shader, so the tests load real
 * shaders first. Both fixtures use the one AssetDatabase of the process and must point its root at
 * the right folder before loading. The second one works in a temporary folder and puts the root
 * back afterwards.
 */
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/animation/PropertyBindings.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/math/MathExpect.h"

using namespace engine;

namespace {

// The tests share the loaded shader through lit and never delete it; each makes its own materials
// on top of it.
class MaterialTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.SetRoot(GOBBLER_ASSETS_DIR);
        lit = db.Load<Shader>("shaders/Lit");
        ASSERT_NE(lit, nullptr);
    }

    AssetDatabase& db = AssetDatabase::Get();
    Shader* lit = nullptr;
};

TEST_F(MaterialTest, ShippedShadersDeclareThePropertiesTheGameSets) {
    struct Case {
        const char* shader;
        std::vector<const char*> properties;
    };
    const Case cases[] = {
        {"shaders/Lit", {"_Color", "_MainTex", "_ColorAdd", "_EmissionColor"}},
        {"shaders/Unlit", {"_Color", "_MainTex", "_TintColor", "_ColorAdd"}},
        {"shaders/SkyGradient", {"_SkyColor1", "_SkyColor2", "_SkyColor3", "_Middle"}},
        {"shaders/Particle", {"_Color", "_TintColor", "_MainTex"}},
    };
    for (const Case& c : cases) {
        Material m(db.Load<Shader>(c.shader));
        // HasProperty answers from what the shader declares: nothing has been set on this new
        // material yet.
        for (const char* p : c.properties) EXPECT_TRUE(m.HasProperty(p)) << c.shader << " " << p;
        EXPECT_FALSE(m.HasProperty("_NoSuchThing")) << c.shader;
    }
    EXPECT_FALSE(Material(db.Load<Shader>("shaders/Unlit")).HasProperty("_EmissionColor"));
    // Themes give a tint the main colour too; a lit tint would square it.
    EXPECT_FALSE(Material(db.Load<Shader>("shaders/Lit")).HasProperty("_TintColor"));
    EXPECT_FALSE(Material().HasProperty("_Color"));  // no shader, no properties
}

TEST_F(MaterialTest, ValuesFallBackToTheShaderDefaults) {
    Material m(db.Load<Shader>("shaders/SkyGradient"));
    // Read before anything is set, so 0.5 can only be the shader's default. The same read after
    // SetFloat gives 0.3.
    EXPECT_FLOAT_EQ(m.GetFloat("_Middle"), 0.5f);
    m.SetFloat("_Middle", 0.3f);
    m.SetColor("_SkyColor1", Color::red());
    EXPECT_FLOAT_EQ(m.GetFloat("_Middle"), 0.3f);
    EXPECT_EQ(m.GetColor("_SkyColor1"), Color::red());
    Material plain(lit);
    EXPECT_EQ(plain.color(), Color::white());
    EXPECT_EQ(plain.GetColor("_EmissionColor"), Color::black());
    EXPECT_EQ(plain.mainTexture(), nullptr);
    Texture leaf(1, 1, {0, 255, 0, 255});
    plain.SetMainTexture(&leaf);
    // The material hands back the very texture it was given, so the check is on the address and
    // not the pixels.
    EXPECT_EQ(plain.GetTexture("_MainTex"), &leaf);
}

TEST_F(MaterialTest, CopyIsPrivate) {
    Material original(lit);
    original.SetColor(Color::red());
    original.EnableKeyword("_EMISSION");
    // Values and keywords are copied but the instance ID is new. The changes below go to the copy,
    // and the original has to keep both its red and its keyword.
    Material copy(original);
    EXPECT_NE(copy.GetInstanceID(), original.GetInstanceID());
    EXPECT_EQ(copy.color(), Color::red());
    EXPECT_TRUE(copy.IsKeywordEnabled("_EMISSION"));
    copy.SetColor(Color::blue());
    copy.DisableKeyword("_EMISSION");
    EXPECT_EQ(original.color(), Color::red());
    EXPECT_TRUE(original.IsKeywordEnabled("_EMISSION"));
    EXPECT_FALSE(copy.IsKeywordEnabled("_EMISSION"));
}

TEST_F(MaterialTest, EveryChangeMovesTheVersionOnlyRealKeywordChangesDo) {
    Material m(lit);
    // The version only has to grow; the test does not ask for steps of one. Compare it for a
    // difference and don't count changes with it.
    uint64_t v = m.version();
    m.SetColor("_Color", Color::green());
    EXPECT_GT(m.version(), v);
    v = m.version();
    m.EnableKeyword("_EMISSION");
    EXPECT_GT(m.version(), v);
    v = m.version();
    // Neither call changes anything: _EMISSION is already on and _OTHER was never on. The version
    // must hold still.
    m.EnableKeyword("_EMISSION");
    m.DisableKeyword("_OTHER");
    EXPECT_EQ(m.version(), v);
}

TEST_F(MaterialTest, RenderQueueComesFromTheShaderUnlessSet) {
    Material opaque(lit);
    Material glass(db.Load<Shader>("shaders/LitTransparent"));
    EXPECT_EQ(opaque.resolvedRenderQueue(), Shader::kOpaqueQueue);
    EXPECT_EQ(glass.resolvedRenderQueue(), Shader::kTransparentQueue);
    // Set after the queue has been resolved once, so the answer has to be worked out at each call
    // and not kept from the first.
    glass.renderQueue = 3100;
    EXPECT_EQ(glass.resolvedRenderQueue(), 3100);
}

TEST_F(MaterialTest, RendererMaterialIsAPrivateCopyThatClonesCarry) {
    World world;
    Material shared(lit);
    shared.SetColor(Color::red());
    GameObject* a = world.CreateGameObject("a");
    auto* ra = a->AddComponent<MeshRenderer>();
    ra->sharedMaterial = &shared;
    auto* rb = world.CreateGameObject("b")->AddComponent<MeshRenderer>();
    rb->sharedMaterial = &shared;

    // This call has a side effect: it makes a copy of the shared material and puts it in ra's
    // sharedMaterial. Later calls return that same copy, and rb keeps the original.
    Material* own = ra->material();
    EXPECT_NE(own, &shared);
    EXPECT_EQ(ra->material(), own);  // made once
    EXPECT_EQ(ra->sharedMaterial.get(), own);
    own->SetColor(Color::green());
    EXPECT_EQ(shared.color(), Color::red());
    EXPECT_EQ(rb->sharedMaterial->color(), Color::red());

    // A clone gets its own copy of the private material, so it outlives the original object.
    auto* clone = world.Instantiate(*a)->GetComponent<MeshRenderer>();
    ASSERT_TRUE(clone->sharedMaterial);
    // The new address shows that the clone has a material of its own; the green shows that it was
    // copied from ra's private one, as the shared material is still red.
    EXPECT_NE(clone->sharedMaterial.get(), own);
    EXPECT_EQ(clone->sharedMaterial->color(), Color::green());
    world.DestroyImmediate(a);
    EXPECT_TRUE(clone->sharedMaterial);
}

TEST_F(MaterialTest, ClipsRecolourTheRendererThroughItsOwnMaterial) {
    World world;
    Material shared(lit);
    auto* r = world.CreateGameObject("r")->AddComponent<MeshRenderer>();
    r->sharedMaterial = &shared;
    // A binding is found by component name and property path. Its find picks the component on an
    // object and its set writes one number to it, here only the alpha.
    const PropertyBindings::Binding* alpha = PropertyBindings::Find("MeshRenderer", "_Color.a");
    ASSERT_NE(alpha, nullptr);
    Component* target = alpha->find(r->gameObject());
    ASSERT_EQ(target, r);
    alpha->set(*target, 0.25f);
    // After the write sharedMaterial is the renderer's private copy: white with alpha 0.25. The
    // material it started from keeps alpha 1, so other users of it are not faded.
    EXPECT_TRUE(Near(r->sharedMaterial->color(), {1, 1, 1, 0.25f}));
    EXPECT_EQ(shared.color(), Color::white());
    ASSERT_NE(PropertyBindings::Find("MeshRenderer", "_EmissionColor.r"), nullptr);
}

// Gives each test an asset folder of its own to write into. Lit.json is copied there because the
// material files refer to "@shaders/Lit", which is looked up under the current root.
class RenderAssetFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process ID keeps test processes that run at the same time out of each other's
        // folder.
        root = std::filesystem::temp_directory_path() / ("gobbler-render-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "shaders");
        std::filesystem::copy_file(std::string(GOBBLER_ASSETS_DIR) + "/shaders/Lit.json", root / "shaders/Lit.json");
        db.SetRoot(root.string());
    }
    void TearDown() override {
        // The database outlives the fixture, so its root goes back to the shipped assets and does
        // not stay on a folder that is about to be removed.
        db.SetRoot(GOBBLER_ASSETS_DIR);
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& path, const std::string& text) {
        // An ofstream does not create folders. The stream below is a temporary that closes at the
        // end of its statement, so the file is complete before a load reads it.
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }

    AssetDatabase& db = AssetDatabase::Get();
    std::filesystem::path root;
    LogCapture log;
};

TEST_F(RenderAssetFilesTest, MaterialFileReadsValuesAndKeywords) {
    Write("materials/Gold.json", R"({"type": "Material", "shader": "@shaders/Lit",
        "colors": [{"name": "_Color", "value": "#ffcc00"}, {"name": "_EmissionColor", "value": [2, 1.5, 0, 1]}],
        "keywords": ["_EMISSION"], "renderQueue": 2100})");
    auto* gold = db.Load<Material>("materials/Gold");
    ASSERT_NE(gold, nullptr);
    // GoogleTest evaluates the streamed part only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(db.errors().empty()) << db.errors().front();
    // Hex digits are mapped from 0 to 255 onto 0 to 1: 0xcc is 204, and 204 / 255 = 0.8. The array
    // form is taken as it stands, which lets red be 2.
    EXPECT_FLOAT_EQ(gold->color().g, 0xcc / 255.0f);
    EXPECT_FLOAT_EQ(gold->GetColor("_EmissionColor").r, 2);  // HDR values survive
    EXPECT_TRUE(gold->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(gold->resolvedRenderQueue(), 2100);
}

TEST_F(RenderAssetFilesTest, MistakesInRenderAssetsAreReportedWithTheirPlace) {
    Write("materials/Typo.json", R"({"type": "Material", "shader": "@shaders/Lit", "colors": [{"name": "_Colr", "value": "#ff0000"}]})");
    Write("shaders/Bad.json", R"({"type": "Shader", "blend": "Multiply", "properties": [{"name": "_X", "type": "Colour"}]})");
    Write("meshes/Broken.json", R"({"type": "Mesh", "positions": [[0,0,0],[1,0,0],[0,1,0]], "indices": [0, 1, 2, 0, 1, 7]})");
    // A mistake inside a readable file does not fail the load: all three come back as objects and
    // the fault goes to the log.
    ASSERT_NE(db.Load<Material>("materials/Typo"), nullptr);
    Shader* bad = db.Load<Shader>("shaders/Bad");
    ASSERT_NE(bad, nullptr);
    Mesh* broken = db.Load<Mesh>("meshes/Broken");
    ASSERT_NE(broken, nullptr);
    // Messages name a file by the last folder of the root plus the path below it, so the expected
    // texts need this run's folder name.
    const std::string folder = root.filename().string();
    EXPECT_TRUE(log.Contains(folder + "/materials/Typo.json: colors[0].name: shader \"Gobbler/Lit\" has no property \"_Colr\""));
    EXPECT_TRUE(log.Contains(folder + "/shaders/Bad.json: blend: expected \"Opaque\", \"Alpha\" or \"Additive\", not \"Multiply\""));
    EXPECT_TRUE(log.Contains(folder + "/shaders/Bad.json: properties[0].type: expected \"Color\", \"Float\", \"Vector\" or \"Texture\", not \"Colour\""));
    EXPECT_TRUE(log.Contains(folder + "/meshes/Broken.json: indices: triangle 1 points past the 3 positions; it is dropped"));
    // What is left still works.
    EXPECT_EQ(bad->blendMode(), BlendMode::Opaque);
    // Triangles are counted from 0. The second one, with indices 0, 1 and 7, is dropped because
    // only 0 to 2 exist, and the first is kept.
    EXPECT_EQ(broken->triangleCount(), 1);
    // The file gives no normals, so loading must have filled in one for each of the three
    // positions.
    EXPECT_EQ(broken->normals.size(), 3u);
}

TEST_F(RenderAssetFilesTest, PngLoadsAsTextureAndBrokenPngIsAnError) {
    // A 2 x 1 PNG: one red pixel, one half-transparent blue one.
    const unsigned char png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
        0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03,
        0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    std::filesystem::create_directories(root / "textures");
    // Binary mode keeps the stream from translating line-end bytes, which would damage the picture
    // on some platforms.
    std::ofstream(root / "textures/Dots.png", std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
    Write("textures/Junk.png", "not a picture");
    auto* dots = db.Load<Texture>("textures/Dots");
    ASSERT_NE(dots, nullptr) << (db.errors().empty() ? "" : db.errors().front());
    EXPECT_EQ(dots->width(), 2);
    EXPECT_EQ(dots->height(), 1);
    EXPECT_TRUE(Near(dots->GetPixel(0, 0), Color::red(), 1e-3f));
    EXPECT_NEAR(dots->GetPixel(1, 0).b, 1, 1e-3f);
    // 0x80 / 255 is about 0.502. Blue is still 1 beside it, so the colour has not been multiplied
    // by its alpha.
    EXPECT_NEAR(dots->GetPixel(1, 0).a, 0x80 / 255.0f, 1e-3f);
    // Unlike the JSON files with mistakes in them, an unreadable picture gives no object at all.
    EXPECT_EQ(db.Load<Texture>("textures/Junk"), nullptr);
    // Must be an ASSERT: back() on an empty list is undefined.
    ASSERT_FALSE(db.errors().empty());
    EXPECT_EQ(db.errors().back(), root.filename().string() + "/textures/Junk.png: not a PNG file");
}

}  // namespace
