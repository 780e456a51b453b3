#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextGraphic.h"

namespace engine {

// A one-line text box. A click focuses it; typed text (Input::inputString) is added while it has
// focus; Return, or a press anywhere else, ends the edit and raises `onEndEdit`. It shows its text
// (with a caret while focused) through `textComponent`, and `placeholder` while empty and unfocused.
class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler {
    GOBBLER_OBJECT(InputField, Selectable, text, textComponent, placeholder, characterLimit)
public:
    std::string text;
    Ref<TextGraphic> textComponent;
    Ref<Graphic> placeholder;
    int32_t characterLimit = 0;  // letters; 0 = no limit
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnDeselect() override;

private:
    void Type(const std::string& typed);
    void Show();

    bool focused_ = false;
    float focusTime_ = 0;
};

}  // namespace engine
