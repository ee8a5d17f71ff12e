#pragma once

#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace Tycoon::Scene {

// A banner that tells the player what the log says about the save: it shows the save
// owner's save problem for as long as saves fail, and, after a damaged store was moved
// aside at start, where the old file is kept, for a while. A tap hides it until its
// message changes, and it steps aside while a panel it would cover shows.
class SaveWarning : public Engine::Component {
public:
    // Seconds the moved-aside notice stays on screen.
    static constexpr double kNoticeSeconds = 12.0;

    // Scene wiring
    Engine::Ref<Engine::SceneObject> banner;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::Button> dismiss;
    std::vector<Engine::Ref<Engine::SceneObject>> yieldTo;

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    void Refresh();
    bool Covered() const;
    const std::string& Message() const { return problem_.empty() ? notice_ : problem_; }

    std::string problem_;
    std::string notice_;
    std::string dismissed_;
    double noticeUntil_ = 0.0;
    bool covered_ = false;
};

// Builds the banner on a canvas of its own, over the screens, hidden until needed. It sits
// in the gap of the top bar, between the income and keys on the left and the settings and
// offices buttons on the right, above the title: it covers no control at any screen shape.
// It steps aside for `panels`, the screens whose top it would cover.
SaveWarning& AddSaveWarning(Engine::Scene& scene,
                            std::vector<Engine::Ref<Engine::SceneObject>> panels);

}  // namespace Tycoon::Scene
