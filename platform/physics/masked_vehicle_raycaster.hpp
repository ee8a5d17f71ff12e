#pragma once

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine {

class RayTargets;

// Wheel rays that only see solid objects on the given layers. Bullet's own raycaster
// sees everything, so wheels would stand on trigger volumes and on other cars.
// Before each physics step the world gathers what the wheels can reach (RayTargets within
// Reach of the chassis); the vehicle's sub-steps then cast the very same rays (the chassis
// moves only in the step itself), so each ray is cast once per step and then remembered.
class MaskedVehicleRaycaster : public btVehicleRaycaster {
public:
    explicit MaskedVehicleRaycaster(std::uint32_t groundMask) : groundMask_(groundMask) {}

    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override;

    void SetGroundMask(std::uint32_t mask) { groundMask_ = mask; }
    std::uint32_t GroundMask() const { return groundMask_; }
    // Widens the reach to a wheel whose ray ends `distance` from the chassis' centre.
    void CoverWheel(float distance) { reach_ = std::max(reach_, distance); }
    float Reach() const { return reach_; }
    // The targets of this step's rays (kept until the next call); forgets the last rays.
    void NewStep(const RayTargets& targets) {
        targets_ = &targets;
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

    std::uint32_t groundMask_;
    float reach_ = 0.0f;
    const RayTargets* targets_ = nullptr;
    std::vector<Cast> cache_;
    std::size_t next_ = 0;
};

}  // namespace Engine
