#include "toolkit/ui/TextWrapper.h"

#include "engine/core/GameObject.h"

namespace toolkit {

void TextWrapper::Awake() { FindTexts(); }

void TextWrapper::FindTexts() {
    if (!autoFind || autoFindDone) return;
    uiTexts.clear();
    for (engine::Text* found : GetComponentsInChildren<engine::Text>()) uiTexts.emplace_back(found);
    tmTexts.clear();
    for (engine::RichText* found : GetComponentsInChildren<engine::RichText>()) tmTexts.emplace_back(found);
    autoFindDone = true;
}

void TextWrapper::SetText(const std::string& value) {
    FindTexts();
    _text = value;
    for (const auto& rich : tmTexts) {
        if (rich) rich->text = value;
    }
    for (const auto& plain : uiTexts) {
        if (plain) plain->text = value;
    }
}

}  // namespace toolkit
