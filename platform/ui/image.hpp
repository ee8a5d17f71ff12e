#pragma once

#include <memory>

#include "platform/render/sprite.hpp"
#include "platform/ui/graphic.hpp"

namespace Engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or a plain colour without one) stretched over the element's rectangle. A
// filled image shows only `fillAmount` of itself, from the left, the bottom, or clockwise
// from the top.
class Image : public Graphic {
public:
    // Scene wiring
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;

    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace Engine
