#pragma once

#include <functional>

#include "platform/core/transform.hpp"
#include "platform/core/vector2.hpp"
#include "platform/core/vector3.hpp"
#include "platform/render/color.hpp"
#include "platform/tween/tween.hpp"

namespace Engine {

class Graphic;
class RectTransform;

// Tweens of the common properties, started on the target's scene. Each returns the
// running tween, to set its delay, ease, loops and completion callback.
TweenPtr DOMove(Transform& target, Vector3 end, float duration);
TweenPtr DOLocalMove(Transform& target, Vector3 end, float duration);
TweenPtr DOScale(Transform& target, Vector3 end, float duration);
TweenPtr DOScale(Transform& target, float end, float duration);
TweenPtr DOLocalRotate(Transform& target, Vector3 endEulerDegrees, float duration);
TweenPtr DOAnchorPos(RectTransform& target, Vector2 end, float duration);
// The alpha of a UI element's colour (an image's or a label's), keeping red, green, blue.
TweenPtr DOFade(Graphic& target, float endAlpha, float duration);
TweenPtr DOColor(Graphic& target, Color end, float duration);
// Any float, from `from` to `to`, handed to `set`; it lives as long as `owner`.
TweenPtr DOValue(Component& owner, float from, float to, float duration,
                 std::function<void(float)> set);

}  // namespace Engine
