#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/economy/ui_manager.hpp"
#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace Tycoon {

// Where the guide's arrow sits beside the widget it points at.
enum class ArrowSide { Below, Above, Left, Right };
inline constexpr std::size_t kArrowSides = 4;

// The guide's hint, the arrow at the button to tap (a square picture, its pivot at its
// centre) and the arrow's picture for each side, pointing at the widget from there.
struct FirstSessionGuideWidgets {
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Engine::Image> arrow;
    Engine::Ref<Engine::Text> hint;
    std::array<std::shared_ptr<Engine::Sprite>, kArrowSides> arrowPictures;
};

// The first session's guide: an arrow at the button to tap and a one-line hint, through
// the steps of the first session (START, the free gift, a first level-up, a first
// opening) and then once through the rest of the game (offices 2 and 3, the offices
// screen, the boost, the drone and its keys, the bonus boxes). A step ends when the player does
// it, whenever that is; a step that cannot be done now (no drone in the sky, nothing left
// to buy) waits while the next one is shown, and with every station at its last level
// nothing is suggested. The steps done are kept in the preference store; once all are
// done the guide is stored as finished and not shown again; the option panel's switch
// shows it again from the first step.
class FirstSessionGuide : public Engine::Component, public FirstSessionGuideWidgets {
public:
    enum class Step {
        Start,
        FreeGift,
        LevelUp,
        Open,
        Office2,
        Office3,
        Offices,
        Boost,
        Drone,
        BonusBoxes,
        Done
    };
    static constexpr int kSteps = 10;

    // Scene wiring
    Engine::Ref<UiManager> hub;
    Engine::Ref<Engine::Toggle> toggle;
    // The drone whose tap gives a key.
    Engine::Ref<Engine::SceneObject> drone;
    // The side of its widget where the arrow sits at each step; beside the widget, the
    // arrow lines up with its top and stays inside the screen.
    std::array<ArrowSide, kSteps> arrowSides{};

    void Wire(FirstSessionGuideWidgets widgets, UiManager& guided, Engine::Toggle& showAgain,
              Engine::SceneObject& keyDrone);

    // The plain preference entry: "Done" once finished; "On" while it runs, followed by a
    // space and one digit a step (1 = done) once a step is done.
    static std::string StoreKey();
    static const char* HintOf(Step step);

    // The step suggested now; Done when there is none.
    Step Current() const;
    bool Finished() const { return finished_; }

protected:
    void OnFirstRun() override;
    void OnAfterFrame() override;

private:
    void WatchRecord();
    void WatchHub();
    void Complete(Step step);
    void Restart();
    void Finish();
    void StoreProgress();
    bool Available(Step step) const;
    bool EverythingBought() const;
    const Engine::Component* Target(Step step) const;
    void PointAt(const Engine::Component* target, ArrowSide side);

    std::array<bool, kSteps> done_{};
    bool finished_ = false;
    float bob_ = 0.0f;
    // The step whose hint is shown, so the text is written only when it changes.
    Step hinted_ = Step::Done;
    // The arrow's frame, and the widget pointed at with its rectangle, looked up once each.
    Engine::Ref<Engine::RectTransform> arrowFrame_;
    Engine::Ref<Engine::RectTransform> arrowRect_;
    ArrowSide pictured_ = ArrowSide::Below;
    Engine::Ref<const Engine::Component> pointedAt_;
    Engine::Ref<Engine::RectTransform> targetRect_;
};

}  // namespace Tycoon
