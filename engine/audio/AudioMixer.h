#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine {

// A tree of mixer groups with volumes in dB, some of them exposed by name so that code can turn a
// whole bus up or down ("MusicVolume" to −100 dB mutes the music). A JSON asset:
//   {"type": "AudioMixer", "name": "GameMixer",
//    "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master", "volume": -3}],
//    "exposedParameters": [{"name": "MusicVolume", "group": "Music"}]}
class AudioMixer : public Asset {
    GOBBLER_OBJECT(AudioMixer, Asset, groups, exposedParameters)
public:
    struct GroupLayout {
        GOBBLER_FIELDS(name, parent, volume)
        std::string name;
        std::string parent;  // a group listed earlier; empty for a top group
        float volume = 0;    // dB at load
    };
    // Drives the volume of one group.
    struct ExposedParameter {
        GOBBLER_FIELDS(name, group)
        std::string name;
        std::string group;
    };

    std::vector<GroupLayout> groups;
    std::vector<ExposedParameter> exposedParameters;

    // Builds the group objects from the layout (bad entries are reported and skipped).
    void OnLoaded() override;

    // False when no parameter has that name.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

    AudioMixerGroup* FindGroup(std::string_view groupName) const;
    // "@mixers/GameMixer#SFX" lands on the group "SFX".
    Object* FindSubObject(std::string_view inner) override { return FindGroup(inner); }

private:
    void ReportError(const std::string& where, const std::string& message) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> groupObjects_;
    std::vector<std::pair<std::string, AudioMixerGroup*>> parameters_;
};

}  // namespace engine
