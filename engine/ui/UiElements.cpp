/*
 * Flattens the canvas trees into one list in painting order and has each graphic add its
 * triangles. Collect picks and sorts the root canvases, CollectUnder walks each tree while
 * carrying the group state down, and BuildUiDrawList turns the result into a draw list.
 */
#include "engine/ui/UiElements.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {

void CollectUnder(const Transform& t, CanvasGroupState state, bool isRoot, std::vector<UiElement>& out) {
    const GameObject& go = t.gameObject();
    // Leaves out the whole subtree, not just this object.
    if (!go.activeInHierarchy()) return;
    if (!isRoot) {
        // A nested canvas with its own sorting is painted as a layer of its own.
        if (const Canvas* nested = go.GetComponent<Canvas>(); nested && nested->enabled() && nested->overrideSorting) {
            return;
        }
    }
    // Applied before the graphics, so a group also affects its own object. The state is passed by
    // value, so siblings don't see it.
    if (const auto* group = go.GetComponent<CanvasGroup>()) state = state.Under(*group);
    for (const auto& c : go.components()) {
        auto* graphic = ComponentAs<Graphic>(c.get());
        if (graphic && graphic->enabled()) out.push_back({graphic, state});
    }
    // Children follow their parent's graphics and so paint over them.
    for (const Transform* child : t.children()) CollectUnder(*child, state, false, out);
}

}  // namespace

const std::vector<UiElement>& UiElementCollector::Collect(const std::vector<Canvas*>& canvases) {
    roots_.clear();
    for (Canvas* c : canvases) {
        if (c->isActiveAndEnabled() && c->isSortingRoot()) roots_.push_back(c);
    }
    // Ids are unique, so the order is total: a plain sort (stable_sort would want a buffer).
    std::sort(roots_.begin(), roots_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->GetInstanceID() < b->GetInstanceID();
    });
    elements_.clear();
    for (const Canvas* root : roots_) {
        const Transform* parent = root->transform().parent();
        // A sorting root may sit below other objects, whose groups still count although the walk
        // starts beneath them.
        const CanvasGroupState above = parent ? CanvasGroupState::Of(*parent) : CanvasGroupState{};
        CollectUnder(root->transform(), above, true, elements_);
    }
    // The next Collect overwrites this list, so callers must not hold on to it.
    return elements_;
}

void BuildUiDrawList(const std::vector<Canvas*>& canvases, UiElementCollector& collector, UiDrawList& out) {
    out.Clear();
    Font::TrimAtlases();
    for (const UiElement& e : collector.Collect(canvases)) {
        const Color c = e.graphic->DrawColor(e.group.alpha);
        if (c.a <= 0) continue;
        e.graphic->Populate(out, c);
    }
}

}  // namespace engine
