#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/NestedScratch.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiElements.h"

namespace engine {
namespace {

// The first enabled component implementing `Handler` on `from` or above it, and its object.
template <class Handler>
Handler* FindHandler(GameObject* from, GameObject** owner = nullptr) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            auto* handler = dynamic_cast<Handler*>(c.get());
            if (!handler) continue;
            const Behaviour* b = c->asBehaviour();
            if (b && !b->isActiveAndEnabled()) continue;
            if (owner) *owner = &t->gameObject();
            return handler;
        }
    }
    return nullptr;
}

template <class Handler>
GameObject* HandlerObject(GameObject* from) {
    GameObject* owner = nullptr;
    FindHandler<Handler>(from, &owner);
    return owner;
}

// An event reaches every enabled handler on the object that takes it, in component order: a button
// that also holds for a long press hears the press twice over.
// A handler may send an event of its own meanwhile: each nesting has its own kept list. Made with
// the program, so the first tap of play finds them.
NestedScratch<Ref<Component>> handlerLists;

template <class Handler, class Call>
void SendToAll(GameObject* owner, Call call) {
    if (!owner) return;
    auto lease = handlerLists.Take();
    std::vector<Ref<Component>>& handlers = lease.list();
    for (const auto& c : owner->components()) {
        const Behaviour* b = c->asBehaviour();
        if (dynamic_cast<Handler*>(c.get()) && (!b || b->isActiveAndEnabled())) handlers.emplace_back(c.get());
    }
    for (const Ref<Component>& handler : handlers) {
        if (handler) call(*dynamic_cast<Handler*>(handler.get()));
    }
}

}  // namespace

EventSystem* EventSystem::current() {
    World* world = World::Active();
    return world ? world->FindSystem<EventSystem>() : nullptr;
}

void EventSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void EventSystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

void EventSystem::OnComponentDestroyed(Component& component) {
    if (auto* canvas = dynamic_cast<Canvas*>(&component)) RemoveCanvas(*canvas);
}

const std::vector<RaycastResult>& EventSystem::RaycastAll(Vector2 screenPoint) const {
    const std::vector<UiElement>& elements = collector_.Collect(canvases_);
    hits_.clear();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!it->group.blocksRaycasts || !g->raycastTarget || !g->Raycast(screenPoint)) continue;
        hits_.push_back({g, &g->gameObject()});
    }
    return hits_;
}

GameObject* EventSystem::TopmostHit(Vector2 position) const {
    const std::vector<RaycastResult>& hits = RaycastAll(position);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* previous = selected_.get();
    if (previous == object) return;
    selected_ = object;
    if (auto* handler = FindHandler<IDeselectHandler>(previous)) handler->OnDeselect();
}

void EventSystem::OnInput(World&) {
    // A click shorter than a frame gives both edges at once: the press comes first.
    if (Input::pointerDown()) PointerDown(Input::pointerPosition());
    if (Input::pointerUp()) PointerUp(Input::pointerPosition());
}

void EventSystem::PointerDown(Vector2 position) {
    GameObject* hit = TopmostHit(position);
    GameObject* downOwner = HandlerObject<IPointerDownHandler>(hit);
    GameObject* clickOwner = HandlerObject<IPointerClickHandler>(hit);
    pressed_ = downOwner ? downOwner : clickOwner;
    pressedClick_ = clickOwner;
    if (selected_.get() && selected_.get() != pressed_.get()) SetSelected(nullptr);
    const PointerEventData data{position, pressed_.get()};
    SendToAll<IPointerDownHandler>(downOwner, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::PointerUp(Vector2 position) {
    GameObject* pressed = pressed_.get();
    const PointerEventData data{position, pressed};
    SendToAll<IPointerUpHandler>(HandlerObject<IPointerUpHandler>(pressed), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickOwner = pressedClick_.get();
    pressed_ = nullptr;
    pressedClick_ = nullptr;
    if (!clickOwner || HandlerObject<IPointerClickHandler>(TopmostHit(position)) != clickOwner) return;
    SendToAll<IPointerClickHandler>(clickOwner, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

}  // namespace engine
