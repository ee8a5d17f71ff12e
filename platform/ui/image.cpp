/*
 * Limits the fill where it is written: 1.3 is stored as 1.
 */
#include "platform/ui/image.hpp"

#include "platform/core/mathf.hpp"

namespace Engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

}  // namespace Engine
