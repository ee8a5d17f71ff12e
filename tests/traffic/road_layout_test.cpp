// The game's road and the sample road as layouts: routes, stations, slabs, intersections and
// the spawn point with its area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "platform/core/quaternion.hpp"
#include "traffic/road_kit/game_road_layout.hpp"
#include "traffic/road_kit/sample_road_layout.hpp"

namespace {

using namespace TrafficSimulation;

// Looks at the road from above: a point counts when its x and z are within half a slab's size of
// the slab's center, edges included, and y is ignored. A slab 10 wide centered at x = 5 covers x
// from 0 to 10. With no slabs the answer is false.
bool OnSlab(const RoadLayout& road, Engine::Vector3 p) {
    return std::any_of(road.slabs.begin(), road.slabs.end(), [&](const auto& slab) {
        return std::abs(p.x - slab.center.x) <= slab.size.x * 0.5f &&
               std::abs(p.z - slab.center.z) <= slab.size.z * 0.5f;
    });
}

// Every route from segment 0 to the end of the road, as the list of its segments.
std::vector<std::vector<int>> Routes(const RoadLayout& road) {
    std::vector<std::vector<int>> routes;
    // The route is passed by value, so each branch extends its own copy. The lambda has a named
    // std::function type because it calls itself by that name. The recursion ends only if the
    // segments form no loop.
    std::function<void(std::vector<int>)> walk = [&](std::vector<int> route) {
        const auto& next = road.segments[static_cast<size_t>(route.back())].next;
        if (next.empty()) {
            routes.push_back(route);
            return;
        }
        for (int id : next) {
            auto longer = route;
            longer.push_back(id);
            walk(longer);
        }
    };
    walk({0});
    return routes;
}

TEST(GameRoadLayout, StartsAtTheSpawnPlacementHeadingEast) {
    const auto& road = GameRoadLayout();
    EXPECT_FLOAT_EQ(road.spawn.x, -50.4f);
    EXPECT_FLOAT_EQ(road.spawn.z, 119.2f);
    EXPECT_FLOAT_EQ(road.spawnYaw, 90.0f);
    const auto first = road.segments.front().waypoints.front();
    // Yaw 90 faces along +x, so the first waypoint must have a larger x than the spawn point and
    // the same z.
    EXPECT_GT(first.x, road.spawn.x);
    EXPECT_FLOAT_EQ(first.z, road.spawn.z);
}

TEST(GameRoadLayout, EveryRoutePassesOneStationOfEachOfficeInOrder) {
    const auto& road = GameRoadLayout();
    const auto routes = Routes(road);
    // Three offices with a choice of three stations each give 3 * 3 * 3 = 27 routes.
    EXPECT_EQ(routes.size(), 27u);
    for (const auto& route : routes) {
        std::vector<int> offices;
        for (int id : route) {
            // A negative station marks a segment without one. Stations are numbered office by
            // office, so integer division finds the office: 0 to 2 give 0, 3 to 5 give 1, and 7
            // gives 2. Passing two stations of one office would show up as a repeated number.
            if (const int station = road.segments[static_cast<size_t>(id)].station; station >= 0) {
                offices.push_back(station / 3);
            }
        }
        EXPECT_EQ(offices, (std::vector<int>{0, 1, 2}));
    }
}

TEST(GameRoadLayout, EachStationHasItsOwnLaneWithItsStopOnIt) {
    const auto& road = GameRoadLayout();
    std::set<int> lanes;
    for (int station = 0; station < kStations; ++station) {
        // The position in the list must equal the station number, and the station and its lane
        // must name each other.
        const auto& layout = road.stations[static_cast<size_t>(station)];
        EXPECT_EQ(layout.station, station);
        const auto& lane = road.segments[static_cast<size_t>(layout.segment)];
        EXPECT_EQ(lane.station, station);
        lanes.insert(layout.segment);
        const bool stopOnLane =
            std::any_of(lane.waypoints.begin(), lane.waypoints.end(), [&](Engine::Vector3 p) {
                return std::abs(p.x - layout.stop.x) < 0.01f && std::abs(p.z - layout.stop.z) < 2;
            });
        EXPECT_TRUE(stopOnLane) << "station " << station + 1;
    }
    // The set drops duplicates, so nine entries prove that no two stations share a lane.
    EXPECT_EQ(lanes.size(), 9u);
}

TEST(GameRoadLayout, WaypointsLieOnTheSlabsCloseEnoughToSteerBetween) {
    const auto& road = GameRoadLayout();
    for (const auto& segment : road.segments) {
        ASSERT_FALSE(segment.waypoints.empty()) << segment.name;
        for (size_t i = 0; i < segment.waypoints.size(); ++i) {
            EXPECT_TRUE(OnSlab(road, segment.waypoints[i])) << segment.name << " " << i;
            // The first waypoint has no predecessor, and i - 1 would wrap around because i is
            // unsigned.
            if (i > 0) {
                const auto step = segment.waypoints[i] - segment.waypoints[i - 1];
                EXPECT_LE(step.Magnitude(), 16.0f) << segment.name << " " << i;
            }
        }
        for (int next : segment.next) {
            // Segment 0 starts the road, so no segment may lead back to it; the upper bound keeps
            // each id a valid index.
            ASSERT_GT(next, 0);
            ASSERT_LT(next, static_cast<int>(road.segments.size()));
        }
    }
}

TEST(GameRoadLayout, HasEveryKindOfIntersection) {
    const auto& road = GameRoadLayout();
    std::set<TurnKind> kinds;
    for (const auto& turn : road.turns) {
        kinds.insert(turn.kind);
        if (turn.kind == TurnKind::Stop) {
            EXPECT_EQ(turn.priority.size(), 1u) << turn.name;
        }
        if (turn.kind == TurnKind::TrafficLight) {
            EXPECT_FALSE(turn.lightGroup1.empty());
            EXPECT_FALSE(turn.lightGroup2.empty());
        }
    }
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(road.lamps.size(), 2u);
}

// A car placed at the spawn point starts inside the spawn area, on the road, facing the
// start segment's first waypoint; leaving the area starts the next car.
TEST(RoadLayouts, CarsStartInsideTheSpawnAreaFacingTheRoad) {
    const struct {
        const char* name;
        RoadLayout road;
    } layouts[] = {{"game", GameRoadLayout()}, {"sample", SampleRoadLayout({40, 0, -12})}};
    for (const auto& [name, road] : layouts) {
        // The area's center is given relative to the spawn point, so the car seen from that center
        // sits at the negated value.
        const Engine::Vector3 offset = -road.spawnAreaCenter;
        EXPECT_LE(std::abs(offset.x), road.spawnAreaSize.x * 0.5f) << name;
        EXPECT_LE(std::abs(offset.y), road.spawnAreaSize.y * 0.5f) << name;
        EXPECT_LE(std::abs(offset.z), road.spawnAreaSize.z * 0.5f) << name;
        EXPECT_TRUE(OnSlab(road, road.spawn)) << name;
        const Engine::Vector3 ahead =
            Engine::Quaternion::Euler(0, road.spawnYaw, 0) * Engine::Vector3::Forward();
        const Engine::Vector3 toFirst = road.segments.front().waypoints.front() - road.spawn;
        // Both vectors have length 1, so the dot product is the cosine of the angle between them:
        // 0.99 allows about 8 degrees.
        EXPECT_GT(Engine::Vector3::Dot(ahead, toFirst.Normalized()), 0.99f) << name;
    }
}

}  // namespace
