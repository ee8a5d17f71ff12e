#pragma once

#include <cstdint>
#include <string>

#include "game/economy/exit_title.hpp"
#include "game/economy/step_enums.hpp"
#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/vector3.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "traffic/segment.hpp"
#include "traffic/stop_checker.hpp"

namespace Tycoon {

// The widgets of a station's panel, as its screen builds them.
struct StepTitleWidgets {
    Engine::Ref<Engine::SceneObject> _LevelUpObject;
    Engine::Ref<Engine::SceneObject> _BlockObject;
    Engine::Ref<Engine::Button> _LevelUp;
    Engine::Ref<Engine::Button> _Open;
    Engine::Ref<Engine::Text> _Level;
    Engine::Ref<Engine::Text> _Name;
    Engine::Ref<Engine::Text> _Time;
    Engine::Ref<Engine::Text> _NextTime;
    Engine::Ref<Engine::Text> _Price;
    Engine::Ref<Engine::Text> _Percent;
    Engine::Ref<Engine::SceneObject> _ProgressRoot;
    Engine::Ref<Engine::Image> _ProgressBar;
};

// The station's parts in the world: its road segment, stop checker, payout label and the
// point the title follows.
struct StepTitleLinks {
    Engine::Ref<TrafficSimulation::Segment> _Segment;
    Engine::Ref<TrafficSimulation::StopChecker> _StopChecker;
    Engine::Ref<ExitTitle> _exitTitle;
    Engine::Ref<Engine::Transform> target;
};

// What a station title and a station slot share: everything follows from the station's
// stored level (SubscribeLevel); the buttons open the station or raise its level through
// the hub; the station's stop checker gets the processing time of the level, and while it
// holds a car the once-per-second tick counts the car's seconds, shows the progress and
// declares the car done; the release is paid through the payout label.
class StepTitleBase : public Engine::Component, public StepTitleWidgets, public StepTitleLinks {
public:
    // Scene wiring
    EStepMode _StepMode = EStepMode::STEP01;
    Engine::Vector3 offset;

    // Applies a stored level (-1 = closed): looks, buttons, segment, texts and the
    // checker's processing time.
    void SubscribeLevel(std::int32_t level);

    std::int32_t StepType() const { return stepType; }
    std::int32_t UpgradeCoin() const { return upgradeCoin; }
    float CurrentTime() const { return currentTime; }

protected:
    StepTitleBase() = default;
    StepTitleBase(const StepTitleBase&) = default;

    void OnFirstRun() override;

    // The differences between a title and a slot.
    virtual bool WritesName() const = 0;
    virtual void ShowOpenLooks(bool open) = 0;
    virtual std::string LevelText(std::int32_t level) const = 0;
    virtual void ShowPrice(const std::string& price) = 0;
    virtual float SecondsPerTick() const = 0;
    virtual void OnStepUpgraded() = 0;

private:
    void SubscribeLevelUp();
    void SubscribeOpen();
    void SubscribeCheck(bool start);
    void ProcessingTick();
    bool BuyStep();

    float currentTime = 0.0f;
    bool checkStart = false;
    std::int32_t stepType = 0;
    std::int32_t upgradeCoin = 0;
};

}  // namespace Tycoon
