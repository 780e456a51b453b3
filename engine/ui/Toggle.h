#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off switch: a click flips `isOn`; `graphic` (a check mark) is shown only while on.
class Toggle : public Selectable, public IPointerClickHandler {
    GOBBLER_OBJECT(Toggle, Selectable, isOn, graphic)
public:
    bool isOn = true;
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    // Raises `onValueChanged` when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void Start() override;
    void LateUpdate() override;
    void OnPointerClick(const PointerEventData& data) override;

private:
    void ShowGraphic();
};

}  // namespace engine
