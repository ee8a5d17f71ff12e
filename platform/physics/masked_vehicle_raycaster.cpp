#include "platform/physics/masked_vehicle_raycaster.hpp"

#include "platform/physics/bullet_convert.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/physics/ray_targets.hpp"

namespace Engine {

void* MaskedVehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                      btVehicleRaycasterResult& result) {
    // The sub-steps cast the wheels' rays in the same order every time.
    for (std::size_t i = 0; i < cache_.size(); ++i) {
        const Cast& cast = cache_[(next_ + i) % cache_.size()];
        if (cast.from == from && cast.to == to) {
            next_ = (next_ + i + 1) % cache_.size();
            result = cast.result;
            return cast.hit;
        }
    }
    const btVector3 ray = to - from;
    const float length = ray.length();
    RaycastHit hit;
    void* object = nullptr;
    if (targets_ != nullptr && targets_->Raycast(FromBullet(from), FromBullet(ray), length, hit)) {
        result.m_hitPointInWorld = ToBullet(hit.point);
        result.m_hitNormalInWorld = ToBullet(hit.normal).normalized();
        result.m_distFraction = hit.distance / length;
        // Bullet only asks whether something was hit; it treats the ground as fixed.
        object = hit.collider;
    }
    cache_.push_back({from, to, result, object});
    return object;
}

}  // namespace Engine
