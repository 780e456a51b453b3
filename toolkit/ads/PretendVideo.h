#pragma once
#include <functional>
#include <string>

namespace toolkit {

// The desktop stand-in for a video of an ad network: it "plays" for a few real seconds and then
// tells its owner, from the owner's per-frame pump, that it was watched to the end.
class PretendVideo {
public:
    using EndAction = std::function<void(bool watched)>;

    float seconds = 3;

    bool playing() const { return isPlaying; }
    // Refuses (answers false at once) while another one plays, as the real networks do.
    void Play(const std::string& what, EndAction onEnd);
    void Pump();

private:
    bool isPlaying = false;
    float endTime = 0;
    EndAction pending;
};

}  // namespace toolkit
