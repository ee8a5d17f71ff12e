#pragma once

#include <functional>

#include "game/singleton_class.hpp"

namespace Tycoon {

// The reward facade: every reward offer of the game asks it, and it grants each request
// at once.
class ADManager : public Utilities::SingletonClass<ADManager> {
public:
    // Calls `cal(true)` before returning.
    void LoadRewardVideo(const std::function<void(bool)>& cal);
};

// A reward request through the registered reward facade; fails at once without one.
inline void RequestReward(const std::function<void(bool)>& callback) {
    if (ADManager* ads = ADManager::s_Instance()) {
        ads->LoadRewardVideo(callback);
    } else {
        callback(false);
    }
}

}  // namespace Tycoon
