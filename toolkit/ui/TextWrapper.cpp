#include "toolkit/ui/TextWrapper.h"

#include "engine/core/GameObject.h"

namespace toolkit {

void TextWrapper::Awake() {
    FindTexts();
    if (writePending_) SetText(_text);
}

void TextWrapper::FindTexts() {
    if (!autoFind || autoFindDone) return;
    // A copy dressed before it shows (a pooled popup) has no active texts yet: it looks again, and
    // writes what it was given, when it wakes up.
    if (!gameObject().activeInHierarchy()) return;
    uiTexts.clear();
    for (engine::Text* found : GetComponentsInChildren<engine::Text>()) uiTexts.emplace_back(found);
    tmTexts.clear();
    for (engine::RichText* found : GetComponentsInChildren<engine::RichText>()) tmTexts.emplace_back(found);
    autoFindDone = true;
}

void TextWrapper::SetText(const std::string& value) {
    FindTexts();
    _text = value;
    writePending_ = autoFind && !autoFindDone;
    for (const auto& rich : tmTexts) {
        if (rich) rich->text = value;
    }
    for (const auto& plain : uiTexts) {
        if (plain) plain->text = value;
    }
}

}  // namespace toolkit
