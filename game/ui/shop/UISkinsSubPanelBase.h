#pragma once
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace game {

class AppController;

// A tab of the shop, as the shop sees it whatever the tab sells.
class UISkinsSubPanelBase : public engine::Behaviour {
    GOBBLER_OBJECT(UISkinsSubPanelBase, engine::Behaviour)
public:
    virtual void Setup(AppController* app) = 0;
    virtual void Refresh(bool full) = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual bool HasNotif() = 0;
};

}  // namespace game
