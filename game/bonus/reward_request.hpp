#pragma once

#include <functional>

#include "game/economy/ad_manager.hpp"

namespace Tycoon {

// A reward request through the registered reward facade; fails at once without one.
inline void RequestReward(const std::function<void(bool)>& callback) {
    if (ADManager* ads = ADManager::s_Instance()) {
        ads->LoadRewardVideo(callback);
    } else {
        callback(false);
    }
}

}  // namespace Tycoon
