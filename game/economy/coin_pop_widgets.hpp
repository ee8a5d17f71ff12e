#pragma once

#include "platform/core/object.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace Tycoon {

// A label that pops up with an amount of coins: the rectangle it is placed in, its text and
// the coin effect shown with each amount.
struct CoinPopWidgets {
    Engine::Ref<Engine::RectTransform> rectParent;
    Engine::Ref<Engine::Text> textmesh;
    Engine::Ref<Engine::SceneObject> _CoinTween;
};

}  // namespace Tycoon
