/*
 * Turns a distance along a closed loop of points into a position and a travel direction, and moves
 * the object there each frame. Distances pass through Wrap, which brings them onto the loop, then
 * PlaceAt, which walks the legs until one holds the remainder. distance_ is stored already
 * wrapped, so Apply hands it straight to PlaceAt.
 */
#include "platform/path/path_follower.hpp"

#include <cmath>

#include "platform/core/clock.hpp"
#include "platform/core/quaternion.hpp"
#include "platform/core/transform.hpp"

namespace Engine {

float PathFollower::Length() const {
    float length = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        length += Vector3::Distance(points[i], points[(i + 1) % points.size()]);
    }
    return length;
}

float PathFollower::Wrap(float distance) const {
    const float length = Length();
    if (length <= 0.0f || !std::isfinite(distance)) {
        return 0.0f;
    }
    // fmod keeps the sign of its input, so a negative remainder is shifted up: on a loop of 160,
    // -10 becomes 150 and 330 becomes 10.
    const float wrapped = std::fmod(distance, length);
    return wrapped < 0.0f ? wrapped + length : wrapped;
}

PathFollower::Place PathFollower::PlaceAt(float wrapped) const {
    if (points.empty()) {
        return {Vector3::Zero(), Vector3::Zero()};
    }
    float left = wrapped;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 from = points[i];
        const Vector3 to = points[(i + 1) % points.size()];
        const float leg = Vector3::Distance(from, to);
        // Repeated points make a leg of no length, which would divide by zero below.
        if (leg <= 0.0f) {
            continue;
        }
        if (left < leg) {
            const Vector3 direction = (to - from) / leg;
            return {from + direction * left, direction};
        }
        left -= leg;
    }
    // Reached when no leg has a length, or when rounding leaves a remainder past the last leg.
    return {points.front(), Vector3::Zero()};
}

Vector3 PathFollower::PointAt(float distance) const {
    return PlaceAt(Wrap(distance)).point;
}

Vector3 PathFollower::DirectionAt(float distance) const {
    return PlaceAt(Wrap(distance)).direction;
}

void PathFollower::SetDistance(float distance) {
    distance_ = Wrap(distance);
    Apply();
}

void PathFollower::OnFirstRun() {
    Apply();
}

void PathFollower::OnFrame() {
    SetDistance(distance_ + speed * Time().DeltaTime());
}

void PathFollower::Apply() {
    if (points.empty()) {
        return;
    }
    const Place place = PlaceAt(distance_);
    Transform& transform = GetTransform();
    transform.SetPosition(place.point);
    // A zero direction gives no heading, so the rotation is left as it was.
    if (faceTravel && place.direction.SqrMagnitude() > 0.0f) {
        const Vector3 travel = speed < 0.0f ? -place.direction : place.direction;
        transform.SetRotation(Quaternion::LookRotation(travel));
    }
}

}  // namespace Engine
