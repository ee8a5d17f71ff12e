/*
 * Builds the drawing-order list of graphics in two ways. GraphicsInDrawOrder walks the scene on
 * every call, while UiGraphics keeps one tree per canvas and rebuilds them only when Changed has
 * moved version_ past builtVersion_. Shown then filters and orders the kept trees at each call, so
 * showing, hiding or a new sortingOrder needs no rebuild.
 */
#include "platform/ui/ui_tree.hpp"

#include <algorithm>

#include "platform/core/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"

namespace Engine {
namespace {

// An inactive object cuts off its whole subtree, but a disabled graphic is skipped alone and its
// children are still visited.
void Collect(const SceneObject& object, std::vector<Graphic*>& out) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (g->IsActiveAndEnabled()) {
            out.push_back(g);
        }
    }
    for (const Transform* child : object.GetTransform().Children()) {
        Collect(child->GetSceneObject(), out);
    }
}

// Every graphic below `object`, shown or not, in the order Collect gives the shown ones.
void CollectAll(const SceneObject& object, std::vector<Graphic*>& out) {
    for (Graphic* g : object.GetComponents<Graphic>()) {
        out.push_back(g);
    }
    for (const Transform* child : object.GetTransform().Children()) {
        CollectAll(child->GetSceneObject(), out);
    }
}

// A canvas below another one is not a root: the outer canvas's walk already reaches its graphics,
// and they would be listed twice.
bool ShownRoot(const Canvas& canvas) {
    const Transform* parent = canvas.GetTransform().Parent();
    return canvas.IsActiveAndEnabled() &&
           (parent == nullptr ||
            parent->GetSceneObject().GetComponentInParents<Canvas>() == nullptr);
}

bool DrawnBefore(const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
}

}  // namespace

std::vector<Graphic*> GraphicsInDrawOrder(const Scene& scene) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : scene.FindComponents<Canvas>()) {
        if (ShownRoot(*canvas)) {
            roots.push_back(canvas);
        }
    }
    std::stable_sort(roots.begin(), roots.end(), DrawnBefore);
    std::vector<Graphic*> out;
    for (const Canvas* canvas : roots) {
        Collect(canvas->GetSceneObject(), out);
    }
    return out;
}

UiGraphics& UiGraphics::Of(Scene& scene) {
    if (auto* graphics = scene.GetService<UiGraphics>()) {
        return *graphics;
    }
    return scene.SetService<UiGraphics>(scene);
}

// Does not create the service: builtVersion_ starts different from version_, so the first Shown
// call builds anyway.
void UiGraphics::Changed(Scene& scene) {
    if (auto* graphics = scene.GetService<UiGraphics>()) {
        ++graphics->version_;
    }
}

void UiGraphics::Rebuild() {
    builtVersion_ = version_;
    const std::vector<Canvas*> canvases = scene_.FindComponents<Canvas>(true);
    // Trees that remain keep their vectors' capacity for refilling. Resizing may move them, so
    // pointers in roots_ are stale until Shown refills it.
    trees_.resize(canvases.size());
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas* canvas = canvases[i];
        const Transform* parent = canvas->GetTransform().Parent();
        trees_[i].canvas = canvas;
        trees_[i].nested = parent != nullptr &&
                           parent->GetSceneObject().GetComponentInParents<Canvas>() != nullptr;
        trees_[i].graphics.clear();
        CollectAll(canvas->GetSceneObject(), trees_[i].graphics);
    }
    roots_.reserve(trees_.size());
}

const std::vector<Graphic*>& UiGraphics::Shown() {
    if (builtVersion_ != version_) {
        Rebuild();
    }
    // Insertion keeps canvases of equal order in creation order, without a sort's buffer.
    roots_.clear();
    for (const Tree& tree : trees_) {
        if (!tree.nested && tree.canvas->IsActiveAndEnabled()) {
            auto at = roots_.end();
            // Orders 5, 0, 5 become 0, 5, 5 with the first 5 still ahead of the second, because
            // equal orders do not move past each other.
            while (at != roots_.begin() && DrawnBefore(tree.canvas, (*std::prev(at))->canvas)) {
                --at;
            }
            roots_.insert(at, &tree);
        }
    }
    shown_.clear();
    for (const Tree* tree : roots_) {
        for (Graphic* g : tree->graphics) {
            if (g->IsActiveAndEnabled()) {
                shown_.push_back(g);
            }
        }
    }
    // The reference is to a member that the next call clears and refills.
    return shown_;
}

}  // namespace Engine
