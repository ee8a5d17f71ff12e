#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/text.hpp"

namespace Tycoon::Scene {

// A banner at the top of the screen that tells the player what the log says about the
// save: it shows the save owner's save problem for as long as saves fail, and, after a
// damaged store was moved aside at start, where the old file is kept, for a while.
class SaveWarning : public Engine::Component {
public:
    // Seconds the moved-aside notice stays on screen.
    static constexpr double kNoticeSeconds = 12.0;

    // Scene wiring
    Engine::Ref<Engine::SceneObject> banner;
    Engine::Ref<Engine::Text> label;

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    void Refresh();

    std::string problem_;
    std::string notice_;
    double noticeUntil_ = 0.0;
};

// Builds the banner on a canvas of its own, over the screens, hidden until needed.
SaveWarning& AddSaveWarning(Engine::Scene& scene);

}  // namespace Tycoon::Scene
