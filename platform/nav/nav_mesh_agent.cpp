/*
 * Turns a destination into a velocity for the owner to apply. The destination is only stored when
 * set; the direction is worked out on demand in DesiredVelocity, through a path follower that is
 * made on first need, or in a straight line when there is none.
 */
#include "platform/nav/nav_mesh_agent.hpp"

#include "platform/core/scene.hpp"
#include "platform/nav/nav_mesh_surface.hpp"

namespace Engine {

void NavMeshAgent::SetDestination(Vector3 destination) {
    state_->destination = destination;
    state_->hasDestination = true;
}

NavPathFollower* NavMeshAgent::Follower() {
    // Marked before the search, so a missing surface or a failed mesh is remembered too and the
    // scene is searched only once.
    if (!state_->searched) {
        state_->searched = true;
        if (auto* surface = GetScene().FindComponent<NavMeshSurface>()) {
            if (const NavigationMesh* mesh = surface->Mesh()) {
                state_->follower = std::make_unique<NavPathFollower>(*mesh);
            }
        }
    }
    return state_->follower.get();
}

bool NavMeshAgent::OnNavMesh() {
    return Follower() != nullptr;
}

Vector3 NavMeshAgent::DesiredVelocity() {
    Runtime& state = *state_;
    if (!state.hasDestination) {
        return Vector3::Zero();
    }
    const Vector3 position = GetTransform().Position();
    // The direction is reused while position and destination are exactly unchanged, so repeated
    // calls in a frame steer once.
    if (!state.fresh || !(position == state.lastPosition) ||
        !(state.destination == state.lastDestination)) {
        if (NavPathFollower* follower = Follower()) {
            const NavPoint d = follower->SteerDirection(
                {position.x, position.y, position.z},
                {state.destination.x, state.destination.y, state.destination.z});
            state.direction = {d.x, d.y, d.z};
        } else {
            // Without a mesh, from (0,0,0) to (3,5,4) the flat offset is (3,0,4) and the direction
            // (0.6,0,0.8).
            const Vector3 flat{state.destination.x - position.x, 0,
                               state.destination.z - position.z};
            state.direction = flat.Magnitude() < 0.01f ? Vector3::Zero() : flat.Normalized();
        }
        state.lastPosition = position;
        state.lastDestination = state.destination;
        state.fresh = true;
    }
    // Speed is applied outside the cached direction, so a changed speed counts at once.
    return state.direction * speed;
}

}  // namespace Engine
