/*
 * Turns a VisitFields walk into ImGui widgets, one callback per field, with edits written through
 * the references passed in. Records and arrays nest as tree nodes, and depth_, hidden_ and the two
 * array stacks track where the walk stands, so the Begin and End calls must pair up. Inside a
 * closed array hidden_ is above zero and the callbacks draw nothing. changed_ is set by edits and
 * is not reset, so it covers everything the editor has visited.
 */
#include "engine/debug/ImGuiFieldEditor.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/assets/Asset.h"

namespace engine::debug {

// Unnamed fields take the index of the innermost array element, so element 2 becomes "[2]", or
// "[0]" outside arrays. That text lives in label_ and is valid only until the next unnamed field.
const char* ImGuiFieldEditor::Label(const char* name) {
    if (name) return name;
    label_ = "[" + std::to_string(elementIndex_.empty() ? 0 : elementIndex_.back()) + "]";
    return label_.c_str();
}

void ImGuiFieldEditor::Value(const char* name, bool& v) {
    // The skip applies only at depth 0, so a bool of the same name inside a nested record is still
    // drawn.
    if (hidden_ || (depth_ == 0 && name && name == shownElsewhere_)) return; changed_ |= ImGui::Checkbox(Label(name), &v); }

void ImGuiFieldEditor::Value(const char* name, int32_t& v) {
    if (hidden_) return; changed_ |= ImGui::DragInt(Label(name), &v); }

void ImGuiFieldEditor::Value(const char* name, int64_t& v) {
    if (hidden_) return;
    changed_ |= ImGui::DragScalar(Label(name), ImGuiDataType_S64, &v, 1.0f);
}

void ImGuiFieldEditor::Value(const char* name, float& v) {
    if (hidden_) return; changed_ |= ImGui::DragFloat(Label(name), &v, 0.01f); }

void ImGuiFieldEditor::Value(const char* name, double& v) {
    if (hidden_) return;
    changed_ |= ImGui::DragScalar(Label(name), ImGuiDataType_Double, &v, 0.01f);
}

void ImGuiFieldEditor::Value(const char* name, std::string& v) {
    if (hidden_) return; changed_ |= ImGui::InputText(Label(name), &v); }

void ImGuiFieldEditor::Value(const char* name, Vector2& v) {
    if (hidden_) return; changed_ |= ImGui::DragFloat2(Label(name), &v.x, 0.01f); }

void ImGuiFieldEditor::Value(const char* name, Vector3& v) {
    if (hidden_) return; changed_ |= ImGui::DragFloat3(Label(name), &v.x, 0.01f); }

void ImGuiFieldEditor::Value(const char* name, Vector4& v) {
    if (hidden_) return; changed_ |= ImGui::DragFloat4(Label(name), &v.x, 0.01f); }

void ImGuiFieldEditor::Value(const char* name, Quaternion& v) {
    if (hidden_) return;
    Vector3 euler = v.eulerAngles();
    // Written back only on an actual drag, so merely showing the field never sends the rotation
    // through Euler angles and back.
    if (ImGui::DragFloat3(Label(name), &euler.x, 0.5f)) {
        v = Quaternion::Euler(euler);
        changed_ = true;
    }
}

void ImGuiFieldEditor::Value(const char* name, Color& v) {
    if (hidden_) return; changed_ |= ImGui::ColorEdit4(Label(name), &v.r); }

void ImGuiFieldEditor::Value(const char* name, Rect& v) {
    if (hidden_) return; changed_ |= ImGui::DragFloat4(Label(name), &v.x, 0.01f); }

void ImGuiFieldEditor::Value(const char* name, AnimationCurve& v) {
    if (hidden_) return;
    // Curves are edited in their files; the inspector plots them.
    float samples[32];
    // Dividing by 31 puts the first sample at time 0 and the last exactly at 1; keys outside that
    // range do not show.
    for (int i = 0; i < 32; ++i) samples[i] = v.Evaluate(static_cast<float>(i) / 31.0f);
    ImGui::PlotLines(Label(name), samples, 32, 0, nullptr, FLT_MAX, FLT_MAX, ImVec2(0, 40));
}

void ImGuiFieldEditor::Value(const char* name, Gradient& v) {
    if (hidden_) return;
    const char* label = Label(name);
    ImGui::TextUnformatted(label);
    for (int i = 0; i < 8; ++i) {
        Color c = v.Evaluate(static_cast<float>(i) / 7.0f);
        ImGui::SameLine();
        ImGui::ColorButton("##g", ImVec4(c.r, c.g, c.b, c.a), ImGuiColorEditFlags_NoTooltip, ImVec2(12, 12));
    }
}

// Display only: assets with a path show as "@" plus the path, other objects by name, and a null
// reference as "none".
void ImGuiFieldEditor::Reference(const char* name, RefField& ref) {
    if (hidden_) return;
    const Object* target = ref.GetObject();
    std::string text = "none";
    if (target) {
        auto* asset = dynamic_cast<const Asset*>(target);
        text = asset && !asset->assetPath.empty() ? "@" + asset->assetPath : target->name;
    }
    ImGui::LabelText(Label(name), "%s", text.c_str());
}

bool ImGuiFieldEditor::BeginObject(const char* name) {
    // On false nothing was pushed, so EndObject, which pops unconditionally, may only follow a
    // true result.
    if (hidden_ || !ImGui::TreeNodeEx(Label(name), ImGuiTreeNodeFlags_DefaultOpen)) return false;
    ++depth_;
    return true;
}

void ImGuiFieldEditor::EndObject() {
    --depth_;
    ImGui::TreePop();
}

size_t ImGuiFieldEditor::BeginArray(const char* name, size_t currentSize) {
    // Label runs before the new index is pushed, so an array nested in another is titled by its
    // place in the outer one: the second element holding three items reads "[1] (3)".
    const std::string title = std::string(Label(name)) + " (" + std::to_string(currentSize) + ")";
    const bool open = !hidden_ && ImGui::TreeNode(title.c_str());
    openArrays_.push_back(open);
    elementIndex_.push_back(0);
    ++depth_;
    // The elements of a closed array are still visited (the count must stay), but draw nothing.
    if (!open) ++hidden_;
    return currentSize;
}

void ImGuiFieldEditor::BeginElement(size_t index) {
    elementIndex_.back() = index;
    if (!hidden_) ImGui::PushID(static_cast<int>(index));
}

void ImGuiFieldEditor::EndElement() {
    // Nested arrays have restored hidden_ by now, so this pops exactly when BeginElement pushed.
    if (!hidden_) ImGui::PopID();
}

void ImGuiFieldEditor::EndArray() {
    --depth_;
    if (openArrays_.back()) {
        ImGui::TreePop();
    } else {
        // hidden_ is a count because closed arrays nest: an array inside a closed one raises it to
        // 2, and its end must return it to 1, not to visible.
        --hidden_;
    }
    openArrays_.pop_back();
    elementIndex_.pop_back();
}

}  // namespace engine::debug
