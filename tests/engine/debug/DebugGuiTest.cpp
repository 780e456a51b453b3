/*
 * Tests the debug overlay from two sides: the input rule that shows and hides it, and a drawing
 * pass over a small world with one component full of reflected fields. Visibility and the panel
 * list belong to DebugGui as a whole and not to an instance, so each test sets the visibility it
 * starts from, and the second removes its panel again. Widgets need an open ImGui frame, which a
 * scoped helper provides around the drawing calls.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/core/World.h"
#include "engine/debug/DebugGui.h"
#include "engine/debug/ImGuiFieldEditor.h"
#include "engine/reflect/Reflect.h"

using namespace engine;
using engine::debug::DebugGui;
using engine::debug::ImGuiFieldEditor;

namespace {

struct Tuned {
    GOBBLER_FIELDS(weight, tint)
    float weight = 1;
    Color tint;
};

// Mixes a number, text, math types, a curve, a gradient, a vector of reflected structs and an
// object reference, so one VisitFields call takes the editor through all of these kinds.
class InspectedThing : public Behaviour {
    GOBBLER_OBJECT(InspectedThing, Behaviour, speed, label, offset, turn, curve, gradient, parts, target)
public:
    float speed = 2;
    std::string label = "x";
    Vector3 offset;
    Quaternion turn;
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    Gradient gradient;
    std::vector<Tuned> parts{Tuned{}, Tuned{}};
    Ref<GameObject> target;
};

// An ImGui frame without any window or GL: enough to run the inspector's widgets.
class ImGuiFrame {
public:
    ImGuiFrame() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(540, 960);
        io.DeltaTime = 1.0f / 60.0f;
        io.IniFilename = nullptr;  // no imgui.ini left behind by tests
        unsigned char* pixels;
        int w, h;
        // Asking for the pixels builds the font atlas, which ImGui wants before a frame starts;
        // the results go unused because no texture is uploaded.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        ImGui::NewFrame();
    }
    ~ImGuiFrame() {
        ImGui::Render();
        ImGui::DestroyContext();
    }
};

TEST(DebugGuiTest, ToggleByKeyAndByThreeFingerTapInDevelopmentOnly) {
    DebugGui::SetVisible(false);
    DebugGui::HandleToggleInput(true, 0, false);
    EXPECT_TRUE(DebugGui::visible());
    DebugGui::HandleToggleInput(false, 3, false);  // not in development mode
    EXPECT_TRUE(DebugGui::visible());
    // Zero fingers first, so that the three in the next call are a new touch whatever the refused
    // call left behind.
    DebugGui::HandleToggleInput(false, 0, true);
    DebugGui::HandleToggleInput(false, 3, true);
    EXPECT_FALSE(DebugGui::visible());
    DebugGui::HandleToggleInput(false, 3, true);  // fingers still down: no second toggle
    EXPECT_FALSE(DebugGui::visible());
}

TEST(DebugGuiTest, InspectorWalksEveryFieldWithoutChangingAnything) {
    World world;
    GameObject* root = world.CreateGameObject("Root");
    world.CreateGameObject("Child", &root->transform());
    auto* thing = root->AddComponent<InspectedThing>();
    thing->target = root;
    int panelDraws = 0;
    DebugGui::AddPanel("Stats", [&] { ++panelDraws; });
    DebugGui::SetVisible(true);
    {
        ImGuiFrame frame;
        DebugGui::Draw(world);
        ImGuiFieldEditor editor;
        // With no mouse or keyboard input in the frame, no widget may report an edit.
        thing->VisitFields(editor);
        EXPECT_FALSE(editor.changed());
    }
    // The panel's lambda refers to a local counter, so it must be gone before this test returns.
    DebugGui::RemoveAllPanels();
    DebugGui::SetVisible(false);
    EXPECT_EQ(panelDraws, 1);
    EXPECT_EQ(thing->parts.size(), 2u);  // a closed array keeps its elements
    EXPECT_FLOAT_EQ(thing->speed, 2);
}

}  // namespace
