/*
 * Builds live groups from the loaded layout, then links the exposed parameter names to them.
 * Groups must exist before parameters, since each parameter holds a plain pointer to its group.
 * Setting a parameter changes the live group's volume and leaves the layout as loaded.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/assets/AssetDatabase.h"

namespace engine {

void AudioMixer::OnLoaded() {
    // Both lists go together, because parameters_ points at objects that groupObjects_ owns.
    groupObjects_.clear();
    parameters_.clear();
    for (size_t i = 0; i < groups.size(); ++i) {
        const GroupLayout& layout = groups[i];
        const std::string where = "groups[" + std::to_string(i) + "]";
        if (layout.name.empty()) {
            ReportError(where + ".name", "a group needs a name");
            continue;
        }
        // Only groups built so far are found, so the first of two equal names stays and the later
        // one is skipped.
        if (FindGroup(layout.name)) {
            ReportError(where + ".name", "a group \"" + layout.name + "\" is already listed");
            continue;
        }
        AudioMixerGroup* parent = nullptr;
        if (!layout.parent.empty()) {
            // Parents come first, which also rules out cycles.
            parent = FindGroup(layout.parent);
            // The group is still built after this error, as a top group without a parent.
            if (!parent) ReportError(where + ".parent", "no group \"" + layout.parent + "\" listed before it");
        }
        auto group = std::make_unique<AudioMixerGroup>();
        group->name = layout.name;
        group->volume = layout.volume;
        group->assetPath = assetPath.empty() ? std::string() : assetPath + "#" + layout.name;
        group->mixer_ = this;
        group->parent_ = parent;
        // The vector may move its unique_ptrs as it grows, but the groups stay put, so the parent
        // and parameter pointers remain valid.
        groupObjects_.push_back(std::move(group));
    }
    for (size_t i = 0; i < exposedParameters.size(); ++i) {
        const ExposedParameter& parameter = exposedParameters[i];
        const std::string where = "exposedParameters[" + std::to_string(i) + "]";
        AudioMixerGroup* group = FindGroup(parameter.group);
        if (!group) {
            ReportError(where + ".group", "no group \"" + parameter.group + "\"");
        } else if (parameter.name.empty()) {
            ReportError(where + ".name", "a parameter needs a name");
        } else {
            parameters_.emplace_back(parameter.name, group);
        }
    }
}

// If two parameters share a name, the first one listed is used.
bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    for (auto& [name, group] : parameters_) {
        if (name != parameter) continue;
        group->volume = decibels;
        return true;
    }
    return false;
}

// When nothing matches, decibels keeps the value the caller gave it.
bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    for (const auto& [name, group] : parameters_) {
        if (name != parameter) continue;
        decibels = group->volume;
        return true;
    }
    return false;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view groupName) const {
    for (const auto& group : groupObjects_) {
        if (group->name == groupName) return group.get();
    }
    return nullptr;
}

void AudioMixer::ReportError(const std::string& where, const std::string& message) const {
    AssetDatabase& db = AssetDatabase::Get();
    // A mixer without an asset path is named in the message by its own name instead of its file.
    const std::string file = assetPath.empty() ? "mixer \"" + name + "\"" : db.DisplayName(assetPath + ".json");
    db.ReportError(file + ": " + where + ": " + message);
}

}  // namespace engine
