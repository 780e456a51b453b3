/*
 * Keeps a graphic's active state opposite to a toggle's. Awake subscribes Show to the toggle's
 * changes and also calls it directly, so the graphic is right before the first change.
 */
#include "toolkit/ui/UIToggleOffGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace toolkit {

void UIToggleOffGraphic::Awake() {
    toggle = GetComponent<engine::Toggle>();
    if (!toggle) {
        engine::Log::Error("UIToggleOffGraphic " + gameObject().name + ": no Toggle on the object", this);
        return;
    }
    toggle->onValueChanged.AddListener(this, [this](bool isOn) { Show(isOn); });
    Show(toggle->isOn);
}

void UIToggleOffGraphic::Show(bool isOn) {
    if (offGraphic) offGraphic->gameObject().SetActive(!isOn);
}

}  // namespace toolkit
