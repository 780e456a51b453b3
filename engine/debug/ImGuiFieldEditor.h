#pragma once
#include "engine/reflect/FieldVisitor.h"

namespace engine::debug {

// Shows the visited fields as ImGui widgets and writes edits straight back into them: the same
// field lists that load assets serve the inspector. Needs an ImGui frame in progress.
class ImGuiFieldEditor final : public FieldVisitor {
public:
    ImGuiFieldEditor() = default;
    // `shownElsewhere`: a top-level field the caller draws itself (a behaviour's "enabled" switch must
    // go through SetEnabled so OnEnable/OnDisable run).
    explicit ImGuiFieldEditor(std::string shownElsewhere) : shownElsewhere_(std::move(shownElsewhere)) {}

    bool changed() const { return changed_; }

    void Value(const char* name, bool& v) override;
    void Value(const char* name, int32_t& v) override;
    void Value(const char* name, int64_t& v) override;
    void Value(const char* name, float& v) override;
    void Value(const char* name, double& v) override;
    void Value(const char* name, std::string& v) override;
    void Value(const char* name, Vector2& v) override;
    void Value(const char* name, Vector3& v) override;
    void Value(const char* name, Vector4& v) override;
    void Value(const char* name, Quaternion& v) override;
    void Value(const char* name, Color& v) override;
    void Value(const char* name, Rect& v) override;
    void Value(const char* name, AnimationCurve& v) override;
    void Value(const char* name, Gradient& v) override;
    void Reference(const char* name, RefField& ref) override;
    bool BeginObject(const char* name) override;
    void EndObject() override;
    size_t BeginArray(const char* name, size_t currentSize) override;
    void BeginElement(size_t index) override;
    void EndElement() override;
    void EndArray() override;

private:
    // ImGui needs a label per widget; array elements are labelled by index.
    const char* Label(const char* name);

    std::string shownElsewhere_;
    int depth_ = 0;  // nested records and arrays entered
    bool changed_ = false;
    int hidden_ = 0;  // inside this many closed arrays
    std::vector<bool> openArrays_;
    std::vector<size_t> elementIndex_;
    std::string label_;
};

}  // namespace engine::debug
