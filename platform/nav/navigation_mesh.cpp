/*
 * Turns a set of triangles into one Detour tile and answers path queries on it. The constructor
 * runs the Recast stages in a fixed order, each feeding the next: voxels, filtered spans, eroded
 * area, regions, contours, polygons, then the packed tile. A failing stage throws NavBuildError,
 * so an object that exists always has a usable mesh and query. FindPath snaps both ends to
 * polygons, searches the polygon graph and pulls the result straight into corners. Its calls share
 * one query object whose search state each search overwrites, so they must not overlap.
 */
#include "platform/nav/navigation_mesh.hpp"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr unsigned short kWalkableFlag = 1;
constexpr int kMaxVertsPerPoly = 6;
// Caps both the polygon corridor and the corners of one path; a longer corridor is cut off at its
// far end, so the path then stops short of the destination.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxQueryNodes = 4096;

// Owns the intermediate Recast objects, so a stage that throws midway still frees them. Copying it
// would free them twice.
struct RecastParts {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();

    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

// Turns a failed stage into an exception that names it; the Recast context is created with logging
// off, so this text is the only report.
void Require(bool ok, const char* step) {
    if (!ok) {
        throw NavBuildError(std::string("navigation mesh: ") + step +
                            " failed; check that the walkable geometry is upward-facing and "
                            "larger than the agent");
    }
}

}  // namespace

void NavGeometry::AddQuad(const NavPoint& a, const NavPoint& b, const NavPoint& c,
                          const NavPoint& d) {
    const int base = static_cast<int>(vertices.size() / 3);
    for (const NavPoint& p : {a, b, c, d}) {
        vertices.insert(vertices.end(), {p.x, p.y, p.z});
    }
    // Recast takes a triangle as walkable when its winding gives an upward normal.
    const float upward = (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
    // The sign is that of the y part of (b - a) x (c - a). Corners (0,0,0), (0,0,1), (1,0,1) give
    // 1 and keep their order; (0,0,0), (1,0,0), (1,0,1) give -1, so both triangles are flipped.
    if (upward >= 0) {
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    } else {
        triangles.insert(triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
}

NavigationMesh::NavigationMesh(const NavGeometry& geometry, const NavBuildSettings& settings)
    : filter_(std::make_unique<dtQueryFilter>()) {
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    const int triangleCount = static_cast<int>(geometry.triangles.size() / 3);
    if (vertexCount < 3 || triangleCount < 1) {
        throw NavBuildError("navigation mesh: no walkable triangles were given");
    }
    // Recast reads vertices by these indices without checking them, so a bad one has to be caught
    // here.
    for (int index : geometry.triangles) {
        if (index < 0 || index >= vertexCount) {
            throw NavBuildError("navigation mesh: a triangle index is out of range");
        }
    }

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlopeDegrees;
    // Recast wants these in whole cells. Height and radius round up and climb rounds down, so the
    // agent is never taken as smaller or more agile than it is: the default settings give 5 cells
    // high, 2 of climb and 1 of radius.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = kMaxVertsPerPoly;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(geometry.vertices.data(), vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // The grid size is rounded to the nearest cell, so geometry 0.2 wide with cells of 0.5 gives a
    // width of 0 and stops here.
    Require(config.width > 0 && config.height > 0, "sizing the grid");

    rcContext context(false);
    RecastParts parts;
    Require(rcCreateHeightfield(&context, *parts.solid, config.width, config.height, config.bmin,
                                config.bmax, config.cs, config.ch),
            "creating the heightfield");
    std::vector<unsigned char> areas(triangleCount, 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.vertices.data(),
                            vertexCount, geometry.triangles.data(), triangleCount, areas.data());
    Require(std::any_of(areas.begin(), areas.end(), [](unsigned char a) { return a != 0; }),
            "finding a walkable triangle");
    Require(rcRasterizeTriangles(&context, geometry.vertices.data(), vertexCount,
                                 geometry.triangles.data(), areas.data(), triangleCount,
                                 *parts.solid, config.walkableClimb),
            "rasterizing the triangles");
    // The filters change which spans are walkable, so they must run before the compact heightfield
    // is built from them. This one comes before the ledge filter because it would otherwise
    // override that filter's result.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *parts.solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *parts.solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *parts.solid);
    Require(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb,
                                      *parts.solid, *parts.compact),
            "compacting the heightfield");
    // Pulls the walkable area in from its borders by the agent's radius, so a path along the mesh
    // edge keeps the agent's body clear of walls and drops.
    Require(rcErodeWalkableArea(&context, config.walkableRadius, *parts.compact),
            "eroding the walkable area");
    Require(rcBuildDistanceField(&context, *parts.compact), "building the distance field");
    Require(
        rcBuildRegions(&context, *parts.compact, 0, config.minRegionArea, config.mergeRegionArea),
        "building regions");
    Require(rcBuildContours(&context, *parts.compact, config.maxSimplificationError,
                            config.maxEdgeLen, *parts.contours),
            "building contours");
    Require(rcBuildPolyMesh(&context, *parts.contours, config.maxVertsPerPoly, *parts.polys),
            "building polygons");
    // Erosion can remove a narrow surface entirely without any stage reporting failure, which
    // shows only as zero polygons.
    Require(parts.polys->npolys > 0, "finding a walkable polygon");
    Require(rcBuildPolyMeshDetail(&context, *parts.polys, *parts.compact, config.detailSampleDist,
                                  config.detailSampleMaxError, *parts.detail),
            "building the detail mesh");
    // A query filter rejects polygons whose flags are zero, so without this step no polygon would
    // ever be found.
    for (int i = 0; i < parts.polys->npolys; ++i) {
        parts.polys->flags[i] = parts.polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = parts.polys->verts;
    params.vertCount = parts.polys->nverts;
    params.polys = parts.polys->polys;
    params.polyAreas = parts.polys->areas;
    params.polyFlags = parts.polys->flags;
    params.polyCount = parts.polys->npolys;
    params.nvp = parts.polys->nvp;
    params.detailMeshes = parts.detail->meshes;
    params.detailVerts = parts.detail->verts;
    params.detailVertsCount = parts.detail->nverts;
    params.detailTris = parts.detail->tris;
    params.detailTriCount = parts.detail->ntris;
    rcVcopy(params.bmin, parts.polys->bmin);
    rcVcopy(params.bmax, parts.polys->bmax);
    // Unlike the Recast config, Detour takes the agent's sizes in world units, not cells.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    Require(dtCreateNavMeshData(&params, &data, &dataSize), "packing the Detour data");
    mesh_ = dtAllocNavMesh();
    // On success the mesh owns the data and frees it with itself; on failure it is still ours. A
    // throwing constructor never runs the destructor, so everything allocated so far is released
    // by hand before Require throws.
    if (dtStatusFailed(mesh_->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh_);
        Require(false, "initialising the Detour mesh");
    }
    query_ = dtAllocNavMeshQuery();
    if (dtStatusFailed(query_->init(mesh_, kMaxQueryNodes))) {
        dtFreeNavMeshQuery(query_);
        dtFreeNavMesh(mesh_);
        Require(false, "initialising the Detour query");
    }
    polygonCount_ = parts.polys->npolys;
    // A radius of 0.5 keeps the margin at 2, one of 1.5 widens it to 3; the vertical half size
    // stays as declared.
    const float margin = std::max(2.0f, settings.agentRadius * 2);
    extents_[0] = margin;
    extents_[2] = margin;
}

NavigationMesh::~NavigationMesh() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::vector<NavPoint> NavigationMesh::FindPath(const NavPoint& start, const NavPoint& end) const {
    const float from[3] = {start.x, start.y, start.z};
    const float to[3] = {end.x, end.y, end.z};
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    float startOnMesh[3];
    float endOnMesh[3];
    query_->findNearestPoly(from, extents_, filter_.get(), &startRef, startOnMesh);
    query_->findNearestPoly(to, extents_, filter_.get(), &endRef, endOnMesh);
    // A zero reference means no polygon lies within the search box around that point.
    if (startRef == 0 || endRef == 0) {
        return {};
    }
    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    query_->findPath(startRef, endRef, startOnMesh, endOnMesh, filter_.get(), polys, &polyCount,
                     kMaxPathPolys);
    if (polyCount == 0) {
        return {};
    }
    float target[3];
    dtVcopy(target, endOnMesh);
    // When the end can't be reached, the corridor stops at another polygon, so the target is moved
    // onto that one; otherwise the straight path would aim outside the corridor.
    if (polys[polyCount - 1] != endRef) {
        query_->closestPointOnPoly(polys[polyCount - 1], endOnMesh, target, nullptr);
    }
    float corners[kMaxPathPolys * 3];
    int cornerCount = 0;
    query_->findStraightPath(startOnMesh, target, polys, polyCount, corners, nullptr, nullptr,
                             &cornerCount, kMaxPathPolys);
    std::vector<NavPoint> path;
    path.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) {
        const float* corner = corners + static_cast<std::ptrdiff_t>(i) * 3;
        path.push_back({corner[0], corner[1], corner[2]});
    }
    return path;
}

}  // namespace Engine
