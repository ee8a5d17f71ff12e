/*
 * Restarts its clock at each enable and deactivates its object on the first frame at or past
 * DestroyTime.
 */
#include "util/delay_hide.hpp"

#include "platform/core/clock.hpp"
#include "platform/core/scene_object.hpp"

namespace Utilities {

void DelayHide::OnEnable() {
    _startTime = Time().TimeSinceStart();
    _isHided = false;
}

void DelayHide::OnFrame() {
    if (_isHided || Time().TimeSinceStart() - _startTime < DestroyTime) {
        return;
    }
    _isHided = true;
    GetSceneObject().SetActive(false);
}

}  // namespace Utilities
