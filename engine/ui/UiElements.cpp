#include "engine/ui/UiElements.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {

void Collect(const Transform& t, CanvasGroupState state, bool isRoot, std::vector<UiElement>& out) {
    const GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    if (!isRoot) {
        // A nested canvas with its own sorting is painted as a layer of its own.
        if (const Canvas* nested = go.GetComponent<Canvas>(); nested && nested->enabled() && nested->overrideSorting) {
            return;
        }
    }
    if (const auto* group = go.GetComponent<CanvasGroup>()) state = state.Under(*group);
    for (const auto& c : go.components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (graphic && graphic->enabled()) out.push_back({graphic, state});
    }
    for (const Transform* child : t.children()) Collect(*child, state, false, out);
}

}  // namespace

std::vector<UiElement> CollectUiElements(const std::vector<Canvas*>& canvases) {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases) {
        if (c->isActiveAndEnabled() && c->isSortingRoot()) roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->GetInstanceID() < b->GetInstanceID();
    });
    std::vector<UiElement> out;
    for (const Canvas* root : roots) {
        const Transform* parent = root->transform().parent();
        const CanvasGroupState above = parent ? CanvasGroupState::Of(*parent) : CanvasGroupState{};
        Collect(root->transform(), above, true, out);
    }
    return out;
}

void BuildUiDrawList(const std::vector<Canvas*>& canvases, UiDrawList& out) {
    out.Clear();
    Font::TrimAtlases();
    for (const UiElement& e : CollectUiElements(canvases)) {
        const Color c = e.graphic->DrawColor(e.group.alpha);
        if (c.a <= 0) continue;
        e.graphic->Populate(out, c);
    }
}

}  // namespace engine
