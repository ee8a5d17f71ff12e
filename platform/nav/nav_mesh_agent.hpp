#pragma once

#include <memory>

#include "platform/core/component.hpp"
#include "platform/core/vector3.hpp"
#include "platform/nav/nav_path_follower.hpp"
#include "platform/physics/fresh_on_copy.hpp"

namespace Engine {

class NavMeshSurface;

// Finds the way from its object's position to a destination over the scene's
// NavMeshSurface. It moves nothing: its desired velocity (ground plane, `speed` long, zero
// at the destination) tells the owner which way to go.
class NavMeshAgent : public Component {
public:
    // Scene wiring
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 3.5f;

    void SetDestination(Vector3 destination);
    Vector3 Destination() const { return state_->destination; }
    bool HasDestination() const { return state_->hasDestination; }
    // Along the path from where the object is now.
    Vector3 DesiredVelocity();
    // Whether the scene has a walkable surface the agent plans on.
    bool OnNavMesh();

private:
    NavPathFollower* Follower();

    struct Runtime {
        std::unique_ptr<NavPathFollower> follower;
        bool searched = false;
        Vector3 destination;
        bool hasDestination = false;
        Vector3 lastPosition;
        Vector3 lastDestination;
        Vector3 direction;
        bool fresh = false;
    };
    FreshOnCopy<Runtime> state_;
};

}  // namespace Engine
