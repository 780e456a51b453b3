#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    Graphic* g = graphic.get();
    if (g && g->enabled() != isOn) g->SetEnabled(isOn);
}

void Toggle::Start() { ShowGraphic(); }

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    // `isOn` is a plain field: follow it however it was set.
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

}  // namespace engine
