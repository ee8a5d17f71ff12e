#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/vector3.hpp"

namespace Engine {

// Moves its object along a closed path at a settable speed: from the first point through
// the others and back to the first, again and again. The path is a list of world points
// joined by straight legs; `speed` is in world units per second (a negative speed runs the
// path backwards, zero stops the object where it is). With `faceTravel` the object turns
// to look along the leg it is on. The object moves only while it is active, so a hidden
// follower stays where it was hidden.
//
//     auto& follower = drone.AddComponent<Engine::PathFollower>();
//     follower.points = {{0, 20, 0}, {40, 20, 0}, {40, 20, 40}, {0, 20, 40}};
//     follower.speed = 5.0f;
class PathFollower : public Component {
public:
    // Scene wiring
    std::vector<Vector3> points;
    float speed = 1.0f;
    bool faceTravel = true;

    // Length of the closed path, the leg back to the first point included.
    float Length() const;
    // How far along the path the object is, from the first point, in [0, Length()).
    float Distance() const { return distance_; }
    // Puts the object at that distance along the path (wrapped onto the loop).
    void SetDistance(float distance);
    // The point of the path at a distance from the first point (wrapped onto the loop);
    // the first point when the path has no length, the origin when it has no points.
    Vector3 PointAt(float distance) const;
    // The unit direction of the leg at that distance; zero when the path has no length.
    Vector3 DirectionAt(float distance) const;

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    struct Place {
        Vector3 point;
        Vector3 direction;
    };
    // The place at a distance already wrapped onto the loop.
    Place PlaceAt(float wrapped) const;
    float Wrap(float distance) const;
    void Apply();

    float distance_ = 0.0f;
};

}  // namespace Engine
