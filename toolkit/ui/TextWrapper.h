#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace toolkit {

// The one way the screens write a text: sets every text component of its object and below it
// at once, so a label and its drop shadow never disagree.
class TextWrapper : public engine::Behaviour {
    GOBBLER_OBJECT(TextWrapper, engine::Behaviour, autoFind, uiTexts, tmTexts, autoFindDone, _text)
public:
    bool autoFind = true;  // collect the texts below by itself, once
    std::vector<engine::Ref<engine::Text>> uiTexts;
    std::vector<engine::Ref<engine::RichText>> tmTexts;
    bool autoFindDone = false;
    std::string _text;  // the text last set

    const std::string& text() const { return _text; }
    // Writes the rich texts first, then the plain ones.
    void SetText(const std::string& value);

    void Awake() override;

private:
    void FindTexts();

    bool writePending_ = false;  // set while inactive: written when the texts are found
};

}  // namespace toolkit
