/*
 * Builds the debug windows in immediate mode: everything is redrawn on each Draw call while
 * visible_ is set, and only ids, paths and messages persist in static members. DrawInspector
 * clears `selected`, DrawTree finds it again by comparing instance ids with selectedId_, and
 * DrawSelection then shows that object, so the tree has to be drawn first. Component and asset
 * fields go through ImGuiFieldEditor, which edits the live objects directly.
 */
#include "engine/debug/DebugGui.h"

#include <imgui.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetFileWriter.h"
#include "engine/core/World.h"
#include "engine/debug/ImGuiFieldEditor.h"

namespace engine::debug {
namespace {

GameObject* selected = nullptr;  // valid only while selectedId_ matches, re-found every frame

}  // namespace

void DebugGui::HandleToggleInput(bool togglePressed, int touchCount, bool developmentMode) {
    // Fires only when the count rises to three: going from 2 to 3 touches toggles once, while
    // holding three or adding a fourth does nothing. lastTouchCount_ is updated on every call for
    // this comparison.
    const bool threeFingerTap = developmentMode && touchCount >= 3 && lastTouchCount_ < 3;
    lastTouchCount_ = touchCount;
    if (togglePressed || threeFingerTap) visible_ = !visible_;
}

void DebugGui::AddPanel(std::string title, std::function<void()> draw) {
    panels_.push_back({std::move(title), std::move(draw)});
}

void DebugGui::RemoveAllPanels() { panels_.clear(); }

void DebugGui::Draw(World& world) {
    if (!visible_) return;
    DrawInspector(world);
    // A draw callback must not add or remove panels, because that would invalidate this loop over
    // panels_. ImGui requires End even when Begin returns false for a collapsed window.
    for (const Panel& panel : panels_) {
        if (ImGui::Begin(panel.title.c_str())) panel.draw();
        ImGui::End();
    }
}

void DebugGui::DrawInspector(World& world) {
    // Selection by id, so a destroyed object simply drops out of the inspector.
    selected = nullptr;
    // Tree above, inspector below: both fit a portrait window side by side with the game.
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(320, 420), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Scene")) {
        for (GameObject* root : world.RootObjects()) DrawTree(*root);
    }
    ImGui::End();
    // Still null when the tree never reached the object, for example while the Scene window is
    // collapsed or an ancestor's node is closed. The id is kept, so the selection returns once the
    // node is drawn again.
    if (selected) DrawSelection();
    DrawDefinitions();
}

void DebugGui::DrawDefinitions() {
    ImGui::SetNextWindowPos(ImVec2(340, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(340, 480), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Definitions")) {
        Asset* chosen = nullptr;
        if (ImGui::BeginCombo("asset", selectedDefinition_.c_str())) {
            for (const auto& [path, asset] : AssetDatabase::Get().LoadedDefinitions()) {
                if (ImGui::Selectable(path.c_str(), path == selectedDefinition_)) {
                    selectedDefinition_ = path;
                    saveMessage_.clear();
                }
            }
            ImGui::EndCombo();
        }
        // Looked up after the combo, so a new choice shows in the same frame. Only the path is
        // remembered between frames, and a path no longer loaded leaves `chosen` null.
        for (const auto& [path, asset] : AssetDatabase::Get().LoadedDefinitions()) {
            if (path == selectedDefinition_) chosen = asset;
        }
        if (chosen) {
            if (ImGui::Button("Save to asset")) {
                std::string error;
                saveMessage_ = AssetFileWriter::Save(*chosen, error) ? "saved " + chosen->assetPath + ".json" : error;
            }
            if (!saveMessage_.empty()) ImGui::TextWrapped("%s", saveMessage_.c_str());
            ImGui::Text("%s", chosen->TypeName());
            // Edits change the loaded asset in memory at once; its file is written only by the
            // button above.
            ImGuiFieldEditor editor;
            chosen->VisitFields(editor);
        }
    }
    ImGui::End();
}

void DebugGui::DrawTree(GameObject& go) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (go.transform().childCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (go.GetInstanceID() == selectedId_) {
        flags |= ImGuiTreeNodeFlags_Selected;
        selected = &go;
    }
    if (!go.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.5f, 0.5f, 0.5f, 1));
    // The instance id serves as the ImGui id, so objects sharing a name keep separate open states.
    const bool open = ImGui::TreeNodeEx(reinterpret_cast<void*>(static_cast<intptr_t>(go.GetInstanceID())), flags, "%s",
                                        go.name.c_str());
    if (!go.activeInHierarchy()) ImGui::PopStyleColor();
    // Refers to the last submitted item, so no other widget may come between the tree node and
    // this test.
    if (ImGui::IsItemClicked()) {
        selectedId_ = go.GetInstanceID();
        selected = &go;
    }
    if (open) {
        const std::vector<Transform*> children = go.transform().children();
        for (Transform* child : children) DrawTree(child->gameObject());
        ImGui::TreePop();
    }
}

void DebugGui::DrawSelection() {
    GameObject& go = *selected;
    ImGui::SetNextWindowPos(ImVec2(10, 440), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(320, 480), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Inspector")) {
        bool active = go.activeSelf();
        if (ImGui::Checkbox(go.name.c_str(), &active)) go.SetActive(active);
        ImGui::Text("id %d  layer %d", go.GetInstanceID(), go.layer);
        for (const auto& component : go.components()) {
            // Two components of the same type have equal header and field labels; the pointer
            // keeps their widget ids apart.
            ImGui::PushID(component.get());
            if (ImGui::CollapsingHeader(component->TypeName(), ImGuiTreeNodeFlags_DefaultOpen)) {
                if (Behaviour* b = component->asBehaviour()) {
                    bool enabled = b->enabled();
                    if (ImGui::Checkbox("enabled", &enabled)) b->SetEnabled(enabled);
                }
                ImGuiFieldEditor editor("enabled");
                component->VisitFields(editor);
            }
            ImGui::PopID();
        }
    }
    ImGui::End();
}

}  // namespace engine::debug
