#pragma once

#include <cstdint>
#include <optional>

#include "game/economy/coin_pop_widgets.hpp"
#include "game/economy/step_enums.hpp"
#include "game/save_data.hpp"
#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/vector3.hpp"
#include "platform/reactive/stream.hpp"
#include "platform/reactive/subject.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace Tycoon {

// A payout label: pays the coins for one car by its station type and that type's office
// unlock level, and follows a point of the world on screen.
class ExitTitle : public Engine::Component, public CoinPopWidgets {
public:
    // Scene wiring
    Engine::Ref<Engine::Transform> target;
    Engine::Vector3 offset;
    Engine::Ref<Engine::Camera> titleCamera;
    EStepType eStepType = EStepType::STEPTYPE_NONE;

    void Wire(CoinPopWidgets widgets, Engine::Transform& followed);

    // The coins one car pays at a label of `type` for the record's unlock levels; none
    // when the Upgrade row is missing.
    static std::optional<std::int32_t> PayoutPerCar(EStepType type, const SaveData& record);

    // Pays for one car: adds the amount to Coin, saves the record, shows the amount.
    void AddCoin();
    // Every amount paid, as it is paid.
    Engine::Stream<std::int32_t> OnPaidAsStream() const { return paid_.AsStream(); }

protected:
    void OnFirstRun() override;
    void OnAfterFrame() override;

private:
    Engine::Subject<std::int32_t> paid_;
    // The label's rectangle and its coin effect's, kept whole on the screen.
    Engine::Ref<Engine::RectTransform> labelRect_;
    Engine::Ref<Engine::RectTransform> tweenRect_;
};

}  // namespace Tycoon
