#pragma once

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

#include <cstdint>

namespace Engine {

class PhysicsWorld;

// Wheel rays that only see solid objects on the given layers. Bullet's own raycaster
// sees everything, so wheels would stand on trigger volumes and on other cars.
class MaskedVehicleRaycaster : public btVehicleRaycaster {
public:
    MaskedVehicleRaycaster(const PhysicsWorld& world, std::uint32_t groundMask)
        : world_(world), groundMask_(groundMask) {}

    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override;

    void SetGroundMask(std::uint32_t mask) { groundMask_ = mask; }
    std::uint32_t GroundMask() const { return groundMask_; }

private:
    const PhysicsWorld& world_;
    std::uint32_t groundMask_;
};

}  // namespace Engine
