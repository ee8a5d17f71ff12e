/*
 * Plans a tap or a drag as a short queue of pointer events and feeds them to the input mapper one
 * per call. Reach fills the queue only when it is empty, and Step drains it, so a gesture spans
 * several frames and is never replaced halfway. After a drag, the next Reach for the same target
 * compares where it shows now with where it showed before, which tells whether dragging helps. Two
 * kinds of waiting time, one per target and one for the whole view, keep hopeless attempts from
 * being repeated at once.
 */
#include "app/autoplay/world_tap.hpp"

#include <optional>

#include "input/scroll_and_pinch.hpp"
#include "platform/input/input_mapper.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/event_system.hpp"

namespace Tycoon::AutoPlay {

namespace {

// Screen points a drag may start and end on, per screen side.
constexpr int kGridColumns = 8;
constexpr int kGridRows = 12;
// The longest drag, as a share of the screen's height.
constexpr float kLongestDrag = 0.3f;
// A drag that moved its target less than this many pixels did not help.
constexpr float kNoProgressPixels = 4.0f;

// A press on a widget would go to the interface instead of the world, so a point must be inside
// the view and clear of widgets.
bool Free(Engine::Scene& scene, const Engine::Rect& pixels, Engine::Vector2 point) {
    return pixels.Contains(point) && !Engine::EventSystem::Of(scene).IsPointerOverUi(point);
}

// The free point of a coarse grid over the screen nearest to its centre.
std::optional<Engine::Vector2> ViewSpot(Engine::Scene& scene, const Engine::Rect& pixels) {
    std::optional<Engine::Vector2> best;
    float bestDistance = 0.0f;
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            const Engine::Vector2 point{
                pixels.x + pixels.width * (static_cast<float>(column) + 0.5f) / kGridColumns,
                pixels.y + pixels.height * (static_cast<float>(row) + 0.5f) / kGridRows};
            const float distance = (point - pixels.Center()).Magnitude();
            // The distance is compared first, so the widget test runs only for points that could
            // win. The comparison is strict, so on equal distance the earlier row and column stay:
            // in an 800 by 1200 view at the origin with nothing covered, that is (350, 550).
            if ((!best || distance < bestDistance) && Free(scene, pixels, point)) {
                best = point;
                bestDistance = distance;
            }
        }
    }
    return best;
}

}  // namespace

const Engine::Camera* WorldTapper::TouchCamera(const Engine::Scene& scene) {
    const auto* touch = touchControls_.FirstActive(scene);
    return touch != nullptr && touch->Camera ? touch->Camera.Get() : nullptr;
}

WorldTapper::Result WorldTapper::Reach(Engine::Scene& scene, const Engine::SceneObject& target) {
    const Engine::Camera* camera = TouchCamera(scene);
    if (Busy() || camera == nullptr || !target.ActiveInHierarchy()) {
        return Result::Nothing;
    }
    const double now = scene.Time().TimeSinceStart();
    if (now < coveredUntil_) {
        return Result::Nothing;
    }
    // The target's address serves only as a key here and is not followed. An expired entry is
    // erased, which gives the target a new try.
    if (auto held = unreachableUntil_.find(&target); held != unreachableUntil_.end()) {
        if (now < held->second) {
            return Result::Nothing;
        }
        unreachableUntil_.erase(held);
    }
    const Engine::Vector3 screen = camera->WorldToScreenPoint(target.GetTransform().Position());
    // Without a positive depth the point is not in front of the camera, and its x and y would not
    // be a place to touch.
    if (screen.z <= 0.0f) {
        return Result::Nothing;
    }
    const Engine::Vector2 seen{screen.x, screen.y};
    const Engine::Rect pixels = camera->PixelRect();
    if (Free(scene, pixels, seen)) {
        steps_ = {{Event::Kind::Down, seen}, {Event::Kind::Up, seen}};
        lastDrag_ = {};
        return Result::Tapped;
    }
    // A target that showed at x = 1000 before the drag and at 997 now has moved 3 pixels, under
    // the limit of 4, so it is put aside. Only the latest drag is remembered; a drag for another
    // target in between drops the comparison.
    if (lastDrag_.target == &target && (seen - lastDrag_.from).Magnitude() < kNoProgressPixels) {
        unreachableUntil_[&target] = now + kUnreachableSeconds;
        lastDrag_ = {};
        return Result::Nothing;
    }
    return DragToward(scene, pixels, target, seen) ? Result::Dragged : Result::Nothing;
}

bool WorldTapper::DragToward(Engine::Scene& scene, const Engine::Rect& pixels,
                             const Engine::SceneObject& target, Engine::Vector2 seen) {
    const auto spot = ViewSpot(scene, pixels);
    if (!spot) {
        // This wait holds for every target, since the lack of a free spot does not depend on which
        // one is wanted.
        coveredUntil_ = scene.Time().TimeSinceStart() + kCoveredSeconds;
        return false;
    }
    Engine::Vector2 move = *spot - seen;
    const float longest = kLongestDrag * pixels.height;
    if (move.Magnitude() > longest) {
        move = move.Normalized() * longest;
    }
    // The ground under the finger follows it: what shows at `seen` moves by `move`.
    for (const Engine::Vector2 from : {*spot - move * 0.5f, *spot, *spot - move}) {
        const Engine::Vector2 to = from + move;
        if (Free(scene, pixels, from) && Free(scene, pixels, to) &&
            Free(scene, pixels, from + move * 0.5f)) {
            steps_ = {{Event::Kind::Down, from},
                      {Event::Kind::Move, from + move * 0.5f},
                      {Event::Kind::Move, to},
                      {Event::Kind::Up, to}};
            // Stores the position before the drag, which the next Reach needs to measure progress.
            lastDrag_ = {&target, seen};
            return true;
        }
    }
    return false;
}

void WorldTapper::Step(Engine::Scene& scene) {
    if (steps_.empty()) {
        return;
    }
    // The event is copied because pop_front destroys the element that front() refers to.
    const Event event = steps_.front();
    steps_.pop_front();
    auto& mapper = Engine::InputMapper::Of(scene);
    switch (event.kind) {
        case Event::Kind::Down:
            mapper.MouseButton(0, true, event.at);
            break;
        case Event::Kind::Move:
            mapper.PointerMoved(event.at);
            break;
        case Event::Kind::Up:
            mapper.MouseButton(0, false, event.at);
            break;
    }
}

}  // namespace Tycoon::AutoPlay
