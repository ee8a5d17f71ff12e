/*
 * Steers a moving position along a Detour path corridor. SteerDirection first slides the corridor
 * to the current position, plans afresh if that no longer fits, and then aims at the next corner.
 * When no plan or corner is available it aims straight at the destination, and a failed plan is
 * tried again on the next call.
 */
#include "platform/nav/nav_path_follower.hpp"

#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>

#include <cmath>

namespace Engine {
namespace {

// Plan copies up to kMaxPathPolys polygons into a corridor of this capacity, so the two limits
// must be raised together.
constexpr int kMaxCorridorPolys = 256;
constexpr int kMaxPathPolys = 256;
// A planned position further than this from the real one means the agent was moved.
constexpr float kJumpDistance = 2.0f;
constexpr float kArrivedDistance = 0.01f;
constexpr float kSameDestination = 0.01f;

// Unit direction on the ground plane: (3,4) gives (0.6,0,0.8). Under kArrivedDistance it is zero,
// which also avoids dividing by almost nothing.
NavPoint Flat(float dx, float dz) {
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length < kArrivedDistance) {
        return {};
    }
    return {dx / length, 0, dz / length};
}

// Height is left out so that an object whose origin sits above the surface does not count as
// having jumped.
float FlatDistance(const NavPoint& a, const float* b) {
    return std::hypot(a.x - b[0], a.z - b[2]);
}

}  // namespace

NavPathFollower::NavPathFollower(const NavigationMesh& mesh) : mesh_(mesh) {
    corridor_.init(kMaxCorridorPolys);
}

bool NavPathFollower::Plan(const NavPoint& position, const NavPoint& destination) {
    dtNavMeshQuery& query = mesh_.Query();
    const float from[3] = {position.x, position.y, position.z};
    const float to[3] = {destination.x, destination.y, destination.z};
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    float start[3];
    float end[3];
    query.findNearestPoly(from, mesh_.SearchExtents(), &mesh_.Filter(), &startRef, start);
    query.findNearestPoly(to, mesh_.SearchExtents(), &mesh_.Filter(), &endRef, end);
    // A zero reference means no polygon lies within the search extents of that point.
    if (startRef == 0 || endRef == 0) {
        return false;
    }
    dtPolyRef path[kMaxPathPolys];
    int count = 0;
    query.findPath(startRef, endRef, start, end, &mesh_.Filter(), path, &count, kMaxPathPolys);
    if (count == 0) {
        return false;
    }
    // An unreachable destination gives a partial path; the end is pulled onto its last polygon so
    // that the corridor's target lies inside it.
    if (path[count - 1] != endRef) {
        query.closestPointOnPoly(path[count - 1], end, end, nullptr);
    }
    // The reset places the corridor at the start; setCorridor then supplies the target and the
    // polygons.
    corridor_.reset(startRef, start);
    corridor_.setCorridor(end, path, count);
    return true;
}

NavPoint NavPathFollower::SteerDirection(const NavPoint& position, const NavPoint& destination) {
    // Measured from the destination last planned for, so small drifts add up: steps of 0.004 cause
    // a new plan at the third, 0.012 away.
    const bool newDestination =
        !planned_ || std::hypot(destination.x - destination_.x, destination.y - destination_.y,
                                destination.z - destination_.z) > kSameDestination;
    if (!newDestination) {
        const float at[3] = {position.x, position.y, position.z};
        // The corridor can only slide along the surface, so after a teleport it stays behind and
        // the distance check drops the plan.
        corridor_.movePosition(at, &mesh_.Query(), &mesh_.Filter());
        if (FlatDistance(position, corridor_.getPos()) > kJumpDistance) {
            planned_ = false;
        }
    }
    if (!planned_ || newDestination) {
        destination_ = destination;
        planned_ = Plan(position, destination);
    }
    if (!planned_) {
        return Flat(destination.x - position.x, destination.z - position.z);
    }

    // Room for two corners, because the first found is the corridor's own position, which Detour
    // drops as too close.
    float corners[2 * 3];
    unsigned char flags[2];
    dtPolyRef polys[2];
    const int count =
        corridor_.findCorners(corners, flags, polys, 2, &mesh_.Query(), &mesh_.Filter());
    if (count == 0) {
        return Flat(destination.x - position.x, destination.z - position.z);
    }
    return Flat(corners[0] - position.x, corners[2] - position.z);
}

}  // namespace Engine
