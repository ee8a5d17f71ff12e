#pragma once

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

#include <cstdint>
#include <vector>

namespace Engine {

class PhysicsWorld;

// Wheel rays that only see solid objects on the given layers. Bullet's own raycaster
// sees everything, so wheels would stand on trigger volumes and on other cars.
// The vehicle's sub-steps within one physics step cast the very same rays (the chassis
// moves only in the step itself), so each ray is cast once per step and then remembered.
class MaskedVehicleRaycaster : public btVehicleRaycaster {
public:
    MaskedVehicleRaycaster(const PhysicsWorld& world, std::uint32_t groundMask)
        : world_(world), groundMask_(groundMask) {}

    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override;

    void SetGroundMask(std::uint32_t mask) { groundMask_ = mask; }
    std::uint32_t GroundMask() const { return groundMask_; }
    // Forgets the remembered rays; call it before each physics step.
    void NewStep() {
        cache_.clear();
        next_ = 0;
    }

private:
    struct Cast {
        btVector3 from;
        btVector3 to;
        btVehicleRaycasterResult result;
        void* hit;
    };

    const PhysicsWorld& world_;
    std::uint32_t groundMask_;
    std::vector<Cast> cache_;
    std::size_t next_ = 0;
};

}  // namespace Engine
