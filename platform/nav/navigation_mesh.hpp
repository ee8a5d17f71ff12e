#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine {

struct NavPoint {
    float x = 0;
    float y = 0;
    float z = 0;
};

// Walkable geometry: triangle corners (x, y, z) and three indices per triangle, y up.
struct NavGeometry {
    std::vector<float> vertices;
    std::vector<int> triangles;

    // Adds a flat quad from its four corners in order around it (either way round).
    void AddQuad(const NavPoint& a, const NavPoint& b, const NavPoint& c, const NavPoint& d);
};

struct NavBuildSettings {
    float cellSize = 0.5f;
    float cellHeight = 0.2f;
    float agentHeight = 1.0f;
    float agentRadius = 0.5f;
    float agentMaxClimb = 0.4f;
    float maxSlopeDegrees = 45.0f;
};

class NavBuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A single-tile Detour navigation mesh built with Recast from walkable triangles.
class NavigationMesh {
public:
    // Throws NavBuildError when the geometry gives no walkable surface.
    NavigationMesh(const NavGeometry& geometry, const NavBuildSettings& settings);
    ~NavigationMesh();
    NavigationMesh(const NavigationMesh&) = delete;
    NavigationMesh& operator=(const NavigationMesh&) = delete;

    int PolygonCount() const { return polygonCount_; }
    dtNavMeshQuery& Query() const { return *query_; }
    const dtQueryFilter& Filter() const { return *filter_; }
    // Half size of the box searched for the surface near a point.
    const float* SearchExtents() const { return extents_; }

    // The straightened path from start to end (both snapped to the surface), or empty when
    // either point is off the mesh. Ends at the reachable point closest to `end`.
    std::vector<NavPoint> FindPath(const NavPoint& start, const NavPoint& end) const;

private:
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
    int polygonCount_ = 0;
    float extents_[3] = {2.0f, 4.0f, 2.0f};
};

}  // namespace Engine
