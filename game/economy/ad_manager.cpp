/*
 * Grants a reward request synchronously; an empty callback is ignored.
 */
#include "game/economy/ad_manager.hpp"

namespace Tycoon {

void ADManager::LoadRewardVideo(const std::function<void(bool)>& cal) {
    if (cal) {
        cal(true);
    }
}

}  // namespace Tycoon
