/*
 * Lists graphics in paint order by picking the outermost canvases, sorting them and walking each
 * one's object tree depth first.
 */
#include "platform/ui/ui_tree.hpp"

#include <algorithm>

#include "platform/core/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"

namespace Engine {
namespace {

void Collect(const SceneObject& object, std::vector<Graphic*>& out) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (g->IsActiveAndEnabled()) {
            out.push_back(g);
        }
    }
    // Runs even when the object's own graphics are disabled; it takes an inactive object to cut
    // off the subtree.
    for (const Transform* child : object.GetTransform().Children()) {
        Collect(child->GetSceneObject(), out);
    }
}

}  // namespace

std::vector<Graphic*> GraphicsInDrawOrder(const Scene& scene) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : scene.FindComponents<Canvas>()) {
        const Transform* parent = canvas->GetTransform().Parent();
        // A canvas inside another is reached by the outer one's walk; taking it as a root as well
        // would list its graphics twice.
        if (canvas->IsActiveAndEnabled() &&
            (parent == nullptr ||
             parent->GetSceneObject().GetComponentInParents<Canvas>() == nullptr)) {
            roots.push_back(canvas);
        }
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    std::vector<Graphic*> out;
    for (const Canvas* canvas : roots) {
        Collect(canvas->GetSceneObject(), out);
    }
    return out;
}

}  // namespace Engine
