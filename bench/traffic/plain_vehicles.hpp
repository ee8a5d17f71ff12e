#pragma once

#include <memory>

namespace TrafficBench {

// The reference for the test road: `cars` of Bullet's own raycast vehicles (default
// raycaster, one update per step) with the car template's body and wheels, driving
// circles on one ground box, stepped at the same frame length and physics step.
class PlainVehicles {
public:
    explicit PlainVehicles(int cars);
    ~PlainVehicles();
    PlainVehicles(const PlainVehicles&) = delete;
    PlainVehicles& operator=(const PlainVehicles&) = delete;

    void RunFrame(float seconds);
    // Vehicles still upright on their wheels, for checking that the reference really drives.
    int CarsDriving() const;

private:
    struct World;
    std::unique_ptr<World> world_;
};

}  // namespace TrafficBench
