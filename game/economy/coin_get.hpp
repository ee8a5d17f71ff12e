#pragma once

#include <cstdint>

#include "game/economy/coin_pop_widgets.hpp"
#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/vector3.hpp"
#include "platform/reactive/subject.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace Tycoon {

// The pop-up over a tapped delivery box: pays a small random amount there.
class CoinGet : public Engine::Component, public CoinPopWidgets {
public:
    static constexpr std::int32_t kMinCoins = 10;
    static constexpr std::int32_t kMaxCoins = 20;

    // Scene wiring
    Engine::Ref<Engine::Camera> titleCamera;

    void Wire(CoinPopWidgets widgets);

    // Places the pop-up over `target`, draws 10 to 20 coins, shows and pays them.
    void AddCoin(Engine::Vector3 target);
    // The coins of each AddCoin, once they are paid.
    Engine::Stream<std::int32_t> OnCoinsAsStream() const { return coins_.AsStream(); }

private:
    Engine::Subject<std::int32_t> coins_;
};

}  // namespace Tycoon
