#pragma once

#include <DetourPathCorridor.h>

#include "platform/nav/navigation_mesh.hpp"

namespace Engine {

// Keeps a path corridor from a moving position to a destination and gives the direction
// to steer in. Plans again only when the destination changes or the position jumps.
class NavPathFollower {
public:
    explicit NavPathFollower(const NavigationMesh& mesh);

    // Direction (unit length on the ground plane, or zero at the destination) from
    // `position` toward `destination` along the surface. Off the mesh it points straight at
    // the destination.
    NavPoint SteerDirection(const NavPoint& position, const NavPoint& destination);

    bool HasPath() const { return planned_; }

private:
    bool Plan(const NavPoint& position, const NavPoint& destination);

    const NavigationMesh& mesh_;
    dtPathCorridor corridor_;
    NavPoint destination_;
    bool planned_ = false;
};

}  // namespace Engine
