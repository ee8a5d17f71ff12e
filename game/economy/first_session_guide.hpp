#pragma once

#include <array>
#include <string>

#include "game/economy/ui_manager.hpp"
#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace Tycoon {

// The guide's hint and the arrow at the button to tap.
struct FirstSessionGuideWidgets {
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Engine::RectTransform> arrow;
    Engine::Ref<Engine::Text> hint;
};

// The first session's guide: an arrow at the button to tap and a one-line hint, through
// four steps (START, the free gift, a first level-up, a first opening), each ending when
// the player does it. Once all are done it is stored as finished in the preference store
// and not shown again; the option panel's switch shows it again from the first step that
// is still to do.
class FirstSessionGuide : public Engine::Component, public FirstSessionGuideWidgets {
public:
    enum class Step { Start, FreeGift, LevelUp, Open, Done };
    static constexpr int kSteps = 4;

    // Scene wiring
    Engine::Ref<UiManager> hub;
    Engine::Ref<Engine::Toggle> toggle;

    void Wire(FirstSessionGuideWidgets widgets, UiManager& guided, Engine::Toggle& showAgain);

    // The plain preference entry: "Done" once finished, "On" while it runs.
    static std::string StoreKey();
    static const char* HintOf(Step step);

    Step Current() const;

protected:
    void OnFirstRun() override;
    void OnAfterFrame() override;

private:
    void WatchRecord();
    void Complete(Step step);
    void Restart();
    void Finish();
    const Engine::Button* Target(Step step) const;
    void PointAt(const Engine::Button* target);

    std::array<bool, kSteps> done_{};
    bool finished_ = false;
    float bob_ = 0.0f;
    // The step whose hint is shown, so the text is written only when it changes.
    Step hinted_ = Step::Done;
    // The arrow's frame, and the button pointed at with its rectangle, looked up once each.
    Engine::Ref<Engine::RectTransform> arrowFrame_;
    Engine::Ref<const Engine::Button> pointedAt_;
    Engine::Ref<Engine::RectTransform> targetRect_;
};

}  // namespace Tycoon
