#pragma once

namespace toolkit {

class UIMenusController;

// Implemented by a component beside the menus controller that must set the menus up while they are
// all still active: the controller calls it once it has collected its menus and before it hides
// any, whatever the order of the two components on the object.
class UIMenusSetupListener {
public:
    virtual ~UIMenusSetupListener() = default;
    virtual void OnMenusCollected(UIMenusController& controller) = 0;
};

}  // namespace toolkit
