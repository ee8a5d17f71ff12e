#include "platform/physics/masked_vehicle_raycaster.hpp"

#include "platform/physics/physics_world.hpp"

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
    const auto hit = world_.Raycast(from, ray, length, groundMask_, false);
    void* object = nullptr;
    if (hit) {
        result.m_hitPointInWorld = hit->point;
        result.m_hitNormalInWorld = hit->normal.normalized();
        result.m_distFraction = hit->distance / length;
        object = hit->proxy->object;
    }
    cache_.push_back({from, to, result, object});
    return object;
}

}  // namespace Engine
