#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/AnimatorNames.h"
#include "game/core/AppController.h"
#include "game/ui/shop/UISkinSlotBase.h"

namespace game {

// Skins and weapons are named by a handle to their definition.
template <class T>
bool SameDefinition(const engine::Ref<T>& a, const engine::Ref<T>& b) {
    return a.get() == b.get();
}

// One button of a shop list: shows the thumbnail of what it sells and tells its animator whether it
// is owned, equipped and selected. `TDef` is the handle of the definition; an empty one makes a slot
// without definition.
template <class TDef>
class UISkinSlot : public UISkinSlotBase {
    GOBBLER_OBJECT(UISkinSlot, UISkinSlotBase, thumbnails, animator, notif)
public:
    using Definition = TDef;
    using ClickAction = std::function<void(const TDef&)>;

    std::vector<engine::Ref<engine::Image>> thumbnails;
    engine::Ref<engine::Animator> animator;  // bools "Unlocked", "Current", "Selected"
    engine::Ref<engine::GameObject> notif;   // optional
    TDef skinDef{};
    bool selected = false;
    engine::Ref<AppController> app;

    virtual bool IsNew() { return false; }
    virtual bool IsCurrent() = 0;
    virtual bool IsUnlocked() = 0;
    virtual bool CanPurchase() = 0;
    virtual int64_t GetPurchaseCost() = 0;
    virtual engine::Ref<engine::Texture> GetThumb() = 0;

    void Setup(AppController* controller, const TDef& def, ClickAction onClick) {
        app = controller;
        skinDef = def;
        onClick_ = std::move(onClick);
        if (skinDef) {
            const engine::Ref<engine::Texture> thumb = GetThumb();
            for (const auto& image : thumbnails) {
                if (image) image->sprite = thumb;
            }
        }
        WireButton();
        SetSelected(IsCurrent());
    }

    void SetSelected(bool value) {
        selected = value;
        SetAnimBool(Anim::Selected, value);
    }

    // Brings the animator and the mark up to date; true for an owned slot with a definition.
    bool Refresh() {
        if (!skinDef) {
            SetAnimBool(Anim::Current, false);
            SetAnimBool(Anim::Selected, selected);
            SetAnimBool(Anim::Unlocked, true);
            SetNotif(false);
            return false;
        }
        if (!IsUnlocked()) {
            SetAnimBool(Anim::Unlocked, false);
            SetNotif(false);
            return false;
        }
        SetAnimBool(Anim::Unlocked, true);
        SetAnimBool(Anim::Current, IsCurrent());
        SetAnimBool(Anim::Selected, selected);
        SetNotif(IsNew());
        return true;
    }

private:
    // A pooled slot comes back with its button already wired, so the click reads the action of the
    // latest set-up instead of piling up listeners.
    void WireButton() {
        if (buttonWired_) return;
        engine::Button* button = gameObject().template GetComponent<engine::Button>();
        if (!button) return;
        button->onClick.AddListener(this, [this] {
            if (onClick_) onClick_(skinDef);
        });
        buttonWired_ = true;
    }
    void SetAnimBool(const char* name, bool value) {
        if (animator) animator->SetBool(name, value);
    }
    void SetNotif(bool visible) {
        if (notif) notif->SetActive(visible);
    }

    ClickAction onClick_;
    bool buttonWired_ = false;
};

}  // namespace game
