/*
 * Copies the source graphic's enabled state to the other graphics on this object after each frame;
 * without a source it leaves them alone.
 */
#include "app/assembly/shown_with_graphic.hpp"

#include "platform/core/scene_object.hpp"

namespace Tycoon::Scene {

void ShownWithGraphic::OnAfterFrame() {
    const Engine::Graphic* mark = source.Get();
    if (mark == nullptr) {
        return;
    }
    for (Engine::Graphic* graphic : GetSceneObject().GetComponents<Engine::Graphic>()) {
        if (graphic != mark) {
            graphic->SetEnabled(mark->Enabled());
        }
    }
}

}  // namespace Tycoon::Scene
