/*
 * Turns typed characters into edits of `text` while the field has focus. A click or a direct call
 * focuses it and selects its object in the EventSystem; a line break, deselection or disabling
 * ends that and hands the final text to onEndEdit. Update applies the typed input, and LateUpdate
 * refreshes the shown text, caret and placeholder.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Utf8.h"

namespace engine {

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    focusTime_ = Time::unscaledTime;
    if (EventSystem* events = world() ? world()->FindSystem<EventSystem>() : nullptr) events->SetSelected(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the selection changes, so that if this leads to OnDeselect the nested call
    // returns at once and onEndEdit fires only once.
    focused_ = false;
    if (EventSystem* events = world() ? world()->FindSystem<EventSystem>() : nullptr) {
        if (events->selected() == &gameObject()) events->SetSelected(nullptr);
    }
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    if (focused_ && !Input::inputString().empty()) Type(Input::inputString());
}

void InputField::Type(const std::string& typed) {
    // Compared at the end so that a batch reports one change at most, and none when a letter and a
    // backspace cancel out.
    const std::string before = text;
    for (char32_t cp : utf8::Decode(typed)) {
        if (cp == '\b') {
            utf8::PopBack(text);
        } else if (cp == '\n' || cp == '\r') {
            // The change is reported before the end of editing; characters after the line break
            // are dropped.
            if (text != before) onValueChanged.Invoke(text);
            DeactivateInputField();
            return;
        } else if (cp >= 0x20 && cp != 0x7F &&
                   (characterLimit <= 0 || utf8::CodePointCount(text) < static_cast<size_t>(characterLimit))) {
            utf8::Append(text, cp);
        }
    }
    if (text != before) onValueChanged.Invoke(text);
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    Show();
}

void InputField::Show() {
    // The caret blinks twice a second from the moment of focus.
    const bool caret = focused_ && std::fmod(Time::unscaledTime - focusTime_, 1.0f) < 0.5f;
    // The caret goes only into the displayed copy, never into `text`.
    if (TextGraphic* shown = textComponent.get()) shown->text = caret ? text + "|" : text;
    Graphic* hint = placeholder.get();
    const bool showHint = text.empty() && !focused_;
    if (hint && hint->enabled() != showHint) hint->SetEnabled(showHint);
}

}  // namespace engine
