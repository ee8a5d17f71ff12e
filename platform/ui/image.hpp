#pragma once

#include <memory>

#include "platform/render/sprite.hpp"
#include "platform/ui/graphic.hpp"

namespace Engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or a plain colour without one) stretched over the element's rectangle. A
// sliced image keeps its sprite's border at its size and stretches only the edges and the
// middle; a filled image shows only `fillAmount` of itself, from the left, the bottom, or
// clockwise from the top.
class Image : public Graphic {
public:
    // Scene wiring
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;
    // Sliced: sprite pixels per canvas unit are the sprite's pixels per unit / 100 times
    // this (2 for pictures drawn at twice the size); the middle is drawn when set.
    float pixelsPerUnitMultiplier = 1.0f;
    bool fillCenter = true;

    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace Engine
