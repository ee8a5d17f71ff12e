/*
 * Builds tweens from a getter, a setter and a mixing function and adds them to the Tweens of the
 * target's scene. Start holds the shared pattern and the property functions supply the access;
 * DOValue builds its tween directly, as its caller gives both ends. The lambdas hold targets by
 * plain reference, which relies on Tween testing its Ref to the target before it calls them.
 */
#include "platform/tween/shortcuts.hpp"

#include <memory>

#include "platform/core/scene.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Engine {
namespace {

// A tween between a start value read when it begins and a fixed end value.
template <class T, class Get, class Set, class Mix>
TweenPtr Start(Scene& scene, Object& target, T end, float duration, Get get, Set set, Mix mix) {
    // Two separate closures share the start value, so it lives on the heap: the first fills it
    // when the tween begins, the second reads it on every step.
    auto from = std::make_shared<T>();
    auto tween = std::make_shared<Tween>(
        Ref<Object>(target), duration, [from, get] { *from = get(); },
        [from, end, set, mix](float t) { set(mix(*from, end, t)); });
    return Tweens::Of(scene).Add(std::move(tween));
}

Vector3 Mix3(Vector3 a, Vector3 b, float t) {
    // A clamped mix would flatten the overshoot of the back eases; here a move from 0 to 10 at t =
    // 1.1 reaches 11.
    return Vector3::LerpUnclamped(a, b, t);
}

}  // namespace

TweenPtr DOMove(Transform& target, Vector3 end, float duration) {
    return Start(
        target.GetSceneObject().GetScene(), target, end, duration,
        [&target] { return target.Position(); }, [&target](Vector3 v) { target.SetPosition(v); },
        Mix3);
}

TweenPtr DOLocalMove(Transform& target, Vector3 end, float duration) {
    return Start(
        target.GetSceneObject().GetScene(), target, end, duration,
        [&target] { return target.LocalPosition(); },
        [&target](Vector3 v) { target.SetLocalPosition(v); }, Mix3);
}

TweenPtr DOScale(Transform& target, Vector3 end, float duration) {
    return Start(
        target.GetSceneObject().GetScene(), target, end, duration,
        [&target] { return target.LocalScale(); },
        [&target](Vector3 v) { target.SetLocalScale(v); }, Mix3);
}

TweenPtr DOScale(Transform& target, float end, float duration) {
    return DOScale(target, Vector3(end, end, end), duration);
}

// The angles are mixed as plain numbers with no search for the shorter way: from a start read as
// 350, an end of 10 turns back through 180 instead of forward by 20 degrees.
TweenPtr DOLocalRotate(Transform& target, Vector3 endEulerDegrees, float duration) {
    return Start(
        target.GetSceneObject().GetScene(), target, endEulerDegrees, duration,
        [&target] { return target.LocalEulerAngles(); },
        [&target](Vector3 v) { target.SetLocalEulerAngles(v); }, Mix3);
}

TweenPtr DOAnchorPos(RectTransform& target, Vector2 end, float duration) {
    return Start(
        target.GetScene(), target, end, duration, [&target] { return target.AnchoredPosition(); },
        [&target](Vector2 v) { target.SetAnchoredPosition(v); },
        [](Vector2 a, Vector2 b, float t) { return a + (b - a) * t; });
}

TweenPtr DOFade(Graphic& target, float endAlpha, float duration) {
    return Start(
        target.GetScene(), target, endAlpha, duration, [&target] { return target.color.a; },
        [&target](float a) { target.color.a = a; },
        [](float a, float b, float t) { return a + (b - a) * t; });
}

// Writes the whole colour, alpha included. If a DOFade runs on the same graphic, both set the
// alpha each frame and the one added later wins.
TweenPtr DOColor(Graphic& target, Color end, float duration) {
    return Start(
        target.GetScene(), target, end, duration, [&target] { return target.color; },
        [&target](Color c) { target.color = c; },
        [](Color a, Color b, float t) { return a + (b + a * -1.0f) * t; });
}

// The start function is empty because `from` is already known. `set` is not called here or during
// a delay, so a caller that needs `from` shown at once must apply it first.
TweenPtr DOValue(Component& owner, float from, float to, float duration,
                 std::function<void(float)> set) {
    auto tween = std::make_shared<Tween>(
        Ref<Object>(owner), duration, [] {},
        [from, to, set = std::move(set)](float t) { set(from + (to - from) * t); });
    return Tweens::Of(owner.GetScene()).Add(std::move(tween));
}

}  // namespace Engine
